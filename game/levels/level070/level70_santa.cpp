/*
 * Steers a physics body after the pointer and finishes when it enters the goal's trigger. The
 * touch events set IsTouch and switch the run animation and sounds, Update samples the button into
 * IsMouse, and FixedUpdate moves the body only while both hold. OnTriggerEnter2D ends it by
 * swapping this object for santaEnd.
 */
#include "game/levels/level070/level70_santa.h"

#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "game/kit/item/level_link.h"
#include "game/shell/data_config.h"
#include "game/shell/game_control.h"
#include "game/shell/level_manager.h"

namespace oj {

namespace {

void StartSound(const Ref<AudioSource>& source) {
  // The sound switch is read only on starting; StopSound ignores it, so a sound can be stopped
  // after the switch has been turned off.
  if (source && GameConfig::Data.VolumeSound) source->Play();
}

void StopSound(const Ref<AudioSource>& source) {
  if (source) source->Stop();
}

}  // namespace

void Level70_Santa::Start() {
  touch = gameObject().GetComponent<TouchSpriteRenderer>();
  rid = gameObject().GetComponent<Rigidbody2D>();
  animator = gameObject().GetComponent<Animator>();
  if (touch) {
    touch->eventOnMouseDown.Connect(this, [this] { OnPress(); });
    touch->eventOnMouseUp.Connect(this, [this] { OnRelease(); });
  }
  StopSound(sourceRun);
  StopSound(sourceLaugh);
}

void Level70_Santa::SetRun(bool run) {
  if (animator) animator->SetBool("run", run);
}

void Level70_Santa::OnPress() {
  IsTouch = true;
  SetRun(true);
  StartSound(sourceLaugh);
  StartSound(sourceRun);
}

void Level70_Santa::OnRelease() {
  IsTouch = false;
  SetRun(false);
  StopSound(sourceRun);
  StopSound(sourceLaugh);
}

void Level70_Santa::Update() {
  // Without the game's managers (a bare scene) play counts as going on.
  const bool playing = !GameControl::Instance || GameControl::Instance->isGamePlay;
  const bool pending = LevelManager::Instance && LevelManager::Instance->PendingGame;
  if (playing && !pending) IsMouse = engine().system<Input>().MouseButton();
}

void Level70_Santa::FixedUpdate() {
  // IsTouch says the press began on him, IsMouse that the button was down at the last sample; a
  // press elsewhere does not move him.
  if (!IsMouse || !IsTouch || !rid || !touch) return;
  const Vec3 p = level_link::ScreenToWorld(engine().system<Input>().mousePosition());
  const Vec3 q = touch->transform().position();
  // Each step covers kFollow of the remaining gap: from x 0 towards a finger at x 10 the targets
  // are 9, then 9.9 if nothing blocks him.
  rid->MovePosition({q.x + (p.x - q.x) * kFollow, q.y + (p.y - q.y) * kFollow});
}

void Level70_Santa::OnTriggerEnter2D(Collider2D& other) {
  // Neither IsTouch nor IsMouse is asked for here, so arriving unheld counts as well.
  if (!touch || !touch->enabled() || !other.gameObject().CompareTag(kGoalTag)) return;
  StartSound(sourceLaugh);
  StopSound(sourceRun);
  if (animator) {
    animator->SetBool("run", false);
    animator->SetBool("end", true);
  }
  Done();
  touch->ActiveFalse();
  IsTouch = false;
  gameObject().SetActive(false);
  if (santaEnd) santaEnd->SetActive(true);
}

}  // namespace oj
