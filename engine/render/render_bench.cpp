/*
 * Times drawing one frame at a time and reduces the samples to a median and a 99th percentile.
 * BenchBareQuads issues its own GL calls, while the other two share TimeDraws, which runs the
 * engine's RenderSystem. The two offscreen benches bind a target and put the previous framebuffer
 * back after a full run. Without a GL context each returns an empty result.
 */
#include "engine/render/render_bench.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace oj {

namespace {

// Takes the samples by value because it sorts them. With no samples the times stay 0.
DrawBench Summarise(std::vector<double> ms, int drawCalls) {
  DrawBench b;
  b.frames = static_cast<int>(ms.size());
  b.drawCalls = drawCalls;
  if (ms.empty()) return b;
  std::sort(ms.begin(), ms.end());
  // For an even count this is the upper of the two middle samples: index 2 of 4.
  b.medianMilliseconds = ms[ms.size() / 2];
  // With 200 frames this is index 198, the second slowest; with 100 or fewer it is the slowest.
  b.p99Milliseconds = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  return b;
}

using Clock = std::chrono::steady_clock;

}  // namespace

DrawBench BenchBareQuads(int frames, int width, int height) {
  if (!gpu::HasContext()) return {};
  RenderTexture target(width, height);
  // An atlas-sized texture, sampled as art is (mipmapped, premultiplied).
  auto texture = std::make_shared<Texture>(1024, 1024, Color{0.8f, 0.8f, 0.8f, 0.8f});
  texture->premultiplied = true;
  texture->mipmaps = true;
  auto shader = Shader::Default();
  // Read before Bind replaces it, so that the end of the function can restore it.
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  if (!target.Bind() || !shader->Program()) return {};

  // Geometry in clip space: the view is 10.8 x 19.2 units.
  DrawList list;
  list.SetState(texture.get(), nullptr);
  Rgba8 white{255, 255, 255, 255};
  auto quad = [&](float x0, float y0, float x1, float y1) {
    list.Quad({{x0, y0, 0}, {0, 0}, white}, {{x1, y0, 0}, {1, 0}, white}, {{x1, y1, 0}, {1, 1}, white},
              {{x0, y1, 0}, {0, 1}, white});
  };
  quad(-1, -1, 1, 1);
  // Clip space is 2 wide and 2 high, so one unit is 1/5.4 across and 1/9.6 up. A 1.5 unit square
  // becomes about 0.278 by 0.156.
  const float w = 1.5f / 5.4f, h = 1.5f / 9.6f;
  for (int i = 0; i < 60; ++i) {
    // Six columns by ten rows. The last quad, i = 59, starts at (0.6, 0.72) and ends near (0.878,
    // 0.876), still inside the view. The steps of 0.3 and 0.18 exceed the quad's size, so the
    // small quads overlap only the background.
    float x = -0.9f + static_cast<float>(i % 6) * 0.3f, y = -0.9f + static_cast<float>(i / 6) * 0.18f;
    quad(x, y, x + w, y + h);
  }
  GLuint vao = 0, vbo = 0, ibo = 0;
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  glGenBuffers(1, &ibo);
  // These bindings are made once; the uploads and the draw in the loop rely on them staying in
  // place.
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  constexpr GLsizei stride = sizeof(DrawVertex);
  glEnableVertexAttribArray(Shader::kPosition);
  glVertexAttribPointer(Shader::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(DrawVertex, position)));
  glEnableVertexAttribArray(Shader::kUv);
  glVertexAttribPointer(Shader::kUv, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(DrawVertex, uv)));
  glEnableVertexAttribArray(Shader::kColor);
  // GL_TRUE maps the colour bytes from 0..255 to 0..1 for the shader.
  glVertexAttribPointer(Shader::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(DrawVertex, color)));

  Mat4 identity(1);
  std::vector<double> ms;
  for (int f = 0; f < frames; ++f) {
    auto start = Clock::now();
    // State, uniforms and uploads are repeated inside the timed part, so their cost counts in each
    // frame although the geometry does not change.
    glViewport(0, 0, width, height);
    glClearColor(0.9f, 0.85f, 0.8f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_BLEND);
    // The source factor is one because the texture's colours are already multiplied by alpha;
    // GL_SRC_ALPHA would apply alpha twice and darken them.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(shader->Program());
    glUniformMatrix4fv(shader->Uniform("u_viewProjection"), 1, GL_FALSE, &identity[0][0]);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture->Prepare());
    shader->SetInt("_MainTex", 0);
    shader->SetFloat("u_mainTexPremultiplied", 1);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size() * sizeof(DrawVertex)),
                 list.vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices().size() * sizeof(std::uint32_t)),
                 list.indices().data(), GL_STREAM_DRAW);
    // The null pointer is an offset of 0 into the bound index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(list.indices().size()), GL_UNSIGNED_INT, nullptr);
    // Waits for the GPU to finish. Without it the clock would mostly measure the queueing of
    // commands.
    glFinish();
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  glBindVertexArray(0);
  glDeleteBuffers(1, &vbo);
  glDeleteBuffers(1, &ibo);
  glDeleteVertexArrays(1, &vao);
  // Done before target is destroyed on return, so later drawing goes where it went before.
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  return Summarise(std::move(ms), 1);
}

namespace {

DrawBench TimeDraws(RenderSystem& render, int frames, int width, int height) {
  std::vector<double> ms;
  int calls = 0;
  for (int f = 0; f < frames; ++f) {
    auto start = Clock::now();
    render.Draw(width, height);
    glFinish();
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    // Read after the clock stops, and overwritten each frame, so the result reports the last
    // frame's draw calls.
    calls = render.stats().drawCalls;
  }
  return Summarise(std::move(ms), calls);
}

}  // namespace

DrawBench BenchDraw(Engine& engine, int frames, int width, int height) {
  if (!gpu::HasContext()) return {};
  RenderSystem& render = engine.system<RenderSystem>();
  RenderTexture target(width, height);
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  if (!target.Bind()) return {};
  DrawBench b = TimeDraws(render, frames, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  return b;
}

// Binds no target of its own: the frames go to whichever framebuffer is bound, so the window's
// must be bound before the call. Buffers are not swapped here.
DrawBench BenchDrawToWindow(Engine& engine, int frames, int width, int height) {
  if (!gpu::HasContext()) return {};
  return TimeDraws(engine.system<RenderSystem>(), frames, width, height);
}

}  // namespace oj
