#pragma once
// The popping: three streams of popcorn (plain, cheese, caramel) fly from the machine's spout
// into their cups; the first stream to finish ends the phase by using up `touchDone`.
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/kit/phase/level_item_handler.h"

namespace oj {

class Level27_Phase2_PopCorn : public Level_ItemHandler {
 public:
  DESCRIBE(Level27_Phase2_PopCorn, Level_ItemHandler, Required(touchDone, transSpawnCorn),
           Optional(transCornNormals, transCornNormalCheeses, transCornNormalCaramels, transEndNormal, transEndCheese,
                    transEndCaramel, moveDuration, spawnInterval, loopCount, source),
           Calls(SpawnCornNormal, SpawnCornCheese, SpawnCornCaramel))

  static constexpr int kPopcornOrder = 18;

  void SpawnCornNormal() { Run(Popping(transCornNormals, transEndNormal)); }
  void SpawnCornCheese() { Run(Popping(transCornNormalCheeses, transEndCheese)); }
  void SpawnCornCaramel() { Run(Popping(transCornNormalCaramels, transEndCaramel)); }

  Ref<TouchSpriteRenderer> touchDone;
  Ref<Transform> transSpawnCorn;                                                                  // the machine's spout
  std::vector<Ref<Transform>> transCornNormals, transCornNormalCheeses, transCornNormalCaramels;  // templates
  Ref<Transform> transEndNormal, transEndCheese, transEndCaramel;  // the cups, hidden until filled
  float moveDuration = 0;                                          // seconds of a flight
  float spawnInterval = 0;                                         // game seconds between two pieces
  int loopCount = 0;                                               // pieces per stream
  Ref<AudioSource> source;

 protected:
  void Start() override;

 private:
  Routine Popping(std::vector<Ref<Transform>> models, Ref<Transform> cup);
  void Drop(const std::vector<Ref<Transform>>& models, const Ref<Transform>& cup);
};

}  // namespace oj
