#pragma once
// The rug-washing level's controller: three rugs, each washed in four passes (water, foam, the
// scrubbing lather, then the rinse), with the tools sliding in and out in that rotation. It is
// the level's one counted item and reports itself done after the twelfth pass.
#include <vector>

#include "game/kit/item/item_game.h"

namespace oj {

// The tools are defined in their own headers, which files including this one include as well.
class Level6_Scratch;
class Level6_CleanWater;

// The tool brought in (the names are the scene's).
OJ_ENUM(Level6ObjectShowType, VoiNuoc = 0, Bot = 1, Dat = 2, Tay = 3)

class Level6_AllPhase : public ItemGame {
 public:
  DESCRIBE(Level6_AllPhase, ItemGame, Required(Water, Bot, Dat, CleanWater, trfTham), Optional(trfWashed),
           Calls(OnChangeScratch))

  static constexpr int kRugs = 3;
  static constexpr int kPassesPerRug = 4;
  static constexpr int kLastPass = 11;             // the old Index of the twelfth pass
  static constexpr float kRinseResetDelay = 0.1f;  // real seconds after start
  static constexpr float kDoneDelay = 1.0f;        // real seconds after the last pass
  static constexpr float kSwapSeconds = 1.0f;
  static constexpr float kOutX = -20.0f;              // local x a tool leaves to
  static constexpr Vec3 kParked{20.0f, -5.0f, 0.0f};  // local pose of a waiting tool

  // A tool has finished its pass (called 0.2 s after it): brings in the next tool.
  void OnChangeScratch();
  // Sends the tool before `type` in the rotation out and brings the tool of `type` in.
  void ShowObject(Level6ObjectShowType type);

  Ref<Level6_Scratch> Water;            // paints the wet layer
  Ref<Level6_Scratch> Bot;              // paints the foam
  Ref<Level6_Scratch> Dat;              // paints the scrubbed lather
  Ref<Level6_CleanWater> CleanWater;    // rinses all three layers away
  std::vector<Ref<Transform>> trfTham;  // the rugs, top of the pile last
  // Each rug put by once rinsed, in trfTham's order, shown as the next rug of the pile comes up
  // (the last rug stays clean on the pile, so its entry is not used).
  std::vector<Ref<Transform>> trfWashed;
  int Index = 0;  // passes finished

 protected:
  void Start() override;

 private:
  Transform* ToolOf(Level6ObjectShowType type) const;
};

}  // namespace oj
