// The reference that the engine's drawing is held against: the plainest correct SDL2 + GL ES
// program that draws N copies of one sprite. One window, no stencil or depth buffer, one
// texture-only shader over premultiplied pixels, one clear a frame, the quads built on the
// processor and streamed every frame as a game's moving sprites would be, one draw call.
//
//   bare-sprites SPRITE.png COUNT [--frames N] [--size WxH] [--pixels-per-unit P]
//
// It draws COUNT sprites where the engine's sprite scene puts them (the same design view of
// 10.8 x 19.2 units, the same places), waits for the GPU after every frame and prints one line:
//
//   bare-sprites COUNT median_ms p99_ms peak_MB
//
// Nothing of the game is linked in: only SDL2, SDL2_image and GL ES.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
uniform vec2 u_scale;
out vec2 v_uv;
void main() {
  v_uv = a_uv;
  gl_Position = vec4(a_position * u_scale, 0.0, 1.0);
}
)";

const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
uniform sampler2D u_texture;
out vec4 fragColor;
void main() { fragColor = texture(u_texture, v_uv); }
)";

struct Vertex {
  float x, y, u, v;
};

// Where sprite i stands, in design units: spread evenly over the view by a two-dimensional
// golden-ratio sequence, the same rule as the engine's sprite scene.
void Place(int i, float* x, float* y) {
  constexpr float kStepX = 0.7548777f, kStepY = 0.5698403f, kHalfWidth = 4.6f, kHalfHeight = 8.8f;
  float a = std::fmod(0.5f + static_cast<float>(i) * kStepX, 1.0f);
  float b = std::fmod(0.5f + static_cast<float>(i) * kStepY, 1.0f);
  *x = -kHalfWidth + 2 * kHalfWidth * a;
  *y = -kHalfHeight + 2 * kHalfHeight * b;
}

GLuint Compile(GLenum kind, const char* source) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    std::fprintf(stderr, "bare-sprites: shader: %s\n", log);
    std::exit(1);
  }
  return s;
}

int Fail(const std::string& what) {
  std::fprintf(stderr, "bare-sprites: %s\n", what.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Fail("usage: bare-sprites SPRITE.png COUNT [--frames N] [--size WxH] [--pixels-per-unit P]");
  const char* spriteFile = argv[1];
  const int count = std::atoi(argv[2]);
  int frames = 200, width = 540, height = 960;
  float pixelsPerUnit = 50;
  for (int i = 3; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--frames") {
      frames = std::max(1, std::atoi(argv[i + 1]));
    } else if (a == "--size") {
      if (std::sscanf(argv[i + 1], "%dx%d", &width, &height) != 2) return Fail("--size needs WxH");
    } else if (a == "--pixels-per-unit") {
      pixelsPerUnit = static_cast<float>(std::atof(argv[i + 1]));
    } else {
      return Fail("unknown option " + a);
    }
  }
  if (count < 0 || pixelsPerUnit <= 0) return Fail("COUNT and the pixels per unit must be positive");

  if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail(std::string("no display: ") + SDL_GetError());
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow("bare-sprites", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) return Fail(std::string("no window: ") + SDL_GetError());
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) return Fail(std::string("no GL ES 3.0 context: ") + SDL_GetError());
  SDL_GL_MakeCurrent(window, context);
  SDL_GL_SetSwapInterval(0);

  // The sprite, premultiplied once here so that the shader only samples.
  SDL_Surface* loaded = IMG_Load(spriteFile);
  if (!loaded) return Fail(std::string("cannot read ") + spriteFile + ": " + IMG_GetError());
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return Fail(SDL_GetError());
  const int tw = rgba->w, th = rgba->h;
  std::vector<std::uint8_t> pixels(static_cast<size_t>(tw) * static_cast<size_t>(th) * 4);
  for (int y = 0; y < th; ++y) {
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    std::uint8_t* dst = pixels.data() + static_cast<ptrdiff_t>(th - 1 - y) * tw * 4;  // rows from the bottom
    for (int x = 0; x < tw; ++x) {
      unsigned a = src[x * 4 + 3];
      for (int c = 0; c < 3; ++c) dst[x * 4 + c] = static_cast<std::uint8_t>((src[x * 4 + c] * a + 127) / 255);
      dst[x * 4 + 3] = static_cast<std::uint8_t>(a);
    }
  }
  SDL_FreeSurface(rgba);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tw, th, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  GLuint program = glCreateProgram();
  glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertex));
  glAttachShader(program, Compile(GL_FRAGMENT_SHADER, kFragment));
  glBindAttribLocation(program, 0, "a_position");
  glBindAttribLocation(program, 1, "a_uv");
  glLinkProgram(program);
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
  // The design view, 10.8 x 19.2 units, onto clip space.
  glUniform2f(glGetUniformLocation(program, "u_scale"), 1.0f / 5.4f, 1.0f / 9.6f);

  GLuint vao = 0, vbo = 0, ibo = 0;
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  glGenBuffers(1, &vbo);
  glGenBuffers(1, &ibo);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(2 * sizeof(float)));
  std::vector<std::uint32_t> indices;
  for (int i = 0; i < count; ++i) {
    auto b = static_cast<std::uint32_t>(i * 4);
    for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(b + k);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);

  glViewport(0, 0, width, height);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  glClearColor(0.93f, 0.89f, 0.82f, 1);

  const float hw = static_cast<float>(tw) / pixelsPerUnit / 2, hh = static_cast<float>(th) / pixelsPerUnit / 2;
  std::vector<Vertex> vertices(static_cast<size_t>(count) * 4);
  std::vector<double> ms;
  constexpr int kWarmUp = 20;
  for (int f = 0; f < kWarmUp + frames; ++f) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
      float x = 0, y = 0;
      Place(i, &x, &y);
      Vertex* q = &vertices[static_cast<size_t>(i) * 4];
      q[0] = {x - hw, y - hh, 0, 0};
      q[1] = {x + hw, y - hh, 1, 0};
      q[2] = {x + hw, y + hh, 1, 1};
      q[3] = {x - hw, y + hh, 0, 1};
    }
    glClear(GL_COLOR_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glFinish();
    if (f >= kWarmUp)
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  std::printf("bare-sprites %d %.4f %.4f %.1f\n", count, ms[ms.size() / 2],
              ms[std::min(ms.size() - 1, ms.size() * 99 / 100)], static_cast<double>(u.ru_maxrss) / 1024.0);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
