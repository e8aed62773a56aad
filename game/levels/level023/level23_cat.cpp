#include "game/levels/level023/level23_cat.h"

#include "game/kit/anim/mix_and_match_skin.h"
#include "game/kit/item/level_link.h"
#include "game/levels/level023/level23_is_win.h"

namespace oj {

void Level23_Cat::Start() {
  isCollect = false;
  anim = gameObject().GetComponent<SpineAnim>();
  Dress();
  if (anim) anim->Play(animIdle, true);
  timeHitBowl = random().Range(kKnockMin, kKnockMax);
}

void Level23_Cat::Update() {
  timeHitBowl -= time().delta;
  if (timeHitBowl > 0) return;
  timeHitBowl = random().Range(kKnockMin, kKnockMax);
  // Only a hungry cat at rest knocks; a busy or fed one just waits for the next turn.
  if (anim && anim->NameAnimation == animIdle) PlayThenBack(animHit_Bowl, animIdle);
}

void Level23_Cat::OnPointerDown(const PointerEvent&) {
  if (!anim) return;
  if (anim->NameAnimation == animIdle) {
    level_link::PlayClip(clipSad);
    PlayThenBack(animSad, animIdle);
  } else if (anim->NameAnimation == animIdle2) {
    level_link::PlayClip(clipSmile);
    PlayThenBack(animSmile, animIdle2);
  }
}

void Level23_Cat::OnFish() {
  isCollect = true;
  if (!skins.empty()) skins.erase(skins.begin());
  skins.push_back(skinBowl);
  Dress();
  // A knock or a sad look may still be running with its way back to the hungry idle pending:
  // a callback of our own cancels it, or the fed cat would go back to hungry and lose its win.
  if (anim) anim->Play(animIdle2, true, 1, [] {});
  if (auto* w = dynamic_cast<Level23_IsWin*>(win.get())) w->OnWin();
}

void Level23_Cat::OnWin() {
  if (anim) anim->Play(animWin, true);
}

void Level23_Cat::Dress() {
  if (auto* dress = gameObject().GetComponent<MixAndMatchSkin>()) dress->CallStart(skins);
}

void Level23_Cat::PlayThenBack(const std::string& name, const std::string& back) {
  anim->Play(name, true, 1, [this, back] {
    if (anim) anim->Play(back, true);
  });
}

}  // namespace oj
