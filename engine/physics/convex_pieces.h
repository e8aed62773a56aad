#pragma once
// Outlines made into shapes Box2D can take: polygon fixtures are convex and have at most
// b2_maxPolygonVertices corners.
#include <box2d/box2d.h>

#include <vector>

#include "engine/core/math.h"

namespace oj {

// Splits an outline into convex pieces that a polygon fixture can take: the outline itself when
// it is convex and small enough, else triangles by ear clipping. Points closer than the weld
// distance are merged, and degenerate or self-crossing leftovers are dropped.
std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& outline);

// A polygon fixture shape, or false when the piece is too small or thin to make one.
bool MakePolygon(const std::vector<Vec2>& piece, b2PolygonShape* shape);

}  // namespace oj
