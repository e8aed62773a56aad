/*
 * Keeps a shader name with named floats, colours and textures, and builds such a set from YAML.
 * The setters raise version_ and ask the current engine for a redraw, though setting a float or
 * colour to the value it already has does neither. The shader itself is looked up on first use and
 * cached until SetShader drops it. The loader registers itself as the "material" kind during
 * static initialisation and fills materials through the same public setters.
 */
#include "engine/render/material.h"

#include "engine/core/data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace oj {

namespace {
// A value set from a script asks for a redraw, like any other visual change.
void Changed() {
  // With no current engine there is nothing to redraw, so materials can be built and changed
  // before one exists.
  if (Engine::HasCurrent()) Engine::Current().MarkVisualChange();
}
}  // namespace

Material::Material(std::string shaderName) : shaderName_(std::move(shaderName)) {}

// The maps are copied, so later Set calls on either material leave the other alone. The textures
// in them are shared pointers, so an edit to a texture's pixels shows in both. The copy counts its
// own version_ from 1.
std::shared_ptr<Material> Material::Clone() const {
  auto m = std::make_shared<Material>(shaderName_);
  m->SetName(name() + " (copy)");
  m->shader_ = shader_;
  m->floats_ = floats_;
  m->colors_ = colors_;
  m->textures_ = textures_;
  return m;
}

void Material::SetShader(std::string name) {
  shaderName_ = std::move(name);
  // Without this reset shader() would go on returning the shader of the old name.
  shader_.reset();
  ++version_;
  Changed();
}

const std::shared_ptr<Shader>& Material::shader() const {
  if (!shader_) {
    shader_ = Shader::Find(shaderName_);
    if (!shader_) {
      LogError("material '" + name() + "': no shader named '" + shaderName_ + "'");
      // The fallback is cached like a found shader, which keeps the error from being logged at
      // each call. A shader registered under the name later is not picked up until SetShader
      // clears the cache.
      shader_ = Shader::Default();
    }
  }
  return shader_;
}

void Material::SetFloat(const std::string& name, float value) {
  // try_emplace inserts only a new name, so the first value counts as a change even when it is 0.
  // Setting 25 twice on a new name raises version_ once.
  auto [it, added] = floats_.try_emplace(name, value);
  if (!added && it->second == value) return;
  it->second = value;
  ++version_;
  Changed();
}

float Material::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetColor(const std::string& name, Color value) {
  auto [it, added] = colors_.try_emplace(name, value);
  if (!added && it->second == value) return;
  it->second = value;
  ++version_;
  Changed();
}

Color Material::GetColor(const std::string& name) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? Color{0, 0, 0, 0} : it->second;
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
  // There is no equality test here: setting the same texture again still raises version_. A null
  // texture is stored as an entry, so HasTexture is then true while GetTexture returns null.
  textures_[name] = std::move(texture);
  ++version_;
  Changed();
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second;
}

std::uint64_t Material::version() const {
  std::uint64_t v = version_;
  for (auto& [n, t] : textures_)
    if (t) v += t->version();
  return v;
}

namespace {

std::shared_ptr<Asset> LoadMaterialFile(const std::string& name, const AssetScope& scope) {
  auto file = FindAssetFile(name, scope, "materials", {".yaml"});
  if (file.empty()) return nullptr;
  DataNode root = LoadYamlFile(file.string());
  if (!root.IsMap()) throw ContentError(root, "a material is a map of shader, floats, colors and textures");
  auto m = std::make_shared<Material>();
  m->SetName(name);
  // Texture names are looked up from the material file's own folder when the caller gave no
  // folder.
  AssetScope own{file.parent_path()};
  for (auto& [key, v] : root.map) {
    if (key == "shader") {
      if (!v.IsScalar()) ThrowBadValue(v, "a shader name");
      // Checked at load, so a misspelt name in a file stops with an error at its node instead of
      // falling back to the default shader at first use.
      if (!Shader::Find(v.scalar)) throw ContentError(v, "no shader named '" + v.scalar + "'");
      m->SetShader(v.scalar);
    } else if (key == "floats" || key == "colors" || key == "textures") {
      if (!v.IsMap()) ThrowBadValue(v, "a map of names to values");
      for (auto& [n, value] : v.map) {
        if (key == "floats") {
          m->SetFloat(n, ParseFloat(value));
        } else if (key == "colors") {
          Color c;
          if (!value.IsScalar() || !ParseColor(value.scalar.c_str(), &c))
            ThrowBadValue(value, "a colour such as '#ffcc88'");
          m->SetColor(n, c);
        } else {
          if (!value.IsScalar()) ThrowBadValue(value, "a texture name");
          auto t = Resources::Load<Texture>(value.scalar, scope.folder.empty() ? own : scope);
          if (!t) throw ContentError(value, "no texture named '" + value.scalar + "'");
          m->SetTexture(n, t);
        }
      }
    } else {
      throw ContentError(v, "unknown key '" + key + "' in material '" + name + "'");
    }
  }
  return m;
}

const bool kRegistered = [] {
  Resources::RegisterKind<Material>("material", LoadMaterialFile);
  return true;
}();

}  // namespace
}  // namespace oj
