/*
 * Draws the cameras of one engine and then its overlays, and works out when a redraw is due. For
 * each camera, DrawCamera culls and sorts the renderers, fills list_, clears the target and hands
 * the list to Submit, which uploads it and issues the draw calls. Overlays take the same last step
 * with their own list and clip rectangles. Registration holds raw pointers, so an object must be
 * removed before it is destroyed. Submit uses gpu_ unchecked, so EnsureGpu has to succeed first.
 * OnEndOfFrame compares signatures to notice fields that were written directly.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/debug_gui/debug_gui.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_pass.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/texture.h"

namespace oj {

// The vertex array and buffers that every Submit shares. Their names mean something only in the
// context generation that made them, so the destructor deletes nothing once the generation has
// moved: the same numbers could belong to other objects by then.
struct RenderSystem::Gpu {
  std::uint64_t generation = 0;
  GLuint vao = 0, vbo = 0, ibo = 0;
  ~Gpu() {
    if (generation != gpu::Generation()) return;
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    glDeleteVertexArrays(1, &vao);
  }
};

RenderSystem::RenderSystem(Engine& engine) : engine_(engine) {}
RenderSystem::~RenderSystem() = default;

void RenderSystem::Add(Renderer* r) {
  // The search makes a repeated Add harmless; a pointer listed twice would be drawn twice.
  if (std::find(renderers_.begin(), renderers_.end(), r) == renderers_.end()) renderers_.push_back(r);
}

void RenderSystem::Remove(Renderer* r) {
  std::erase(renderers_, r);
  // The map is keyed by address, so a later object at the same address would otherwise be compared
  // with this one's old value.
  signatures_.erase(r);
}

void RenderSystem::AddMask(SpriteMask* m) {
  if (std::find(masks_.begin(), masks_.end(), m) == masks_.end()) masks_.push_back(m);
}

void RenderSystem::RemoveMask(SpriteMask* m) {
  std::erase(masks_, m);
  signatures_.erase(m);
}

void RenderSystem::AddOverlay(ScreenOverlay* o) {
  if (std::find(overlays_.begin(), overlays_.end(), o) == overlays_.end()) overlays_.push_back(o);
}

void RenderSystem::RemoveOverlay(ScreenOverlay* o) { std::erase(overlays_, o); }

std::vector<Renderer*> RenderSystem::DrawOrder() const {
  std::vector<Renderer*> order = renderers_;
  std::sort(order.begin(), order.end(), [](Renderer* a, Renderer* b) { return DrawnBefore(*a, *b); });
  return order;
}

// Compares renderers, masks and this engine's cameras with the signatures stored before, and marks
// at most one visual change per call. An object met for the first time is only recorded:
// try_emplace inserts it and there is nothing to compare yet.
void RenderSystem::OnEndOfFrame() {
  bool changed = false;
  for (Renderer* r : renderers_) {
    std::uint64_t s = r->VisualSignature();
    auto [it, added] = signatures_.try_emplace(r, s);
    if (!added && it->second != s) {
      it->second = s;
      changed = true;
    }
  }
  for (SpriteMask* m : masks_) {
    std::uint64_t s = m->VisualSignature();
    auto [it, added] = signatures_.try_emplace(m, s);
    if (!added && it->second != s) {
      it->second = s;
      changed = true;
    }
  }
  for (Camera* c : Camera::AllByDepth()) {
    if (&c->engine() != &engine_) continue;
    Color bg = c->backgroundColor;
    // Scaled floats are truncated into one value. Size 5 gives 20480 and so does 5.0001, so a step
    // below 1/4096 can go unnoticed. The channel weights tell channels apart: a red of 1 adds
    // 65536, a green of 1 adds 196608.
    std::uint64_t s = static_cast<std::uint64_t>(c->orthographicSize * 4096.0f) ^
                      (static_cast<std::uint64_t>((bg.r + bg.g * 3 + bg.b * 7 + bg.a * 11) * 65536.0f) << 20) ^
                      (static_cast<std::uint64_t>(c->depth) << 50) ^ static_cast<std::uint64_t>(c->cullingMask);
    auto [it, added] = signatures_.try_emplace(c, s);
    if (!added && it->second != s) {
      it->second = s;
      changed = true;
    }
  }
  if (changed) engine_.MarkVisualChange();
}

// Creates the buffers on first use and again after the context generation changes. Without a
// context it returns false, and logs that only once because it may be asked every frame.
bool RenderSystem::EnsureGpu() {
  if (!gpu::HasContext()) {
    if (!warnedNoContext_) LogError("drawing needs a GL context: open the window first");
    warnedNoContext_ = true;
    return false;
  }
  if (gpu_ && gpu_->generation == gpu::Generation()) return true;
  // Assigning the new object destroys the old one, whose generation no longer matches, so its
  // stale names are dropped without GL calls.
  gpu_ = std::make_unique<Gpu>();
  gpu_->generation = gpu::Generation();
  glGenVertexArrays(1, &gpu_->vao);
  glGenBuffers(1, &gpu_->vbo);
  glGenBuffers(1, &gpu_->ibo);
  glBindVertexArray(gpu_->vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu_->vbo);
  // The element buffer binding is stored in the vertex array, so the array must be bound first.
  // The attribute pointers below likewise capture the buffer bound to GL_ARRAY_BUFFER when they
  // are set.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu_->ibo);
  constexpr GLsizei stride = sizeof(DrawVertex);
  glEnableVertexAttribArray(Shader::kPosition);
  glVertexAttribPointer(Shader::kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(DrawVertex, position)));
  glEnableVertexAttribArray(Shader::kUv);
  glVertexAttribPointer(Shader::kUv, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(DrawVertex, uv)));
  glEnableVertexAttribArray(Shader::kColor);
  // Normalised bytes: the shader sees 255 as 1.0 and 128 as about 0.502.
  glVertexAttribPointer(Shader::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(DrawVertex, color)));
  glBindVertexArray(0);
  return true;
}

bool RenderSystem::DrawIfChanged(int width, int height) {
  if (drawnVersion_ == engine_.visualVersion()) return false;
  Draw(width, height);
  return true;
}

void RenderSystem::Draw(int width, int height) {
  auto start = std::chrono::steady_clock::now();
  // Taken before drawing, so a change marked while the frame is being drawn leaves the versions
  // different and the next DrawIfChanged draws again.
  drawnVersion_ = engine_.visualVersion();
  stats_ = {};
  if (!EnsureGpu()) return;
  GLint screen = 0;
  // Whatever is bound on entry counts as the screen. It is remembered because cameras with a
  // target texture rebind the framebuffer; Capture relies on this to redirect the whole frame into
  // its own target.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
  std::vector<Camera*> cameras;
  for (Camera* c : Camera::AllByDepth())
    if (&c->engine() == &engine_) cameras.push_back(c);
  if (cameras.empty()) {  // nothing looks: show the bars' colour rather than old pixels
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  for (Camera* c : cameras) {
    if (auto& target = c->targetTexture()) {
      if (!target->Bind()) continue;
      DrawCamera(*c, target->width(), target->height());
    } else {
      glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
      DrawCamera(*c, width, height);
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
  if (!drawOverlays_) {
    stats_.cpuMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return;
  }
  DrawOverlays(width, height);
  // The developer windows go over everything else, the UI canvases included.
  if (auto* gui = engine_.findSystem<DebugGui>()) gui->Render(width, height);
  stats_.cpuMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Binds an offscreen target and runs an ordinary Draw into it, so stats() afterwards describes the
// captured frame. Gives an empty picture when there is no context.
Picture RenderSystem::Capture(int width, int height, bool overlays) {
  if (!EnsureGpu()) return {};
  RenderTexture target(width, height);
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  if (!target.Bind()) return {};
  // A picture is not the window: what the window shows stays due for a redraw.
  std::uint64_t drawn = drawnVersion_;
  // Draw reads this flag, so it is set just around the call and put back to true at once; left
  // false, later window frames would lose their overlays and developer windows.
  drawOverlays_ = overlays;
  Draw(width, height);
  drawOverlays_ = true;
  drawnVersion_ = drawn;
  Picture image = target.ReadPixels();
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  return image;
}

// Builds the complete draw list before touching the target, because only then is it known whether
// the stencil has to be cleared.
void RenderSystem::DrawCamera(Camera& camera, int width, int height) {
  ++stats_.cameras;
  // The camera is given the target's size before its viewport, extents and projection are read,
  // since cameras with and without a target texture draw at different sizes.
  camera.SetScreen(width, height);
  ViewportRect v = camera.Viewport();
  // GL counts rows from the bottom.
  int vx = static_cast<int>(v.x), vw = static_cast<int>(v.width), vh = static_cast<int>(v.height);
  // The viewport counts from the top. With height 1080, v.y 60 and vh 900, the bottom edge lies
  // 120 rows up: 1080 - 60 - 900.
  int vy = height - static_cast<int>(v.y) - vh;

  // What the camera sees, back to front.
  Vec2 half = camera.HalfExtents();
  Bounds view{Vec2(camera.transform().position()), half};
  std::vector<Renderer*> visible;
  visible.reserve(renderers_.size());
  // Culling is by layer first and then by box overlap, so bounds() must cover all that the
  // renderer draws, or it vanishes at the edge of the view.
  for (Renderer* r : renderers_)
    if (camera.Draws(r->gameObject().layer) && view.Intersects(r->bounds())) visible.push_back(r);
  std::sort(visible.begin(), visible.end(), [](Renderer* a, Renderer* b) { return DrawnBefore(*a, *b); });
  stats_.renderers += static_cast<int>(visible.size());

  list_.Clear();
  // The stencil takes part only when a mask draws or a renderer asks about masks; otherwise it
  // is neither cleared nor tested.
  bool stencil = false;
  // Masks without a range act on everything: they go in first. Ranged ones enter before the
  // first renderer past their back and leave before the first one past their front.
  std::vector<SpriteMask*> ranged;
  for (SpriteMask* m : masks_) {
    if (!camera.Draws(m->gameObject().layer)) continue;
    stencil = true;
    if (m->isCustomRangeActive) {
      ranged.push_back(m);
    } else {
      m->Draw(list_, StencilMode::AddMask);
    }
  }
  std::vector<int> phase(ranged.size(), 0);  // 0 waiting, 1 in the stencil, 2 done
  for (Renderer* r : visible) {
    std::int64_t key = SortKey(r->sortingLayerIndex(), r->sortingOrder);
    // Walks the sorted renderers and opens and closes ranged masks between them. Removal comes
    // first, so a mask that ended is out of the stencil before another enters for the same
    // renderer. A mask whose range holds no visible renderer stays in phase 0 and draws nothing;
    // one still in phase 1 at the end is left for the next stencil clear.
    for (size_t i = 0; i < ranged.size(); ++i)
      if (phase[i] == 1 && key > ranged[i]->frontKey()) {
        ranged[i]->Draw(list_, StencilMode::RemoveMask);
        phase[i] = 2;
      }
    for (size_t i = 0; i < ranged.size(); ++i)
      if (phase[i] == 0 && ranged[i]->Affects(key)) {
        ranged[i]->Draw(list_, StencilMode::AddMask);
        phase[i] = 1;
      }
    StencilMode mode = r->maskInteraction == SpriteMaskInteraction::VisibleInsideMask    ? StencilMode::InsideMask
                       : r->maskInteraction == SpriteMaskInteraction::VisibleOutsideMask ? StencilMode::OutsideMask
                                                                                         : StencilMode::None;
    stencil = stencil || mode != StencilMode::None;
    // Set after the masks have been added, since they draw into the same list, and before the
    // renderer appends its triangles, so that these carry its own mode.
    list_.SetStencil(mode);
    r->Draw(list_);
  }

  // One clear where the view fills the target; bars and then the view's background where it
  // does not. The scissor that keeps drawing off the bars is set only when there are bars:
  // software GL pays for a scissor test on every pixel.
  const bool whole = vx <= 0 && vy <= 0 && vx + vw >= width && vy + vh >= height;
  const GLbitfield stencilBit = stencil ? GL_STENCIL_BUFFER_BIT : 0;
  if (stencil) glClearStencil(0);
  if (camera.clearFlags == CameraClearFlags::SolidColor) {
    Color bg = camera.backgroundColor;
    glDisable(GL_SCISSOR_TEST);
    if (whole) {
      // The framebuffer holds premultiplied colour, so the background is multiplied by its alpha:
      // red 1 at alpha 0.5 is stored as 0.5.
      glClearColor(bg.r * bg.a, bg.g * bg.a, bg.b * bg.a, bg.a);
      glClear(GL_COLOR_BUFFER_BIT | stencilBit);
    } else {
      // The bars are cleared over the full target with the scissor off; the background then
      // overwrites only the view's rectangle. Clears obey the scissor and not the viewport, hence
      // glScissor.
      glViewport(0, 0, width, height);
      Color bar = camera.barColor;
      glClearColor(bar.r, bar.g, bar.b, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      glEnable(GL_SCISSOR_TEST);
      glScissor(vx, vy, vw, vh);
      glClearColor(bg.r * bg.a, bg.g * bg.a, bg.b * bg.a, bg.a);
      glClear(GL_COLOR_BUFFER_BIT | stencilBit);
    }
  } else if (!whole) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(vx, vy, vw, vh);
    if (stencil) glClear(GL_STENCIL_BUFFER_BIT);
  } else {
    glDisable(GL_SCISSOR_TEST);
    if (stencil) glClear(GL_STENCIL_BUFFER_BIT);
  }
  glViewport(vx, vy, vw, vh);

  ViewportRect vr = camera.Viewport();
  // Keeps the fractions that vx, vy, vw and vh cut off, for shaders that receive the viewport.
  Vec4 viewport{vr.x, static_cast<float>(height) - vr.y - vr.height, vr.width, vr.height};
  Submit(list_, camera.ViewProjection(), viewport, nullptr, height);
  glDisable(GL_SCISSOR_TEST);
}

// Draws overlays in rising overlayOrder; the stable sort leaves equal ones in the order they were
// added. The loop runs over a copy, so a change to overlays_ during DrawOverlay does not disturb
// the iteration.
void RenderSystem::DrawOverlays(int width, int height) {
  if (overlays_.empty()) return;
  std::vector<ScreenOverlay*> order = overlays_;
  std::stable_sort(order.begin(), order.end(),
                   [](ScreenOverlay* a, ScreenOverlay* b) { return a->overlayOrder() < b->overlayOrder(); });
  // Screen pixels, origin top left, onto the whole framebuffer.
  const Mat4 vp = glm::ortho(0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f, -1.0f, 1.0f);
  const Vec4 viewport{0, 0, static_cast<float>(width), static_cast<float>(height)};
  for (ScreenOverlay* o : order) {
    ScreenPass pass(width, height);
    o->DrawOverlay(pass);
    if (pass.empty()) continue;
    glViewport(0, 0, width, height);
    // Submit may leave the scissor on for its last clip, and it takes for granted that the scissor
    // starts off when clips are given.
    glDisable(GL_SCISSOR_TEST);
    Submit(pass.list(), vp, viewport, &pass.clips(), height);
  }
  glDisable(GL_SCISSOR_TEST);
}

namespace {

// The GL state a pass has set, so that each draw changes only what differs from the one
// before. Uploads, render targets and the developer windows touch GL between passes, so every
// pass starts knowing nothing.
struct PassState {
  static constexpr GLuint kUnknown = ~0u;
  GLuint program = kUnknown;
  GLuint unit0 = kUnknown;  // the texture bound on unit 0
  int stencilTest = -1;     // -1 unknown, else 0 or 1
  int colorWrites = -1;
  StencilMode stencil = StencilMode::None;
  bool stencilKnown = false;

  void StencilTest(bool on) {
    if (stencilTest == static_cast<int>(on)) return;
    stencilTest = on;
    if (on) {
      glEnable(GL_STENCIL_TEST);
    } else {
      glDisable(GL_STENCIL_TEST);
    }
  }
  void ColorWrites(bool on) {
    if (colorWrites == static_cast<int>(on)) return;
    colorWrites = on;
    const GLboolean b = on ? GL_TRUE : GL_FALSE;
    glColorMask(b, b, b, b);
  }
  // None only switches the test off and keeps the remembered function and operation. Going
  // InsideMask, None, InsideMask therefore costs one glEnable the second time.
  void Stencil(StencilMode mode) {
    StencilTest(mode != StencilMode::None);
    if (mode == StencilMode::None || (stencilKnown && mode == stencil)) return;
    stencilKnown = true;
    stencil = mode;
    switch (mode) {
      case StencilMode::InsideMask:  // 1 <= stencil: at least one mask covers the pixel
        glStencilFunc(GL_LEQUAL, 1, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        break;
      case StencilMode::OutsideMask:  // 1 > stencil: no mask covers it
        glStencilFunc(GL_GREATER, 1, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        break;
      case StencilMode::AddMask:
      case StencilMode::RemoveMask:
        glStencilFunc(GL_ALWAYS, 0, 0xff);
        // The stencil counts the masks over a pixel. Where two overlap it holds 2; removing one
        // leaves 1, so InsideMask still passes there.
        glStencilOp(GL_KEEP, GL_KEEP, mode == StencilMode::AddMask ? GL_INCR : GL_DECR);
        break;
      case StencilMode::None:
        break;
    }
  }
};

}  // namespace

// Uploads one list and draws its commands in order. With null clips the caller's scissor stays in
// force, as DrawCamera needs for its bars. The framebuffer and the GL viewport must be set
// beforehand, because `viewport` only feeds shader uniforms.
void RenderSystem::Submit(const DrawList& list, const Mat4& vp, Vec4 viewport, const std::vector<ViewportRect>* clips,
                          int height) {
  if (list.commands().empty()) return;
  glBindVertexArray(gpu_->vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu_->vbo);
  // The whole buffer is specified anew for each list, so nothing from the previous Submit is kept.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size() * sizeof(DrawVertex)),
               list.vertices().data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu_->ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices().size() * sizeof(std::uint32_t)),
               list.indices().data(), GL_STREAM_DRAW);
  stats_.vertices += static_cast<int>(list.vertices().size());

  glEnable(GL_BLEND);
  // Source colours are expected to be premultiplied, which is why straight textures need the
  // shader variant chosen below.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0);

  PassState gl;
  int clip = -1;
  std::shared_ptr<Shader> stencilShader = Shader::Find("stencil");
  Shader* sprite = Shader::Default().get();
  for (const DrawCommand& cmd : list.commands()) {
    if (cmd.indexCount == 0) continue;
    const DrawState& st = cmd.state;
    // The clip starts at -1, meaning no scissor, so leading commands without a clip cause no GL
    // call.
    if (clips && st.clip != clip) {
      clip = st.clip;
      if (clip < 0 || static_cast<size_t>(clip) >= clips->size()) {
        glDisable(GL_SCISSOR_TEST);
      } else {
        // GL counts rows from the bottom; a clip that covers no pixel draws nothing.
        const ViewportRect& r = (*clips)[static_cast<size_t>(clip)];
        // Edges are rounded outwards so that partly covered pixels stay in. With x 10.4 and width
        // 5.2 the scissor runs from 10 to 16. The size is held at 0 or above because glScissor
        // rejects a negative one and would keep the previous rectangle.
        int x0 = static_cast<int>(std::floor(r.x)), x1 = static_cast<int>(std::ceil(r.x + r.width));
        int y0 = static_cast<int>(std::floor(r.y)), y1 = static_cast<int>(std::ceil(r.y + r.height));
        glEnable(GL_SCISSOR_TEST);
        glScissor(x0, height - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
      }
    }
    // Unit 0 holds _MainTex: the material's when it sets one, else the renderer's.
    Texture* main = st.texture;
    if (st.material)
      if (auto t = st.material->GetTexture("_MainTex")) main = t.get();
    if (!main) main = Texture::White().get();
    bool writesMask = st.stencil == StencilMode::AddMask || st.stencil == StencilMode::RemoveMask;
    // Mask writes override the material's shader but still sample its _MainTex. A material that
    // uses the default shader compares equal to `sprite`, so it takes the variants below too.
    Shader* shader = writesMask ? stencilShader.get() : st.material ? st.material->shader().get() : sprite;
    // The sprite shader only samples and tints premultiplied art. Untinted art takes its variant
    // that only samples; straight pixels (written by the game) the one that multiplies them first.
    if (shader == sprite && !main->premultiplied) {
      shader = Shader::DefaultStraight().get();
    } else if (shader == sprite && !cmd.tinted) {
      shader = Shader::DefaultPlain().get();
    }
    GLuint program = shader->Program();
    // A shader without a usable program skips its command, which then does not count as a draw
    // call.
    if (!program) continue;
    if (program != gl.program) {
      glUseProgram(program);
      gl.program = program;
      // Uniforms belong to the program, so the pass values are set again on each switch, even back
      // to a program used earlier in the pass.
      shader->SetPassUniforms(vp, viewport);
    }
    // Preparing may upload, which binds the texture on the active unit (0 here).
    GLuint name = main->Prepare();
    if (name != gl.unit0) {
      glBindTexture(GL_TEXTURE_2D, name);
      gl.unit0 = name;
    }
    shader->SetInt("_MainTex", 0);
    // Set for each draw, since the texture can change while the program stays the same.
    shader->SetFloat("u_mainTexPremultiplied", main->premultiplied ? 1.0f : 0.0f);
    if (writesMask) shader->SetFloat("_Cutoff", st.alphaCutoff);
    if (st.material && !writesMask) {
      for (auto& [uniform, value] : st.material->floats()) shader->SetFloat(uniform, value);
      for (auto& [uniform, c] : st.material->colors()) glUniform4f(shader->Uniform(uniform), c.r, c.g, c.b, c.a);
      int unit = 1;
      for (auto& [uniform, t] : st.material->textures()) {
        if (uniform == "_MainTex" || !t) continue;
        // The unit is made active before Prepare, so that a bind done by an upload lands here and
        // not on unit 0. Two extra textures take units 1 and 2.
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, t->Prepare());
        shader->SetInt(uniform, unit);
        ++unit;
      }
      // The next command's main texture is prepared and bound on the active unit, which has to be
      // 0 again.
      if (unit > 1) glActiveTexture(GL_TEXTURE0);
    }
    gl.Stencil(st.stencil);
    gl.ColorWrites(!writesMask);
    // The offset is in bytes: firstIndex 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(cmd.firstIndex) * sizeof(std::uint32_t)));
    ++stats_.drawCalls;
  }
  // The colour mask also governs glClear; left off after a mask, it would stop the next camera's
  // background from being written.
  gl.ColorWrites(true);
  // Also true for -1, when no command got as far as setting the state, so the test is off after a
  // pass in either case.
  if (gl.stencilTest != 0) {
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glDisable(GL_STENCIL_TEST);
  }
  glBindVertexArray(0);
}

}  // namespace oj
