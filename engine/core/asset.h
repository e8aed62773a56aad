#pragma once
// Assets: sprites, clips, materials, fonts, texts and data assets, shared by every user and
// loaded by path through Resources.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace oj {

class Asset : public Handled {
 public:
  ~Asset() override = default;
  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }

 private:
  std::string name_;
};

// A text file (JSON tables, localisation, remote defaults).
class TextAsset : public Asset {
 public:
  std::string text;
};

struct TypeInfo;

// A described record kept in a content file ("type: Name" and its fields), such as a table of
// defaults. Subclasses use DESCRIBE(Name, DataAsset, ...).
class DataAsset : public Asset, public Reflected {
 public:
  static const TypeInfo& StaticType();
  const TypeInfo& Meta() const override;
};

// The kind under which an asset type is loaded: every data asset loads as DataAsset.
template <class T>
using AssetKindOf = std::conditional_t<std::is_base_of_v<DataAsset, T>, DataAsset, T>;

// Where a name is looked up: the folder of the content that names it (a level's folder), then
// the shared asset folders.
struct AssetScope {
  std::filesystem::path folder;
};

// A pending asynchronous load; Done() turns true on a later frame.
class AssetLoad {
 public:
  bool Done() const { return state_->done; }
  float progress() const { return state_->done ? 1.0f : 0.0f; }
  std::shared_ptr<Asset> asset() const { return state_->asset; }
  template <class T>
  std::shared_ptr<T> Get() const {
    return std::dynamic_pointer_cast<T>(state_->asset);
  }

  struct State {
    bool done = false;
    std::shared_ptr<Asset> asset;
    std::type_index kind = typeid(void);
    std::string path;
  };
  explicit AssetLoad(std::shared_ptr<State> s) : state_(std::move(s)) {}

 private:
  std::shared_ptr<State> state_;
};

class Resources {
 public:
  // Makes an asset of a kind from a name; returns null when there is none.
  using Loader = std::function<std::shared_ptr<Asset>(const std::string& name, const AssetScope& scope)>;

  // The project tree that content is read from (assets/, game/levels/ ...).
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& root();
  static std::filesystem::path AssetsDir() { return root() / "assets"; }

  static void RegisterKind(std::type_index kind, std::string kindName, Loader loader);
  template <class T>
  static void RegisterKind(std::string kindName, Loader loader) {
    RegisterKind(typeid(T), std::move(kindName), std::move(loader));
  }

  // Cached by kind, scope and name; null when the asset does not exist.
  static std::shared_ptr<Asset> Load(std::type_index kind, const std::string& name, const AssetScope& scope = {});
  template <class T>
  static std::shared_ptr<T> Load(const std::string& name, const AssetScope& scope = {}) {
    return std::dynamic_pointer_cast<T>(Load(typeid(AssetKindOf<T>), name, scope));
  }
  template <class T>
  static AssetLoad LoadAsync(const std::string& name) {
    return LoadAsync(typeid(AssetKindOf<T>), name);
  }
  static AssetLoad LoadAsync(std::type_index kind, const std::string& name);
  // Runs queued asynchronous loads (the engine calls it once a frame).
  static void Pump();

  // Forgets assets that nothing but the cache holds.
  static void UnloadUnused();
  static size_t CachedCount();
  static std::string KindName(std::type_index kind);
};

// Looks for a file under the scope folder, then under assets/<sub>/ with each extension.
std::filesystem::path FindAssetFile(const std::string& name, const AssetScope& scope, const std::string& sub,
                                    const std::vector<std::string>& extensions);

// Registers a kind kept as "NAME.yaml" in the scope folder or assets/<folder>/:
// `read(root node, file)` builds the asset from the parsed file.
template <class T, class Read>
void RegisterYamlKind(std::string kindName, std::string folder, Read read) {
  Resources::RegisterKind<T>(std::move(kindName),
                             [folder = std::move(folder), read](const std::string& name, const AssetScope& scope) {
                               std::filesystem::path file = FindAssetFile(name, scope, folder, {".yaml"});
                               if (file.empty()) return std::shared_ptr<Asset>();
                               return std::static_pointer_cast<Asset>(read(LoadYamlFile(file.string()), file));
                             });
}

}  // namespace oj
