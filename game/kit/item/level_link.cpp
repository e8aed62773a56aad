/*
 * Looks up the level controller and the managers afresh on each call and forwards to them, keeping
 * no state of its own. Reports, wrong moves and the level root go through CurrentLevel, which
 * prefers the level manager's level; the camera and the drag depth read LevelControl::Instance
 * directly.
 */
#include "game/kit/item/level_link.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/kit/item/item_game.h"
#include "game/shell/level_control.h"
#include "game/shell/level_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui/dialog_manager.h"

namespace oj::level_link {

namespace {
// The level in play: the one the level manager knows, else the latest level scene's controller.
LevelControl* CurrentLevel() {
  if (LevelManager::Instance && LevelManager::Instance->currentLevel) return LevelManager::Instance->currentLevel.get();
  return LevelControl::Instance.get();
}
SoundManager* Sound() { return SoundManager::Instance.get(); }
}  // namespace

void ReportDone(ItemGame& item) {
  if (LevelControl* level = CurrentLevel()) level->DoneItemGame(&item);
}

void ApplyOrHold(const Behaviour& owner, std::function<void()> report) {
  if (LevelControl* level = CurrentLevel()) {
    level->ApplyOrHold(owner, std::move(report));
  } else if (report) {
    // Calling an empty std::function throws, hence the test before this call.
    report();
  }
}

void WrongMove() {
  LevelControl* level = CurrentLevel();
  if (level && level->IsReduceLive) level->OnReduceLive();
}

void Vibrate(float strength) {
  if (SoundManager* s = Sound()) s->PlayVibration(strength);
}

bool InputBlocked() {
  // Tested apart from the dialogs, so a pending game blocks input even in a scene without a dialog
  // manager.
  if (LevelManager::Instance && LevelManager::Instance->PendingGame) return true;
  return DialogManager::Instance && DialogManager::Instance->IsOpenDialog();
}

Camera* LevelCamera() {
  if (LevelControl::Instance && LevelControl::Instance->cam) return LevelControl::Instance->cam.get();
  return Camera::Main();
}

Vec3 ScreenToWorld(Vec2 screen) {
  if (Camera* cam = LevelCamera()) return cam->ScreenToWorldPoint(screen);
  return Input::Current().ScreenToWorld(screen);
}

float TakeDragDepth() {
  if (!LevelControl::Instance) return -1.0f;
  // Returns the present depth, then steps the shared value down: from a CurrentZ of -1, successive
  // calls give -1, -1.01 and -1.02.
  float z = LevelControl::Instance->CurrentZ;
  LevelControl::Instance->CurrentZ -= kDragDepthStep;
  return z;
}

Transform* LevelRoot() {
  LevelControl* level = CurrentLevel();
  return level ? &level->transform() : nullptr;
}

// A null clip is silent here, unlike in PlayPick and PlayPut, so callers can pass an optional clip
// untested.
void PlayClip(const std::shared_ptr<AudioClip>& clip) {
  if (SoundManager* s = Sound(); s && clip) s->PlayFx(clip);
}

void PlayPick(const std::shared_ptr<AudioClip>& clip) {
  SoundManager* s = Sound();
  if (!s) return;
  if (clip) {
    s->PlayFx(clip);
  } else {
    s->PickObject();
  }
}

void PlayPut(const std::shared_ptr<AudioClip>& clip) {
  SoundManager* s = Sound();
  if (!s) return;
  if (clip) {
    s->PlayFx(clip);
  } else {
    s->PutObject();
  }
}

void PlayFx(int index) {
  if (SoundManager* s = Sound()) s->PlayFx(index);
}

}  // namespace oj::level_link
