#pragma once
// A tool that works the nails one at a time (the clipper, the file): released in turn with its
// working point on a nail still to do, it does that nail, the first in list order; with every
// nail done it hands over to the next step and goes. Lifted, it grows a little.
#include <vector>

#include "game/levels/level030/level30_tool.h"

namespace oj {

class Level30_NailTool : public Level30_Tool {
 public:
  DESCRIBE(Level30_NailTool, Level30_Tool, Required(trfCenter), Optional(trfNailOld, trfNailNew))

  static constexpr float kLiftScale = 1.1f;
  static constexpr float kLiftSeconds = 0.2f;

  // The first nail still to do within the working point's reach, or -1.
  int NailAt() const;

  Ref<Transform> trfCenter;                // the working point
  std::vector<Ref<Transform>> trfNailOld;  // each nail still to do
  std::vector<Ref<Transform>> trfNailNew;  // the same nail once done, in the same order

 protected:
  void OnDown() override;
  void OnUpAlways() override;
  void OnUpInTurn() override;
  // Half-size of the box round a nail that the working point must be in, units.
  virtual Vec2 Reach() const = 0;
  virtual void WorkNail(int index) = 0;
  // Both lists lose entry `index`.
  void Forget(int index);
};

}  // namespace oj
