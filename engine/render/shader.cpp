#include "engine/render/shader.h"

#include <map>

#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "platform/storage/file_io.h"

namespace oj {

namespace {

const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

const char* kSprite = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D _MainTex;
uniform float u_mainTexPremultiplied;
out vec4 fragColor;
void main() {
  vec4 t = texture(_MainTex, v_uv);
  t.rgb *= mix(t.a, 1.0, u_mainTexPremultiplied);
  fragColor = t * vec4(v_color.rgb * v_color.a, v_color.a);
}
)";

// Sprite masks write the stencil where their sprite is solid enough.
const char* kStencil = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D _MainTex;
uniform float _Cutoff;
out vec4 fragColor;
void main() {
  if (texture(_MainTex, v_uv).a <= _Cutoff) discard;
  fragColor = vec4(0.0);
}
)";

unsigned Compile(GLenum kind, const std::string& source, std::string* log) {
  GLuint s = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char buf[2048] = {};
    glGetShaderInfoLog(s, sizeof buf, nullptr, buf);
    *log = buf;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

std::map<std::string, std::shared_ptr<Shader>>& Cache() {
  static std::map<std::string, std::shared_ptr<Shader>> c;
  return c;
}

}  // namespace

Shader::Shader(std::string name, std::string fragmentSource)
    : name_(std::move(name)), fragment_(std::move(fragmentSource)) {
  if (fragment_.rfind("#version", 0) != 0) fragment_ = "#version 300 es\nprecision mediump float;\n" + fragment_;
}

Shader::~Shader() {
  if (program_ && generation_ == gpu::Generation()) glDeleteProgram(program_);
}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::shared_ptr<Shader> s;
  if (name == "sprite") {
    s = std::make_shared<Shader>(name, kSprite);
  } else if (name == "stencil") {
    s = std::make_shared<Shader>(name, kStencil);
  } else {
    auto file = FindAssetFile(name, {}, "shaders", {".frag"});
    if (file.empty()) return nullptr;
    auto text = platform::ReadFile(file.string());
    if (!text) return nullptr;
    s = std::make_shared<Shader>(name, *text);
  }
  cache[name] = s;
  return s;
}

std::shared_ptr<Shader> Shader::Default() {
  static std::shared_ptr<Shader> d = Find("sprite");
  return d;
}

unsigned Shader::Program() {
  if (!gpu::HasContext()) return 0;
  if (program_ && generation_ == gpu::Generation()) return program_;
  if (failed_ && generation_ == gpu::Generation()) return 0;
  generation_ = gpu::Generation();
  program_ = 0;
  uniforms_.clear();
  std::string log;
  GLuint vs = Compile(GL_VERTEX_SHADER, kVertex, &log);
  GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragment_, &log) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    failed_ = true;
    LogError("shader '" + name_ + "' does not compile: " + log);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char buf[2048] = {};
    glGetProgramInfoLog(p, sizeof buf, nullptr, buf);
    glDeleteProgram(p);
    failed_ = true;
    LogError("shader '" + name_ + "' does not link: " + std::string(buf));
    return 0;
  }
  failed_ = false;
  program_ = p;
  return p;
}

int Shader::Uniform(const std::string& uniform) {
  if (!program_) return -1;
  auto it = uniforms_.find(uniform);
  if (it != uniforms_.end()) return it->second;
  int loc = glGetUniformLocation(program_, uniform.c_str());
  uniforms_[uniform] = loc;
  return loc;
}

}  // namespace oj
