/*
 * Duplicates a described asset field by field and overwrites described fields from JSON text.
 * Overwriting turns the JSON into the DataNode tree that scene loading uses, so each field's own
 * loader does the conversion and type checks, with JsonContext limiting what a value may refer to.
 * Calling CopyDataAsset first and overwriting the copy leaves the original's own fields untouched.
 */
#include "kernel/data_asset_json.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/reflect.h"
#include "platform/storage/bounded_json.h"

namespace oj {
namespace {

// Strings lose their quotes and other scalars take their JSON spelling, so 5 and "5" give the same
// scalar text. The file name is shared by all nodes for error messages.
DataNode ToNode(const nlohmann::json& j, const std::shared_ptr<const std::string>& file) {
  DataNode n;
  n.file = file;
  if (j.is_null()) {
    n.kind = DataNode::Kind::Null;
  } else if (j.is_object()) {
    n.kind = DataNode::Kind::Map;
    for (auto& [k, v] : j.items()) n.map.emplace_back(k, ToNode(v, file));
  } else if (j.is_array()) {
    n.kind = DataNode::Kind::Sequence;
    for (auto& v : j) n.items.push_back(ToNode(v, file));
  } else {
    n.kind = DataNode::Kind::Scalar;
    n.scalar = j.is_string() ? j.get<std::string>() : j.dump();
  }
  return n;
}

// Remote text may only set plain values: no object paths, assets come by name.
class JsonContext final : public LoadContext {
 public:
  // There is no later loading stage to wait for, so a fixup runs at once.
  void Defer(std::function<void()> fixup) override { fixup(); }
  GameObject& ResolveObject(const std::string& path, const DataNode& at) override {
    throw ContentError(at, "remote data cannot name the object '" + path + "'");
  }
  std::vector<GameObject*> ResolveObjects(const std::string& path, const DataNode& at) override {
    throw ContentError(at, "remote data cannot name the objects '" + path + "'");
  }
  std::shared_ptr<Asset> LoadAsset(std::type_index kind, const std::string& name, const DataNode& at) override {
    auto a = Resources::Load(kind, name);
    if (!a) throw ContentError(at, "no asset named '" + name + "'");
    return a;
  }
  GameObject* self() override { return nullptr; }
};

}  // namespace

std::shared_ptr<DataAsset> CopyDataAsset(const DataAsset& origin) {
  const TypeInfo& type = origin.Meta();
  if (!type.create) return nullptr;
  std::unique_ptr<Reflected> made = type.create();
  auto* copy = dynamic_cast<DataAsset*>(made.get());
  if (!copy) return nullptr;
  // Ownership is given up after the cast has succeeded; on the failure path above, the unique_ptr
  // still frees the object.
  made.release();
  std::shared_ptr<DataAsset> out(copy);
  // The identity map keeps references to other objects pointing at the same objects as in the
  // original, instead of at clones.
  CloneMap same = [](Handled* h) { return h; };
  for (const FieldInfo* f : type.AllFields()) f->copy(*out, origin, same);
  out->SetName(origin.name());
  return out;
}

void OverwriteFromJson(Reflected& target, const std::string& json) {
  std::string error;
  auto parsed = platform::ParseBoundedJson(json, &error);
  if (!parsed) throw std::runtime_error("remote data: " + error);
  nlohmann::json& j = *parsed;
  // Everything up to here happens before the target is touched, so malformed text changes nothing.
  if (!j.is_object()) throw std::runtime_error("remote data is not a JSON object");
  auto file = std::make_shared<const std::string>("remote data");
  DataNode root = ToNode(j, file);
  JsonContext ctx;
  const TypeInfo& type = target.Meta();
  // The JSON library keeps object keys sorted, so fields load in key order, not in the order of
  // the text.
  for (auto& [k, v] : root.map) {
    const FieldInfo* f = type.FindField(k);
    if (!f) continue;  // fields this build does not know are left to newer builds
    f->load(target, v, ctx);
  }
}

}  // namespace oj
