#include "engine/scratch/scratch_shape.h"

namespace oj {

// Sprites and their pixels belong to the drawing module; until it reads them out for surfaces,
// a surface's shape is given to it directly (ScratchLayer::SetShape).
bool ReadSpriteShape(const GameObject&, ScratchShape*) { return false; }

}  // namespace oj
