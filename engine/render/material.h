#pragma once
// Materials: a shader by name with floats, colours and textures set by name. A material asset
// is a file assets/materials/NAME.yaml (or in a level's folder):
//
//   shader: wipe                      # assets/shaders/wipe.frag; "sprite" when left out
//   floats: {_brushSize: 25}
//   colors: {_ColorBg: "#f6c89f"}
//   textures: {_MainTex: brushes/round}   # a texture name (see texture_assets.cpp)
//
// Renderers share a material within a scene (`sharedMaterial`) or take their own copy
// (`material()`), so that setting a value on one leaves the others as they are.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/math.h"

namespace oj {

class Texture;
class Shader;

class Material : public Asset {
 public:
  explicit Material(std::string shaderName = "sprite");

  // A new material with the same shader and values.
  std::shared_ptr<Material> Clone() const;

  const std::string& shaderName() const { return shaderName_; }
  void SetShader(std::string name);
  // The shader, or the default sprite shader when the name is unknown (logged once).
  const std::shared_ptr<Shader>& shader() const;

  void SetFloat(const std::string& name, float value);
  // 0 when the material has no such value.
  float GetFloat(const std::string& name) const;
  bool HasFloat(const std::string& name) const { return floats_.count(name) > 0; }
  void SetColor(const std::string& name, Color value);
  Color GetColor(const std::string& name) const;
  bool HasColor(const std::string& name) const { return colors_.count(name) > 0; }
  void SetTexture(const std::string& name, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(const std::string& name) const;
  bool HasTexture(const std::string& name) const { return textures_.count(name) > 0; }

  const std::map<std::string, float>& floats() const { return floats_; }
  const std::map<std::string, Color>& colors() const { return colors_; }
  const std::map<std::string, std::shared_ptr<Texture>>& textures() const { return textures_; }

  // Raised by every change, and by changes to its textures' pixels, so that a redraw follows.
  std::uint64_t version() const;

 private:
  std::string shaderName_;
  mutable std::shared_ptr<Shader> shader_;
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  std::map<std::string, std::shared_ptr<Texture>> textures_;
  std::uint64_t version_ = 1;
};

}  // namespace oj
