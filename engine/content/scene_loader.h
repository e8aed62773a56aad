#pragma once
// Builds objects from content. A scene file and a prefab file both describe one object:
//
//   use: level                      # start from a prefab, then apply what follows on top
//   LevelControl: {TimePlay: 90}    # a component (capitalised key) and its fields
//   children:
//     - {name: desk, sprite: rooms/desk, at: [0, -2], turn: 10, scale: 1.2}
//
// Object keys: name, use, at, turn, scale, active, tag, children, plus shorthands that engine
// modules register (sprite, order ...). Paths in a file resolve from the object the file
// describes ("case/slot1"); "/a/b" starts at the scene's roots, "." is the object itself and
// "../x" a sibling. A list of references may end in "/*" for all children.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/data.h"
#include "engine/core/engine.h"
#include "engine/core/reflect.h"

namespace oj {

// A shorthand key on objects (sprite: ..., order: ...), handled by the module that owns it.
using ObjectKeyHandler = std::function<void(GameObject&, const DataNode& value, LoadContext& ctx)>;
void RegisterObjectKey(const std::string& key, ObjectKeyHandler handler);

struct LoadOptions {
  bool held = false;  // keep the new objects asleep until GameObject::Release
};

// Loads the object described by a file (scene or prefab) under `parent` (or as a root of
// `scene`). Throws ContentError naming file, line and the name at fault; on error nothing is
// left behind.
GameObject& LoadObjectFile(Scene& scene, const std::filesystem::path& file, Transform* parent = nullptr,
                           LoadOptions options = {});
// The same from parsed content; `folder` is where relative asset and prefab names are looked up.
GameObject& LoadObject(Scene& scene, const DataNode& node, const std::filesystem::path& folder,
                       Transform* parent = nullptr, LoadOptions options = {});
// A prefab by name ("put-away", "ui/popup"), found in `folder`/prefabs, assets/prefabs, then
// game/levels/common/prefabs.
GameObject& InstantiatePrefab(Scene& scene, const std::string& name, const std::filesystem::path& folder,
                              Transform* parent = nullptr);
std::filesystem::path FindPrefab(const std::string& name, const std::filesystem::path& folder);

// A data asset file: "type: Name" and the fields of that described type.
std::unique_ptr<Reflected> LoadDescribed(const DataNode& node, const std::filesystem::path& folder);

}  // namespace oj
