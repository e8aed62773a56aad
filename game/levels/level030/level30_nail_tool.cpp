/*
 * On a release in turn, finds the first nail still to do within reach of the working point and
 * passes its index to the tool's WorkNail, which calls Forget to drop it.
 */
#include "game/levels/level030/level30_nail_tool.h"

#include <cmath>

#include "engine/tween/tween.h"

namespace oj {

int Level30_NailTool::NailAt() const {
  const Vec3 c = trfCenter->position();
  const Vec2 reach = Reach();
  for (size_t i = 0; i < trfNailOld.size(); ++i) {
    if (!trfNailOld[i]) continue;
    const Vec3 n = trfNailOld[i]->position();
    if (std::abs(c.x - n.x) <= reach.x && std::abs(c.y - n.y) <= reach.y) return static_cast<int>(i);
  }
  return -1;
}

void Level30_NailTool::OnDown() { Tween(touch->myTransform()).Scale(kLiftScale, kLiftSeconds); }

void Level30_NailTool::OnUpAlways() { Tween(touch->myTransform()).Scale(1.0f, kLiftSeconds); }

void Level30_NailTool::OnUpInTurn() {
  const int i = NailAt();
  if (i >= 0) WorkNail(i);
}

// Later nails move down one: after Forget(0) the former nail 1 is nail 0 in both lists. A list too
// short for the index is left alone.
void Level30_NailTool::Forget(int index) {
  if (index < static_cast<int>(trfNailOld.size())) trfNailOld.erase(trfNailOld.begin() + index);
  if (index < static_cast<int>(trfNailNew.size())) trfNailNew.erase(trfNailNew.begin() + index);
}

}  // namespace oj
