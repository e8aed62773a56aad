/*
 * Turns a shader name into GLSL source and, on first use, into a linked GL program. Find hands out
 * one shared Shader per name from a cache, filled from the strings here or from a .frag asset,
 * without compiling anything. Program() compiles and links for the current context generation; the
 * uniform functions work on its result, so it has to be called first, and the program has to be
 * bound before a value is set. A new generation replaces the program, its uniform locations and
 * the remembered values together.
 */
#include "engine/render/shader.h"

#include <map>

#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "platform/storage/file_io.h"

namespace oj {

namespace {

// The vertex stage every shader shares, with how the tint reaches the fragment stage as TINT;
// none when the fragment stage takes no tint, so that no pixel interpolates one.
std::string VertexStage(const char* tint) {
  const std::string v_color = tint ? "out vec4 v_color;\n" : "";
  const std::string set = tint ? std::string("  v_color = ") + tint + ";\n" : "";
  return R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
)" + v_color +
         R"(void main() {
  v_uv = a_uv;
)" + set +
         R"(  gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";
}

// The standard one hands the tint on as it is (straight alpha).
const std::string& StandardVertex() {
  static const std::string s = VertexStage("a_color");
  return s;
}
// The sprite shaders' own: the tint is premultiplied once a vertex rather than once a pixel.
const char* SpriteVertex() {
  // A tint of (1, 0.5, 0, 0.5) leaves the vertex stage as (0.5, 0.25, 0, 0.5), so the fragment
  // stage can multiply it straight onto a premultiplied texel.
  static const std::string s = VertexStage("vec4(a_color.rgb * a_color.a, a_color.a)");
  return s.c_str();
}
// Untinted sprites': no tint at all.
const char* PlainVertex() {
  static const std::string s = VertexStage(nullptr);
  return s.c_str();
}

// Art is premultiplied, so the sprite shader only samples and tints.
const char* kSprite = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_uv) * v_color; }
)";

// Untinted art (every vertex opaque white, as most sprites are): the texture alone.
const char* kSpritePlain = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_uv); }
)";

// The same over straight pixels (textures that the game writes).
const char* kSpriteStraight = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
  vec4 t = texture(_MainTex, v_uv);
  fragColor = vec4(t.rgb * t.a, t.a) * v_color;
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

// Returns the shader object, which the caller must delete, or 0 after deleting it here. `log` must
// not be null and is written only on failure, cut to 2047 characters.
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

// Holds strong references, so a shader once found stays alive, with its program, until the process
// ends.
std::map<std::string, std::shared_ptr<Shader>>& Cache() {
  static std::map<std::string, std::shared_ptr<Shader>> c;
  return c;
}

}  // namespace

Shader::Shader(std::string name, std::string fragmentSource, const char* vertexSource)
    : name_(std::move(name)),
      fragment_(std::move(fragmentSource)),
      vertex_(vertexSource ? std::string(vertexSource) : StandardVertex()) {
  // A fragment source without its own #version line at the very start gets the header here; GLSL
  // ES accepts nothing but blanks and comments before #version, so one further down would not
  // compile.
  if (fragment_.rfind("#version", 0) != 0) fragment_ = "#version 300 es\nprecision mediump float;\n" + fragment_;
}

// Deletes the program only in the generation that made it: after a context change the same number
// may name an object of the new context.
Shader::~Shader() {
  if (program_ && generation_ == gpu::Generation()) {
    glDeleteProgram(program_);
    gpu::ObjectReleased();
  }
}

// The built-in names are tested before the assets, so a file called sprite.frag is never read. A
// name that is not found is not cached, and the next call looks for its file again.
std::shared_ptr<Shader> Shader::Find(const std::string& name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::shared_ptr<Shader> s;
  if (name == "sprite") {
    s = std::make_shared<Shader>(name, kSprite, SpriteVertex());
  } else if (name == "sprite-plain") {
    s = std::make_shared<Shader>(name, kSpritePlain, PlainVertex());
  } else if (name == "sprite-straight") {
    s = std::make_shared<Shader>(name, kSpriteStraight, SpriteVertex());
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

// The static keeps the result of the first call, so later calls skip the name lookup; the same
// holds for the two below.
std::shared_ptr<Shader> Shader::Default() {
  static std::shared_ptr<Shader> d = Find("sprite");
  return d;
}

std::shared_ptr<Shader> Shader::DefaultPlain() {
  static std::shared_ptr<Shader> d = Find("sprite-plain");
  return d;
}

std::shared_ptr<Shader> Shader::DefaultStraight() {
  static std::shared_ptr<Shader> d = Find("sprite-straight");
  return d;
}

// Without a context this returns 0 but records no failure, so a later call still tries. A failed
// compile or link is remembered for its generation, which keeps a broken shader from being rebuilt
// and logged at each draw; a new generation gets a fresh attempt.
unsigned Shader::Program() {
  if (!gpu::HasContext()) return 0;
  if (program_ && generation_ == gpu::Generation()) return program_;
  if (failed_ && generation_ == gpu::Generation()) return 0;
  generation_ = gpu::Generation();
  program_ = 0;
  // Locations belong to one linked program, and a new program's uniforms start at zero. Values
  // kept from the old one would make the setters skip a send that is needed.
  uniforms_.clear();
  values_.clear();
  std::string log;
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex_, &log);
  // Skipped when the vertex stage failed, so that the log still holds the first error.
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
  // GL only marks an attached shader for deletion and frees it along with the program, so neither
  // needs tracking after the link.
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

// Does not build the program: before a successful Program() the answer is -1, and it is not
// remembered. Once there is a program, a -1 for an unknown name is cached too, so GL is asked once
// per name.
int Shader::Uniform(const std::string& uniform) {
  if (!program_) return -1;
  auto it = uniforms_.find(uniform);
  if (it != uniforms_.end()) return it->second;
  int loc = glGetUniformLocation(program_, uniform.c_str());
  uniforms_[uniform] = loc;
  return loc;
}

void Shader::SetFloat(const std::string& uniform, float value) {
  int loc = Uniform(uniform);
  if (loc < 0) return;
  // The first value for a location is sent even though try_emplace has just stored that same
  // value; that is what `added` tells apart. Setting 0.5, 0.5, 0.7 sends the first and the third.
  auto [it, added] = values_.try_emplace(loc, value);
  if (!added && it->second == value) return;
  it->second = value;
  glUniform1f(loc, value);
}

void Shader::SetInt(const std::string& uniform, int value) {
  int loc = Uniform(uniform);
  if (loc < 0) return;
  // A sampler's unit; kept beside the floats, as no location is both.
  auto v = static_cast<float>(value);
  auto [it, added] = values_.try_emplace(loc, v);
  if (!added && it->second == v) return;
  it->second = v;
  glUniform1i(loc, value);
}

// Sent on every call, past the remembered values. GL ignores location -1, so a shader that does
// not declare u_viewport needs no check.
void Shader::SetPassUniforms(const Mat4& viewProjection, Vec4 viewport) {
  glUniformMatrix4fv(Uniform("u_viewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
  glUniform4f(Uniform("u_viewport"), viewport.x, viewport.y, viewport.z, viewport.w);
}

}  // namespace oj
