#pragma once
// The washing room of the laundry level: its controller, the cloths that go into the machine and
// out into the bag, and the machine's door, power button and detergent drawer. They name one
// another, so they are declared together; each has its own source file.
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/kit/phase/phase_panel_controller.h"
#include "game/kit/touch/touch_sprite_renderer.h"
#include "game/kit/touch/touch_tool.h"

namespace oj {

class Level52_Phase1_Cloth;
class Level52_Phase1_Door;
class Level52_Phase1_Power;

// The laundry's controller, on an object inside the first panel. It keeps the cloths still to go
// into the machine and those in the machine that are not yet in the bag; when the last of those
// is in the bag the washing room slides out to the right, the bedroom slides in and the room's
// colour (the camera's background) turns to the bedroom's. It counts nothing itself: the level
// ends through the bedroom's cloths.

class Level52_AllPhase : public PhasePanelController {
 public:
  DESCRIBE(Level52_AllPhase, PhasePanelController, Required(touchCloths), Optional(colPhase2),
           Calls(SetClean, SetResetTouchCloths))

  static constexpr float kPanelOutX = 14.5f;  // the washing room leaves to the right

  Level52_AllPhase() { slideOutX = kPanelOutX; }

  // `touch` went into the machine: it leaves the cloths outside for the end of those inside.
  void ClothInMachine(Level52_Phase1_Cloth& touch);
  // Whether every cloth is in the machine.
  bool CheckClothInMachine() const { return touchCloths.empty(); }
  // `touch` went into the bag; the last one in starts the bedroom.
  void ClothInBag(Level52_Phase1_Cloth& touch);
  // The cloths in the machine take their clean look.
  void SetClean();
  // The cloths in the machine may be taken out again, as children of this object.
  void SetResetTouchCloths();

  std::vector<Ref<Level52_Phase1_Cloth>> touchCloths;           // not yet in the machine
  std::vector<Ref<Level52_Phase1_Cloth>> touchClothsInMachine;  // in the machine, not yet in the bag
  Color colPhase2{0.98f, 0.87f, 0.8f, 1};                       // the bedroom's wall, behind its panel

 private:
  void StartPhase2();
};

// A cloth of the washing room. Dirty, it is carried into the open machine; once the machine has
// run it is clean (its sprite is its state) and is carried from the open machine into the bag.
// While the door is shut a clean cloth cannot be touched, and a dirty one dropped on the machine
// goes back where it lay. In the machine it is a child of the drum; after the run, of the
// controller.

class Level52_Phase1_Cloth : public TouchTool {
 public:
  DESCRIBE(Level52_Phase1_Cloth, TouchTool, Required(trfMachine, trfBag, level52, door, sprClean),
           Optional(clipPick, posInMachine, posInBag))

  static constexpr Vec2 kMachineReach{1.65f, 1.65f};  // half-size of the box round the drum that takes a cloth
  static constexpr Vec2 kBagReach{1.7f, 0.7f};        // half-size of the box round the bag's mouth
  static constexpr int kHeldOrder = 2;
  static constexpr int kRestOrder = 0;
  static constexpr float kBackSeconds = 0.2f;

  Level52_Phase1_Cloth();

  // The cloth takes its clean look.
  void SetCleanDirty();
  // The cloth may be touched again, as a child of the controller's object (its place kept).
  void ResetTouch();
  bool IsClean() const;

  std::shared_ptr<AudioClip> clipPick;  // empty: the random pick sound
  Ref<Transform> trfMachine;            // the drum: where a dirty cloth is dropped, and its parent inside
  Ref<Transform> trfBag;                // the bag's mouth: where a clean cloth is dropped
  Ref<Level52_AllPhase> level52;
  Ref<Level52_Phase1_Door> door;
  Vec3 posInMachine{0, 0, 0};  // world: where the cloth lies in the drum
  Vec3 posInBag{0, 0, 0};      // world: where it lies in the bag
  std::shared_ptr<Sprite> sprClean;

 protected:
  void Awake() override;
  void Start() override;
  bool CanHold() const override;
  void OnPressed() override;
  void OnReleased() override;

 private:
  void IntoMachine();
  void IntoBag();
};

// The machine's door, hung on its hinge (its pivot): a tap opens it or shuts it, except while the
// machine runs. Its sprite is its state, and its collider covers the door where it is drawn.

class Level52_Phase1_Door : public Behaviour {
 public:
  DESCRIBE(Level52_Phase1_Door, Behaviour, Required(touch, render, sprOpen, sprClose, box, power),
           Optional(clipOpen, clipClose))

  // The collider about the hinge: swung open to the left, or shut across the drum to the right.
  static constexpr Vec2 kOpenOffset{-1.36f, 0};
  static constexpr Vec2 kOpenSize{2.72f, 4.44f};
  static constexpr Vec2 kClosedOffset{2.36f, 0};
  static constexpr Vec2 kClosedSize{4.72f, 4.44f};

  bool CheckCloseDoor() const { return render->sprite == sprClose; }

  Ref<TouchSpriteRenderer> touch;
  Ref<SpriteRenderer> render;
  std::shared_ptr<Sprite> sprOpen;
  std::shared_ptr<Sprite> sprClose;
  Ref<BoxCollider2D> box;
  Ref<Level52_Phase1_Power> power;
  std::shared_ptr<AudioClip> clipOpen;
  std::shared_ptr<AudioClip> clipClose;

 protected:
  void Start() override;

 private:
  void OnDown();
};

// The machine's power button. It starts the wash only with every cloth inside, the door shut and
// the drawer shut on both detergents; then it is spent. The wash, in real time: the water and the
// countdown at once, the cloths clean after half a second, the drum shaking for two seconds after
// another half, and then the cloths may be taken out.

class Level52_Phase1_Power : public Behaviour {
 public:
  DESCRIBE(Level52_Phase1_Power, Behaviour, Required(touchShelf, level52, door, animCountDown, animMachine, animWater),
           Optional(touch, clipPower, clipRun))

  static constexpr float kUntilClean = 0.5f;  // seconds of real time from the press
  static constexpr float kUntilShake = 0.5f;  // after the cloths are clean
  static constexpr float kShake = 2.0f;       // the drum at work

  TouchSpriteRenderer* GetTouch() const { return touch.get(); }

  Ref<TouchSpriteRenderer> touch;       // its own, when the scene leaves it out
  Ref<TouchSpriteRenderer> touchShelf;  // the drawer's: spent once shut on both detergents
  Ref<Level52_AllPhase> level52;
  Ref<Level52_Phase1_Door> door;
  Ref<Animator> animCountDown;  // the display counting the wash down
  Ref<Animator> animMachine;    // the machine shaking
  Ref<Animator> animWater;      // the water and the drum turning
  std::shared_ptr<AudioClip> clipPower;
  std::shared_ptr<AudioClip> clipRun;
  bool CheckMachineRun = false;  // the machine is running

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnDown();
  Routine Wash();
};

// The detergent drawer: a tap opens or shuts it (its sprite is its state). Open, it shows the
// detergents poured so far; shut on both, it stays shut for good.

class Level52_Phase1_Shelf : public Behaviour {
 public:
  DESCRIBE(Level52_Phase1_Shelf, Behaviour, Required(touch, render, sprOpen, sprClose, trfWaterBlue, trfWaterPink),
           Optional(HaveBlue, HavePink))

  bool CheckCloseShelf() const { return render->sprite == sprClose; }
  // Shut, with both detergents in.
  bool CheckDone() const { return CheckCloseShelf() && HaveBlue && HavePink; }
  // A detergent has been poured in.
  void SetWater(bool IsBlue);

  Ref<TouchSpriteRenderer> touch;
  Ref<SpriteRenderer> render;
  std::shared_ptr<Sprite> sprOpen;
  std::shared_ptr<Sprite> sprClose;
  Ref<Transform> trfWaterBlue;  // the blue detergent in its well
  Ref<Transform> trfWaterPink;  // the pink one
  bool HaveBlue = false;
  bool HavePink = false;

 protected:
  void Start() override;

 private:
  void OnDown();
};

}  // namespace oj
