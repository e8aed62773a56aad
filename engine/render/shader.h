#pragma once
// Shaders by name. Every shader shares the standard vertex stage; a new one is a fragment
// file, assets/shaders/NAME.frag, that may read these standard names:
//
//   in vec2 v_uv;                        // texture coordinates of the drawn sprite
//   in vec4 v_color;                     // the renderer's tint, straight alpha
//   uniform sampler2D _MainTex;          // the sprite's texture (or the material's "_MainTex")
//   uniform float u_mainTexPremultiplied;  // 1 when _MainTex holds premultiplied colours
//   uniform vec4 u_viewport;             // the camera's viewport in framebuffer pixels (x, y, w, h)
//   out vec4 fragColor;                  // premultiplied colour (blending is ONE, ONE_MINUS_SRC_ALPHA)
//
// and any float (`uniform float _name`), colour (`uniform vec4 _name`) or texture
// (`uniform sampler2D _name`) that a material sets by name. Built in: "sprite" (the default,
// for premultiplied textures), two that the pass draws with in its place, "sprite-plain" (no
// tint: the texture alone) and "sprite-straight" (straight-alpha textures), and "stencil" (what
// sprite masks draw with).
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/math.h"

namespace oj {

class Shader {
 public:
  // The shader of that name, or null when there is none (the caller reports it).
  static std::shared_ptr<Shader> Find(const std::string& name);
  static std::shared_ptr<Shader> Default();
  static std::shared_ptr<Shader> DefaultPlain();
  static std::shared_ptr<Shader> DefaultStraight();

  // `vertexSource` null: the standard vertex stage.
  Shader(std::string name, std::string fragmentSource, const char* vertexSource = nullptr);
  ~Shader();
  const std::string& name() const { return name_; }

  // The linked program for the current GL context, made on first use; 0 when it does not
  // compile (the reason is logged once).
  unsigned Program();
  // A uniform's location in the current program, -1 when the shader has none of that name.
  int Uniform(const std::string& uniform);
  // Set a uniform of the program in use; a value equal to the one set last sends nothing.
  void SetFloat(const std::string& uniform, float value);
  void SetInt(const std::string& uniform, int value);
  // The camera's matrix and viewport, once a pass for each program it uses.
  void SetPassUniforms(const Mat4& viewProjection, Vec4 viewport);

  // Standard attribute slots of the vertex stage.
  static constexpr unsigned kPosition = 0, kUv = 1, kColor = 2;

 private:
  std::string name_;
  std::string fragment_;
  std::string vertex_;
  unsigned program_ = 0;
  std::uint64_t generation_ = 0;
  bool failed_ = false;
  std::unordered_map<std::string, int> uniforms_;
  std::unordered_map<int, float> values_;  // by location: what was set last
};

}  // namespace oj
