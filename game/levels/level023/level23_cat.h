#pragma once
// A hungry cat of the cat level: a cut-out skeleton with an empty bowl. While hungry it knocks
// its bowl now and then and looks sad when tapped; once the scene hands it its fish it wears
// its fed-bowl skin, idles happily, smiles when tapped and tells the level's win item.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/input/pointer_handler.h"
#include "game/kit/anim/spine_anim.h"
#include "game/kit/item/item_game.h"

namespace oj {

class Level23_Cat : public Behaviour, public PointerHandler {
 public:
  DESCRIBE(Level23_Cat, Behaviour,
           Required(skins, animIdle, animIdle2, animHit_Bowl, animSad, animSmile, animWin, skinBowl, win),
           Optional(clipSad, clipSmile), Calls(OnFish, OnWin))

  static constexpr float kKnockMin = 3.0f;  // seconds between bowl knocks, drawn afresh each time
  static constexpr float kKnockMax = 10.0f;

  // The scene's call when the cat gets its fish: the bowl skin goes on and the cat is fed.
  void OnFish();
  // The level is won: the win animation.
  void OnWin();
  bool IsCollect() const { return isCollect; }
  SpineAnim* GetAnim() const { return anim.get(); }

  void OnPointerDown(const PointerEvent& e) override;

  std::vector<std::string> skins;  // combined on the skeleton; the first is the empty bowl's
  std::string animIdle;            // hungry idle
  std::string animIdle2;           // fed idle
  std::string animHit_Bowl;        // the hungry cat knocking its bowl
  std::string animSad;             // tapped while hungry
  std::string animSmile;           // tapped once fed
  std::string animWin;             // every cat fed
  std::string skinBowl;            // the fed bowl, appended when fed
  Ref<ItemGame> win;               // the scene's Level23_IsWin; named by its base, as it names the cats
  Ref<SpineAnim> anim;             // found on this object at start
  std::shared_ptr<AudioClip> clipSad;
  std::shared_ptr<AudioClip> clipSmile;
  float timeHitBowl = 5.0f;  // seconds to the next knock
  bool isCollect = false;    // fed

 protected:
  void Start() override;
  void Update() override;

 private:
  void Dress();
  // Plays `name` once, then `back` again.
  void PlayThenBack(const std::string& name, const std::string& back);
};

}  // namespace oj
