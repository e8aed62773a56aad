#pragma once
// Plays walkthrough steps as pointer events only: it presses on what is drawn, inside the
// viewport and clear of the HUD, moves at most 25 units a second while pressed, and waits for
// things to appear. It never calls a behaviour or reads a hidden field to aim.
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "engine/core/math.h"
#include "tools/playtest/walkthrough.h"

namespace oj::playtest {

struct Box {
  Vec2 min{0, 0}, max{0, 0};
  Vec2 Center() const { return (min + max) * 0.5f; }
  Vec2 Size() const { return max - min; }
};

// What the player needs from the running game.
class Driver {
 public:
  virtual ~Driver() = default;
  // Advances the game by one logic frame with the pointer as last set.
  virtual void Frame() = 0;
  // The world box of what is drawn for the object at `path`; none while it is not shown.
  virtual std::optional<Box> Drawn(const std::string& path) = 0;
  // Where a press may land: the viewport less the HUD and the banner strip, in world units.
  virtual Box Playable() = 0;
  // Where a press on `path` may land: the playable part, unless the game's own screens (the HUD,
  // a popup) draw it, which may lie anywhere on the screen.
  virtual Box PlayableFor(const std::string& path) {
    (void)path;
    return Playable();
  }
  virtual void SetPointer(bool down, Vec2 world) = 0;
  virtual void Picture(const std::string& name) = 0;
};

struct PlayerOptions {
  float maxSpeed = 25.0f;       // world units a second while pressed
  float appearTimeout = 10.0f;  // seconds to wait for a target to be drawn
  float aimError = 0.0f;        // a seeded aim is off by up to this much
  unsigned seed = 0;
};

class StepFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Player {
 public:
  Player(Driver& driver, PlayerOptions options);
  // Plays one step; throws StepFailed naming the step when it cannot be done.
  void Play(const Step& step);
  int frames() const { return frames_; }
  // Called after every frame (the interrupt and monkey commands hook in here).
  std::function<void()> afterFrame;

 private:
  void Frame();
  Vec2 Aim(const std::string& path, const Step& step);
  Box WaitDrawn(const std::string& path, const Step& step);
  void MoveTo(Vec2 to, bool down);
  void Hold(int frames);
  void Press(Vec2 at);
  void Release();

  Driver& driver_;
  PlayerOptions options_;
  std::mt19937 random_;
  Vec2 pointer_{0, 0};
  bool down_ = false;
  int frames_ = 0;
};

}  // namespace oj::playtest
