#pragma once
// A polyline of some width through a list of points, with round corners and caps made of the
// given number of extra vertices (0: bevelled corners and square ends). Width and colour run
// from the start values to the end values along the line's length.
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace oj {

class LineRenderer : public Renderer {
  DESCRIBE(LineRenderer, Renderer,
           Optional(positions, useWorldSpace, loop, startWidth, endWidth, widthMultiplier, startColor, endColor,
                    numCornerVertices, numCapVertices, textureScale, sprite))

  int positionCount() const { return static_cast<int>(positions.size()); }
  // Extra points start at the origin; fewer points drop the last ones.
  void SetPositionCount(int n);
  void SetPosition(int index, Vec3 p);
  Vec3 GetPosition(int index) const { return positions.at(static_cast<size_t>(index)); }
  void SetPositions(const std::vector<Vec3>& points);
  void SetWidth(float start, float end);
  void SetColors(Color start, Color end);

  Bounds bounds() const override;
  void Draw(DrawList& list) override;
  std::uint64_t VisualSignature() const override;

  std::vector<Vec3> positions;
  bool useWorldSpace = true;                 // false: positions are in the object's own space
  bool loop = false;                         // join the last point back to the first
  float startWidth = 0.1f, endWidth = 0.1f;  // units
  float widthMultiplier = 1;
  Color startColor = Color::White(), endColor = Color::White();
  int numCornerVertices = 0;
  int numCapVertices = 0;
  Vec2 textureScale{1, 1};         // the texture stretches once over the length times x
  std::shared_ptr<Sprite> sprite;  // optional texture; plain colour without one

 private:
  std::vector<Vec3> WorldPoints() const;
};

}  // namespace oj
