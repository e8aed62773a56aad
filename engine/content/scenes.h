#pragma once
// Scenes by name and their loading. "Level" + n is game/levels/levelNNN/scene.yaml, "SPCLV" + n
// is game/levels/specialN/scene.yaml, and any other name is assets/scenes/<name>.yaml (or a
// folder added with AddSceneFolder).
//
// An asynchronous load builds the new scene asleep, reports progress up to 0.9 and waits there
// until activation is allowed; then, on a later frame, the old scene is torn down and the new one
// wakes.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace oj {

class SceneLoad {
 public:
  struct State {
    std::string name;
    std::filesystem::path file;
    float progress = 0;
    bool allowActivation = true;
    bool done = false;
    bool failed = false;
    std::unique_ptr<Scene> staged;
  };
  explicit SceneLoad(std::shared_ptr<State> s) : state_(std::move(s)) {}
  bool Done() const { return state_->done; }
  bool failed() const { return state_->failed; }
  float progress() const { return state_->progress; }
  void AllowActivation(bool on = true) { state_->allowActivation = on; }
  bool allowActivation() const { return state_->allowActivation; }

 private:
  std::shared_ptr<State> state_;
};

class Scenes : public System {
 public:
  explicit Scenes(Engine& engine) : engine_(engine) {}
  SystemOrder order() const override { return SystemOrder::Scenes; }

  static void AddSceneFolder(std::filesystem::path folder);
  // The file of a scene, or empty when there is no such scene.
  static std::filesystem::path FileOf(const std::string& name);
  static bool Exists(const std::string& name) { return !FileOf(name).empty(); }
  // Every level scene that exists: "Level1".."LevelN" and "SPCLV1".."SPCLVM", in order.
  static std::vector<std::string> LevelScenes();
  static std::vector<std::string> SpecialScenes();

  // Replaces the active scene at the end of this frame.
  void Load(const std::string& name);
  // Loads now (tools and tests); throws ContentError on bad content.
  void LoadNow(const std::string& name);
  SceneLoad LoadAsync(const std::string& name, bool allowActivation = true);
  const std::string& activeName() const { return engine_.activeScene().name(); }
  bool loading() const { return static_cast<bool>(current_); }

  void OnAnimate() override;
  void OnEndOfFrame() override;

 private:
  Engine& engine_;
  std::string pendingName_;
  std::shared_ptr<SceneLoad::State> current_;
  int stage_ = 0;
};

}  // namespace oj
