#pragma once
// A tool that acts on the scene while it is held and goes home when let go, driven by its touch
// source. Every member runs these steps; a member gives its values and overrides the hooks where
// its level departs from them.
//
//   press    the held marks (`heldOrder`, `trfShowWhileHeld`), then the gate: when it is met the
//            tool starts working (BeginWork: its own loop plays, with sound on); a press that
//            CanHold refuses is ignored, and so are the drag and release that follow it
//   drag     the tool's object moves 0.9 of the way to the pointer on x and y, z kept; with a work
//            area, `trfEffect` shows (and the loop is heard) only while the pointer, plus
//            `pointerOffset`, lies within `workHalf` of it
//   release  home over 0.2 s (unless `stayOnRelease`), the held marks undone; an unmet gate is a
//            wrong move (`wrongMove`) and nothing else; otherwise the work ends (EndWork) and the
//            finish test runs; a finished tool hides `trfCleaned`, is consumed, shows praise and
//            fires `EventDone` (OnFinished for a member's own report)
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/render/sprite_renderer.h"
#include "game/kit/item/item_game.h"
#include "game/kit/touch/requirement_gate.h"
#include "game/kit/touch/touch_sprite_renderer.h"

namespace oj {

class TouchTool : public ItemGame {
 public:
  DESCRIBE(TouchTool, ItemGame, Required(touch),
           Optional(render, source, trfEffect, trfShowWhileHeld, trfCleaned, EventDone, touchRequirment, wrongMove,
                    workArea, workHalf, pointerOffset, heldOrder, stayOnRelease, praise))

  static constexpr float kHomeSeconds = 0.2f;

  bool held() const { return held_; }
  bool working() const { return working_; }
  bool finished() const { return finished_; }
  TouchSpriteRenderer* GetTouch() const { return touch.get(); }

  Ref<TouchSpriteRenderer> touch;
  Ref<SpriteRenderer> render;                             // raised to `heldOrder` while held (when that is set)
  Ref<AudioSource> source;                                // the tool's own loop while it works
  Ref<Transform> trfEffect;                               // shown while working over the work area
  Ref<Transform> trfShowWhileHeld;                        // shown while held (drips, a spray)
  Ref<Transform> trfCleaned;                              // hidden when the tool finishes
  Event<> EventDone;                                      // fired when the tool finishes
  std::vector<Ref<TouchSpriteRenderer>> touchRequirment;  // the gate: consumed first
  WrongMoveReaction wrongMove = WrongMoveReaction::Angry;
  Ref<Transform> workArea;     // where the tool works; none: everywhere
  Vec2 workHalf{1, 1};         // half-size of the box around the work area, units
  Vec2 pointerOffset{0, 0};    // from the pointer to the tool's working tip, units
  int heldOrder = 0;           // sorting order while held; 0 leaves the order alone
  bool stayOnRelease = false;  // stays where let go instead of going home
  bool praise = true;          // a finished tool shows the happy face

  Vec2 posBegin{0, 0};  // home, local x and y, taken at start

 protected:
  void Start() override;

  // The gate; members with another condition override it.
  virtual bool GateMet() const { return requirement_gate::Met(touchRequirment); }
  // Whether a press may take the tool up at all now; a press refused here is ignored, and so are
  // the drag and release that follow it (a thing that may not be touched in this state).
  virtual bool CanHold() const { return true; }
  // The work itself: by default the loop starts (sound on) and stops.
  virtual void BeginWork();
  virtual void EndWork();
  // Whether a release ends the tool's job.
  virtual bool FinishTest() { return false; }
  // The tool's own report once finished (a controller's phase change), after EventDone.
  virtual void OnFinished() {}
  // Extra steps of a member, around the standard ones.
  virtual void OnPressed() {}
  virtual void OnDragged() {}
  virtual void OnReleased() {}
  // Where a drag draws the tool, given the pointer's world point (a tool on a track pins an axis).
  virtual Vec3 Aim(Vec3 pointer) const { return pointer; }
  // Where the tool goes home to, local.
  virtual Vec3 Home() const { return {posBegin.x, posBegin.y, 0}; }

  void Finish();
  // Makes a finished tool able to finish again (a tool used once per round).
  void Rearm() { finished_ = false; }

 private:
  void OnDown();
  void OnDrag();
  void OnUp();
  bool OverWorkArea() const;

  bool held_ = false;
  bool working_ = false;
  bool finished_ = false;
  bool refused_ = false;  // the last press was refused by CanHold: its drag and release are ignored
  int orderBefore_ = 0;
};

}  // namespace oj
