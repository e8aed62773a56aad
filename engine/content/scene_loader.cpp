/*
 * Turns parsed YAML into live objects or into a data asset. Each load runs one ContentLoader:
 * Build creates an object or starts from its prefab, Apply lays the node's keys on it and goes
 * down into the children, and LoadComponent fills components through their reflected fields. A
 * reference may point at something further down the file, so it can be put off with Defer; the
 * fixups run once the whole tree stands, and the required fields of components are checked after
 * that. If building an object fails, its top object is destroyed and the error goes on to the
 * caller.
 */
#include "engine/content/scene_loader.h"

#include <cctype>
#include <map>
#include <set>

#include "engine/core/asset.h"
#include "engine/core/log.h"

namespace oj {

namespace {

std::map<std::string, ObjectKeyHandler>& ObjectKeys() {
  static std::map<std::string, ObjectKeyHandler> keys;
  return keys;
}

// Apply handles these itself before it looks at the registered handlers, so a handler under one of
// these names would never run.
const std::set<std::string>& ReservedKeys() {
  static const std::set<std::string> keys{"name", "use", "at", "turn", "scale", "active", "tag", "children"};
  return keys;
}

bool IsComponentKey(const std::string& k) { return !k.empty() && std::isupper(static_cast<unsigned char>(k[0])); }

// One number fills x and y and leaves z to defaultZ: `scale: 1.2` gives (1.2, 1.2, 1). For `at`,
// Apply passes the current z, so `[0, -2]` keeps the depth a prefab gave.
Vec3 ReadVec3(const DataNode& n, float defaultZ) {
  if (n.IsScalar()) {
    float v = ParseFloat(n);
    return {v, v, defaultZ};
  }
  if (!n.IsSequence() || (n.items.size() != 2 && n.items.size() != 3)) ThrowBadValue(n, "[x, y] or [x, y, z]");
  return {ParseFloat(n.items[0]), ParseFloat(n.items[1]), n.items.size() == 3 ? ParseFloat(n.items[2]) : defaultZ};
}

// Serves a single load. self_, scope_ and folder_ say where loading stands; Apply swaps them for
// each object and puts them back.
class ContentLoader final : public LoadContext {
 public:
  ContentLoader(Scene* scene, LoadOptions options) : scene_(scene), options_(options) {}

  // Both passes need the finished tree: a path may name an object built later, and a prefab's
  // required field may be given only by the file that uses it.
  GameObject& BuildRoot(const DataNode& node, const std::filesystem::path& folder, Transform* parent) {
    GameObject& root = Build(node, folder, parent, nullptr);
    root_ = &root;
    RunFixups();
    CheckRequired();
    return root;
  }

  // LoadDescribed runs this without a scene, so self_ and scope_ are null and a field that
  // resolves an object path ends in a ContentError.
  std::unique_ptr<Reflected> BuildDescribed(const DataNode& node, const std::filesystem::path& folder) {
    if (!node.IsMap()) ThrowBadValue(node, "a map with 'type'");
    const DataNode* typeNode = node.Get("type");
    if (!typeNode || !typeNode->IsScalar()) throw ContentError(node, "a data asset needs 'type: Name'");
    const TypeInfo* type = types::Find(typeNode->scalar);
    if (!type || !type->create) throw ContentError(*typeNode, "unknown type '" + typeNode->scalar + "'");
    auto obj = type->create();
    folder_ = folder;
    std::set<std::string> given;
    for (auto& [k, v] : node.map) {
      if (k == "type") continue;
      const FieldInfo* f = type->FindField(k);
      if (!f) throw ContentError(v, type->name + " has no field '" + k + "'");
      f->load(*obj, v, *this);
      given.insert(k);
    }
    for (const FieldInfo* f : type->AllFields())
      if (f->required && !given.count(f->name))
        throw ContentError(node, type->name + " needs its field '" + f->name + "'");
    RunFixups();
    return obj;
  }

  // ---- LoadContext ----

  void Defer(std::function<void()> fixup) override {
    // Keeps the present context, because Apply has moved on by the time the fixup runs. The fixup
    // must own what it needs of a DataNode: a prefab's parsed tree is local to Build and gone by
    // then.
    fixups_.push_back([fixup = std::move(fixup), self = self_, scope = scope_, folder = folder_, this] {
      self_ = self;
      scope_ = scope;
      folder_ = folder;
      fixup();
    });
  }

  GameObject& ResolveObject(const std::string& path, const DataNode& at) override {
    GameObject* o = Lookup(path);
    if (!o) throw ContentError(at, "no object at '" + path + "'");
    return *o;
  }

  std::vector<GameObject*> ResolveObjects(const std::string& path, const DataNode& at) override {
    if (path == "*" || (path.size() > 2 && path.compare(path.size() - 2, 2, "/*") == 0)) {
      std::string parentPath = path == "*" ? "." : path.substr(0, path.size() - 2);
      GameObject& parent = ResolveObject(parentPath, at);
      std::vector<GameObject*> out;
      for (Transform* c : parent.transform().children()) out.push_back(&c->gameObject());
      return out;
    }
    return {&ResolveObject(path, at)};
  }

  std::shared_ptr<Asset> LoadAsset(std::type_index kind, const std::string& name, const DataNode& at) override {
    auto a = Resources::Load(kind, name, AssetScope{folder_});
    if (!a) throw ContentError(at, "no " + Resources::KindName(kind) + " named '" + name + "'");
    return a;
  }

  GameObject* self() override { return self_; }

  void Abandon() {
    if (root_ && scene_) scene_->engine().Destroy(root_);
  }
  GameObject* root() const { return root_; }
  void SetRoot(GameObject* r) { root_ = r; }

 private:
  // Plain paths start at scope_, the top object of the file being read, but `.`, `./` and `../`
  // start at self_. For `/` the scene being built is asked first, so its own object wins over one
  // at the same path in another scene.
  GameObject* Lookup(const std::string& path) {
    if (path.empty() || path == ".") return self_;
    if (path[0] == '/') {
      std::string rest = path.substr(1);
      if (scene_)
        if (auto* o = scene_->Find(rest)) return o;
      if (scene_) {
        Engine& e = scene_->engine();
        for (auto& s : e.scenes())
          if (auto* o = s->Find(rest)) return o;
      }
      return nullptr;
    }
    if (path.rfind("./", 0) == 0 || path.rfind("../", 0) == 0) {
      if (!self_) return nullptr;
      Transform* t = self_->transform().Find(path);
      return t ? &t->gameObject() : nullptr;
    }
    if (!scope_) return nullptr;
    Transform* t = scope_->Find(path);
    return t ? &t->gameObject() : nullptr;
  }

  // A null scope marks the top object of a file, which then becomes the scope for the paths
  // written in that file.
  GameObject& Build(const DataNode& node, const std::filesystem::path& folder, Transform* parent, Transform* scope) {
    if (!node.IsMap()) ThrowBadValue(node, "an object (a map)");
    GameObject* obj = nullptr;
    if (const DataNode* use = node.Get("use")) {
      if (!use->IsScalar()) ThrowBadValue(*use, "a prefab name");
      auto file = FindPrefab(use->scalar, folder);
      if (file.empty()) throw ContentError(*use, "no prefab named '" + use->scalar + "'");
      // Counts nesting, not prefabs in total, since it drops again after each one: forty side by
      // side are fine, but a prefab that uses itself stops at the seventeenth level.
      if (++depth_ > 16) throw ContentError(*use, "prefabs use each other in a circle");
      DataNode prefab = LoadYamlFile(file.string());
      // The prefab gets its own folder and scope, so its names and paths resolve as written there.
      // The Apply below then lays this node's keys on top, with the folder and scope of the using
      // file.
      obj = &Build(prefab, file.parent_path(), parent, nullptr);
      --depth_;
    } else {
      const DataNode* name = node.Get("name");
      if (name && !name->IsScalar()) ThrowBadValue(*name, "a name");
      // Only the top object is held: everything below sleeps with it.
      obj = scene_->engine().CreateObjectIn(*scene_, name ? name->scalar : "object", parent, root_ == nullptr);
      if (!root_) root_ = obj;
    }
    Apply(*obj, node, folder, scope ? scope : &obj->transform());
    return *obj;
  }

  // May run more than once on an object, first for the prefab and then for the file that uses it;
  // a key left out keeps what the earlier pass set.
  void Apply(GameObject& obj, const DataNode& node, const std::filesystem::path& folder, Transform* scope) {
    GameObject* savedSelf = self_;
    Transform* savedScope = scope_;
    auto savedFolder = folder_;
    self_ = &obj;
    scope_ = scope;
    folder_ = folder;
    Transform& t = obj.transform();
    // `order` and `sortingLayer` name the object's renderer, which a component entry later in
    // the same map may be the one to add (a ParticleSystem, a LineRenderer); they apply once the
    // object's own entries are loaded, so that they never make an empty sprite instead.
    std::vector<std::pair<const std::string*, const DataNode*>> renderKeys;
    for (auto& [k, v] : node.map) {
      if (k == "use") continue;
      if (k == "order" || k == "sortingLayer") {
        renderKeys.emplace_back(&k, &v);
      } else if (k == "name") {
        obj.SetName(v.scalar);
      } else if (k == "at") {
        t.SetLocalPosition(ReadVec3(v, t.localPosition().z));
      } else if (k == "turn") {
        if (v.IsScalar()) {
          Vec3 e = t.localEulerAngles();
          t.SetLocalEulerAngles({e.x, e.y, ParseFloat(v)});
        } else {
          t.SetLocalEulerAngles(ReadVec3(v, 0));
        }
      } else if (k == "scale") {
        t.SetLocalScale(ReadVec3(v, 1));
      } else if (k == "active") {
        obj.SetActive(ParseBool(v));
      } else if (k == "tag") {
        obj.SetTag(v.scalar);
      } else if (k == "children") {
        if (!v.IsSequence()) ThrowBadValue(v, "a list of objects");
        for (const DataNode& c : v.items) {
          const DataNode* cn = c.IsMap() ? c.Get("name") : nullptr;
          // A child with a name and no `use` refines the child already there under that name, such
          // as one from the prefab. Two `{name: a}` entries in one list therefore end up as one
          // object.
          Transform* existing = nullptr;
          if (cn && cn->IsScalar() && !c.Get("use"))
            for (Transform* ch : t.children())
              if (ch->gameObject().name() == cn->scalar) existing = ch;
          if (existing) {
            Apply(existing->gameObject(), c, folder, scope);
          } else {
            Build(c, folder, &t, scope);
          }
          self_ = &obj;
          scope_ = scope;
          folder_ = folder;
        }
      } else if (IsComponentKey(k)) {
        if (v.IsSequence()) {
          for (const DataNode& each : v.items) LoadComponent(obj, k, each, v, true);
        } else {
          LoadComponent(obj, k, v, v, false);
        }
      } else if (auto it = ObjectKeys().find(k); it != ObjectKeys().end()) {
        it->second(obj, v, *this);
      } else if (types::Find(k)) {
        // A few of the game's components have names in lower case (itemTouchJorv, animScale).
        if (v.IsSequence()) {
          for (const DataNode& each : v.items) LoadComponent(obj, k, each, v, true);
        } else {
          LoadComponent(obj, k, v, v, false);
        }
      } else {
        throw ContentError(v, "unknown key '" + k + "' on object '" + obj.name() + "'");
      }
    }
    for (auto& [k, v] : renderKeys) ObjectKeys().at (*k)(obj, *v, *this);
    self_ = savedSelf;
    scope_ = savedScope;
    folder_ = savedFolder;
  }

  void LoadComponent(GameObject& obj, const std::string& typeName, const DataNode& fields, const DataNode& at,
                     bool alwaysNew) {
    const TypeInfo* type = types::Find(typeName);
    if (!type) throw ContentError(at, "unknown component '" + typeName + "'");
    if (!type->create) throw ContentError(at, typeName + " is abstract and cannot be added");
    Component* comp = nullptr;
    // A single map refines the component of exactly this type, the last one if there are several;
    // items of a list each add a new one.
    if (!alwaysNew)
      for (auto& c : obj.components())
        if (&c->Meta() == type) comp = c.get();
    if (!comp) {
      comp = obj.AddComponent(*type);
      if (!comp) throw ContentError(at, typeName + " is not a component");
      // Recorded now but checked at the end, since a later pass may still give a missing field.
      // Components that were not added here are not checked.
      pending_.push_back({comp->life(), comp, at});
    }
    if (fields.IsNull()) return;
    if (!fields.IsMap()) ThrowBadValue(fields, "a map of fields");
    for (auto& [fk, fv] : fields.map) {
      if (fk == "enabled") {
        comp->SetEnabled(ParseBool(fv));
        continue;
      }
      const FieldInfo* f = type->FindField(fk);
      if (!f) throw ContentError(fv, typeName + " has no field '" + fk + "'");
      f->load(*comp, fv, *this);
      given_[comp].insert(fk);
    }
  }

  void RunFixups() {
    // Fixups may add more (a prefab path resolving to content loaded later): run until done.
    for (size_t i = 0; i < fixups_.size(); ++i) {
      // A copy, because a fixup that defers another can make the vector grow and move its elements
      // while this one is running.
      auto fn = fixups_[i];
      fn();
    }
    fixups_.clear();
  }

  void CheckRequired() {
    for (auto& p : pending_) {
      // Comes before p.comp is touched, as a component may be destroyed before the check runs.
      if (!p.life->target) continue;
      const TypeInfo& type = p.comp->Meta();
      auto& given = given_[p.comp];
      for (const FieldInfo* f : type.AllFields())
        if (f->required && !given.count(f->name))
          throw ContentError(p.at,
                             p.comp->gameObject().Path() + ": " + type.name + " needs its field '" + f->name + "'");
    }
  }

  // `at` is a copy because the prefab nodes it may come from no longer exist when CheckRequired
  // reports an error.
  struct Pending {
    std::shared_ptr<Life> life;
    Component* comp;
    DataNode at;
  };

  Scene* scene_;
  LoadOptions options_;
  GameObject* root_ = nullptr;
  GameObject* self_ = nullptr;
  Transform* scope_ = nullptr;
  std::filesystem::path folder_;
  std::vector<std::function<void()>> fixups_;
  std::vector<Pending> pending_;
  std::map<Component*, std::set<std::string>> given_;
  int depth_ = 0;
};

}  // namespace

void RegisterObjectKey(const std::string& key, ObjectKeyHandler handler) {
  if (ReservedKeys().count(key)) throw std::logic_error("object key '" + key + "' is reserved");
  ObjectKeys()[key] = std::move(handler);
}

// The first place that has the file wins, so a prefab in `folder` hides a common one of the same
// name. An empty name, a leading `/` or a `..` anywhere finds nothing; with a leading slash,
// joining the paths would drop the folder.
std::filesystem::path FindPrefab(const std::string& name, const std::filesystem::path& folder) {
  if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return {};
  std::vector<std::filesystem::path> places;
  if (!folder.empty()) {
    places.push_back(folder / "prefabs" / (name + ".yaml"));
    places.push_back(folder / (name + ".yaml"));
  }
  places.push_back(Resources::AssetsDir() / "prefabs" / (name + ".yaml"));
  places.push_back(Resources::root() / "game" / "levels" / "common" / "prefabs" / (name + ".yaml"));
  for (auto& p : places) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) return p;
  }
  return {};
}

GameObject& LoadObject(Scene& scene, const DataNode& node, const std::filesystem::path& folder, Transform* parent,
                       LoadOptions options) {
  ContentLoader loader(&scene, options);
  try {
    GameObject& root = loader.BuildRoot(node, folder, parent);
    // Woken only now, when references are filled and required fields checked. With options.held
    // the caller has to release the object itself.
    if (!options.held) root.Release();
    return root;
  } catch (...) {
    loader.Abandon();
    throw;
  }
}

GameObject& LoadObjectFile(Scene& scene, const std::filesystem::path& file, Transform* parent, LoadOptions options) {
  DataNode node = LoadYamlFile(file.string());
  return LoadObject(scene, node, file.parent_path(), parent, options);
}

GameObject& InstantiatePrefab(Scene& scene, const std::string& name, const std::filesystem::path& folder,
                              Transform* parent) {
  auto file = FindPrefab(name, folder);
  if (file.empty()) throw ContentError(name, "no prefab of that name");
  return LoadObjectFile(scene, file, parent);
}

std::unique_ptr<Reflected> LoadDescribed(const DataNode& node, const std::filesystem::path& folder) {
  ContentLoader loader(nullptr, {});
  return loader.BuildDescribed(node, folder);
}

}  // namespace oj
