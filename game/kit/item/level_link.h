#pragma once
// What the kit needs of the level in play and of the game's managers, in one place: the level
// controller (counted items, wrong moves, its camera and drag depth), the play-state flags that
// freeze input, the open-dialog test, and the sound manager's effects and haptics. Each call
// does nothing when the manager it needs is absent (a bare scene in a test or a tool).
#include <functional>
#include <memory>

#include "engine/core/math.h"

namespace oj {

class AudioClip;
class Behaviour;
class Camera;
class ItemGame;
class Transform;

namespace level_link {

constexpr float kDoneVibration = 0.5f;   // the medium preset of the sound manager
constexpr float kDragDepthStep = 0.01f;  // each pick-up lands this much nearer the camera

// ItemGame::Done's report to the current level controller.
void ReportDone(ItemGame& item);
// A report that moves the level on (a finished phase): applied now while play runs, else held
// by the level controller until play goes on. Without a level controller it is applied now.
void ApplyOrHold(const Behaviour& owner, std::function<void()> report);
// The wrong-move hook: only in levels whose controller gives wrong-move feedback.
void WrongMove();
void Vibrate(float strength);

// Presses, drags and releases are dropped while play is frozen or a dialog is open.
bool InputBlocked();

// The level camera, else the main camera; null when there is neither.
Camera* LevelCamera();
// A screen point (pixels) in the world through the level camera, z 0.
Vec3 ScreenToWorld(Vec2 screen);
// The depth for the item being picked up now; every call lands nearer the camera, so the last
// lifted item stays in front for the rest of the level. -1 without a level controller.
float TakeDragDepth();
// The level controller's own transform (the level's root), or null.
Transform* LevelRoot();

// Sounds of the sound manager. A set clip plays as it is; without one the random pick or put
// sound plays.
void PlayClip(const std::shared_ptr<AudioClip>& clip);
void PlayPick(const std::shared_ptr<AudioClip>& clip);
void PlayPut(const std::shared_ptr<AudioClip>& clip);
// An entry of the sound manager's numbered clip list.
void PlayFx(int index);

}  // namespace level_link
}  // namespace oj
