/*
 * Finds the files of scenes by name and switches scenes at the end of a frame. Load only notes a
 * name, which OnEndOfFrame then loads in one go. LoadAsync leaves its request in current_;
 * OnAnimate builds that scene asleep, and OnEndOfFrame activates it once activation is allowed.
 * Either way the objects are built in a detached scene and released only after it has become
 * active.
 */
#include "engine/content/scenes.h"

#include <algorithm>
#include <cstdio>
#include <regex>

#include "engine/content/scene_loader.h"
#include "engine/core/asset.h"
#include "engine/core/log.h"

namespace oj {

namespace {
std::vector<std::filesystem::path>& Folders() {
  static std::vector<std::filesystem::path> f;
  return f;
}

// Stops at the first gap: with Level1, Level2 and Level4 present, the list ends at Level2.
std::vector<std::string> Numbered(const std::string& prefix) {
  std::vector<std::string> out;
  for (int n = 1;; ++n) {
    std::string name = prefix + std::to_string(n);
    if (!Scenes::Exists(name)) break;
    out.push_back(name);
  }
  return out;
}
}  // namespace

void Scenes::AddSceneFolder(std::filesystem::path folder) { Folders().push_back(std::move(folder)); }

std::filesystem::path Scenes::FileOf(const std::string& name) {
  std::error_code ec;
  auto levels = Resources::root() / "game" / "levels";
  static const std::regex level("^Level([0-9]{1,3})$"), special("^SPCLV([0-9]{1,2})$"), plain("^[A-Za-z0-9_]+$");
  std::smatch m;
  std::filesystem::path file;
  // Level7 becomes level007/scene.yaml, and SPCLV3 becomes special3/scene.yaml. Other plain names
  // try the added folders in order, then assets/scenes.
  if (std::regex_match(name, m, level)) {
    char dir[16];
    std::snprintf(dir, sizeof dir, "level%03d", std::stoi(m[1]));
    file = levels / dir / "scene.yaml";
  } else if (std::regex_match(name, m, special)) {
    file = levels / ("special" + std::to_string(std::stoi(m[1]))) / "scene.yaml";
  } else if (std::regex_match(name, plain)) {
    for (auto& f : Folders())
      if (std::filesystem::is_regular_file(f / (name + ".yaml"), ec)) return f / (name + ".yaml");
    file = Resources::AssetsDir() / "scenes" / (name + ".yaml");
  }
  if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return {};
  return file;
}

std::vector<std::string> Scenes::LevelScenes() { return Numbered("Level"); }
std::vector<std::string> Scenes::SpecialScenes() { return Numbered("SPCLV"); }

void Scenes::Load(const std::string& name) { pendingName_ = name; }

void Scenes::LoadNow(const std::string& name) {
  auto file = FileOf(name);
  if (file.empty()) throw ContentError(name, "no such scene");
  // An error up to the activation leaves the running scene in place.
  auto scene = engine_.NewDetachedScene(name);
  GameObject& root = LoadObjectFile(*scene, file, nullptr, LoadOptions{true});
  Scene& active = engine_.ActivateScene(std::move(scene));
  (void)active;
  root.Release();
}

// Reports failure through the returned state instead of throwing, with done set too, so that a
// caller waiting for done gets an end.
SceneLoad Scenes::LoadAsync(const std::string& name, bool allowActivation) {
  auto st = std::make_shared<SceneLoad::State>();
  st->name = name;
  st->file = FileOf(name);
  st->allowActivation = allowActivation;
  if (st->file.empty()) {
    LogError("no scene named '" + name + "'");
    st->failed = true;
    st->done = true;
    return SceneLoad(st);
  }
  if (current_) {
    LogWarning("scene '" + name + "' asked for while '" + current_->name + "' is loading; ignored");
    st->failed = true;
    st->done = true;
    return SceneLoad(st);
  }
  current_ = st;
  stage_ = 0;
  return SceneLoad(st);
}

void Scenes::OnAnimate() {
  if (!current_) return;
  auto& st = *current_;
  if (stage_ == 0) {
    // Build the new scene asleep; it waits at 0.9 for activation.
    try {
      st.staged = engine_.NewDetachedScene(st.name);
      LoadObjectFile(*st.staged, st.file, nullptr, LoadOptions{true});
      st.progress = 0.9f;
      stage_ = 1;
    } catch (const std::exception& e) {
      LogError(e.what());
      st.failed = true;
      st.done = true;
      st.staged.reset();
      // Comes last, because st refers to the state that current_ may be the last to own.
      current_.reset();
    }
  }
}

void Scenes::OnEndOfFrame() {
  if (!pendingName_.empty()) {
    // Taken out before loading, so that a Load called while the new scene wakes stays pending for
    // the next frame's end.
    std::string name = std::move(pendingName_);
    pendingName_.clear();
    try {
      LoadNow(name);
    } catch (const std::exception& e) {
      LogError(e.what());
    }
  }
  if (current_ && stage_ == 1 && current_->allowActivation) {
    auto st = current_;
    current_.reset();
    Scene& scene = engine_.ActivateScene(std::move(st->staged));
    // Goes over a copy, since objects that wake may add or remove roots.
    for (Transform* r : std::vector<Transform*>(scene.roots())) r->gameObject().Release();
    st->progress = 1;
    st->done = true;
  }
}

}  // namespace oj
