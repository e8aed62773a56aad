// The asset kinds that the core itself knows: text files and described data assets.
#include "engine/content/scene_loader.h"
#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "platform/storage/file_io.h"

namespace oj {

const TypeInfo& DataAsset::StaticType() {
  // Built once, on the first call; its address then stands for the type, which is how the content
  // loader compares types.
  static TypeInfo info = [] {
    TypeInfo i;
    i.name = "DataAsset";
    i.cppType = typeid(DataAsset);
    return i;
  }();
  return info;
}

const TypeInfo& DataAsset::Meta() const { return StaticType(); }

namespace {

// The constant exists for its initialiser, which registers both loaders. An empty pointer from a
// loader means the name was not found; content that is found but wrong throws instead.
const bool kRegistered = [] {
  Resources::RegisterKind<TextAsset>("text", [](const std::string& name, const AssetScope& scope) {
    auto file = FindAssetFile(name, scope, "resources", {".json", ".txt", ".yaml", ""});
    if (file.empty()) return std::shared_ptr<Asset>();
    auto text = platform::ReadFile(file.string());
    if (!text) return std::shared_ptr<Asset>();
    auto a = std::make_shared<TextAsset>();
    a->text = std::move(*text);
    return std::static_pointer_cast<Asset>(a);
  });
  Resources::RegisterKind<DataAsset>("data asset", [](const std::string& name, const AssetScope& scope) {
    auto file = FindAssetFile(name, scope, "data", {".yaml"});
    if (file.empty()) return std::shared_ptr<Asset>();
    std::unique_ptr<Reflected> r = LoadDescribed(LoadYamlFile(file.string()), file.parent_path());
    // The file may name a type that is not a DataAsset. Ownership leaves r only after this check,
    // so the throw still destroys the object.
    auto* d = dynamic_cast<DataAsset*>(r.get());
    if (!d) throw ContentError(file.string(), "is not a data asset");
    r.release();
    return std::shared_ptr<Asset>(d);
  });
  return true;
}();

}  // namespace
}  // namespace oj
