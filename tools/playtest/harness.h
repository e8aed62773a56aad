#pragma once
// The real game, headless: an offscreen window, the engine with its systems, a throw-away data
// folder and one scene. The player drives it through pointer events only.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/image.h"
#include "platform/window/window.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/player.h"

namespace oj::playtest {

class Harness : public Driver {
 public:
  enum class Start {
    SceneOnly,       // load the scene by itself
    ThroughTheGame,  // a fresh install starts in the first scene, chosen to open on this level
    AsInstalled,     // the first scene, on whatever the data folder already holds
  };
  // Opens the window and loads `scene`; throws std::runtime_error with one clear line. With a
  // `dataFolder` the game keeps its files there (and they stay); otherwise in a throw-away one.
  Harness(const Options& options, const std::string& scene, Start start = Start::SceneOnly,
          std::filesystem::path dataFolder = {});
  ~Harness() override;

  void Frame() override;
  std::optional<Box> Drawn(const std::string& path) override;
  Box Playable() override;
  Box PlayableFor(const std::string& path) override;
  void SetPointer(bool down, Vec2 world) override;
  void Picture(const std::string& name) override;

  Engine& engine() { return *engine_; }
  platform::Window& window() { return *window_; }
  const std::string& scene() const { return scene_; }
  // The scene's root object (the one its file describes); paths start below it.
  GameObject* root() const;
  // Writes a PNG of the current screen; empty path on failure.
  std::filesystem::path Shot(const std::string& name);
  const std::filesystem::path& dataFolder() const { return data_; }
  // The object at `path`: below the scene's root, in the scene, or below a root of the objects
  // that outlive scenes (the first scene's screens: "screens/hud/pause").
  GameObject* FindObject(const std::string& path) const;
  // What the cameras alone draw now (no HUD, popup or developer window), at this size.
  oj::Picture CaptureWorld(int width, int height);
  // Takes a walkthrough's `picture` steps instead of the screenshot they otherwise make.
  std::function<void(const std::string& name)> onPicture;

  // An empty folder under /tmp for a game's files; the caller removes it.
  static std::filesystem::path NewDataFolder();

  // The scene a fresh start of the game opens.
  static constexpr const char* kFirstScene = "Start";

  // Hidden in the HUD strip at the top and the banner strip at the bottom (world units).
  static constexpr float kHudHeight = 2.0f;
  static constexpr float kBannerHeight = 1.5f;
  // Paths that start so name a widget of a developer window ("gui:OnScreenDebugLog/Close").
  static constexpr const char* kGuiPrefix = "gui:";
  // The placeholder ad card's buttons, and its reward line once the reward is earned.
  static constexpr const char* kAdClose = "ad:close";
  static constexpr const char* kAdVisit = "ad:visit";
  static constexpr const char* kAdEarned = "ad:earned";

 private:
  Vec2 ScreenSize() const { return {static_cast<float>(window_->width()), static_cast<float>(window_->height())}; }
  Options options_;
  std::string scene_;
  std::filesystem::path data_;
  bool ownsData_ = true;
  std::unique_ptr<platform::Window> window_;
  std::unique_ptr<Engine> engine_;
  bool down_ = false;
  Vec2 screen_{0, 0};
  int shots_ = 0;
};

}  // namespace oj::playtest
