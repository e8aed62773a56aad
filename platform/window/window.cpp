/*
 * Wraps one SDL window and its OpenGL ES context behind the Window interface. OpenWindow starts
 * SDL video, sets the GL attributes, creates the window and then the context, checks the stencil,
 * and hands everything to an SdlWindow that releases it on destruction. Each frame PollEvents
 * drains SDL's queue through Translate, which turns an SDL event into at most one Event in
 * drawable pixels. The cached logical and drawable sizes drive that conversion, so they are read
 * again whenever the size changes.
 */
#include "platform/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace oj::platform {

namespace {

// Key names as the game writes them: "Escape", "Space", "A", "F1" ...
std::string KeyName(SDL_Keycode key) {
  // The text is copied at once because SDL may reuse the buffer behind the pointer on a later
  // call. A key SDL has no name for gives an empty string.
  const char* name = SDL_GetKeyName(key);
  return name ? std::string(name) : std::string();
}

class SdlWindow final : public Window {
 public:
  // Takes over the window, the context and the video subsystem reference that OpenWindow acquired.
  SdlWindow(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) { UpdateSizes(); }

  // Releases in reverse order of creation: the context needs its window, and both need the video
  // subsystem. SDL counts subsystem users, so this gives back just the one reference taken in
  // OpenWindow.
  ~SdlWindow() override {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  int width() const override { return drawW_; }
  int height() const override { return drawH_; }
  // A 540-unit window with a 1080-pixel drawable gives 2.0. A zero logical width falls back to 1
  // instead of dividing by zero.
  float pixelDensity() const override { return logicalW_ > 0 ? static_cast<float>(drawW_) / logicalW_ : 1.0f; }
  void MakeCurrent() override { SDL_GL_MakeCurrent(window_, context_); }
  void Present() override { SDL_GL_SwapWindow(window_); }

  // Sizes are logical units and are raised to at least 1. The cache is refreshed here so that
  // width() and height() need not wait for the size event to be polled.
  void SetSize(int width, int height) override {
    SDL_SetWindowSize(window_, std::max(1, width), std::max(1, height));
    UpdateSizes();
  }

  void PollEvents(EventList& out) override {
    // SDL_PollEvent also pumps the system's event queue, so this belongs on the thread that
    // initialised video.
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e, out);
  }

 private:
  void UpdateSizes() {
    SDL_GetWindowSize(window_, &logicalW_, &logicalH_);
    SDL_GL_GetDrawableSize(window_, &drawW_, &drawH_);
    if (drawW_ <= 0 || drawH_ <= 0) {  // some drivers report nothing before the first frame
      drawW_ = logicalW_;
      drawH_ = logicalH_;
    }
  }

  // Mouse coordinates come in logical units; the game works in drawable pixels.
  float ToPixelsX(float logical) const { return logical * pixelDensity(); }
  // Uses the vertical ratio rather than pixelDensity(), which is horizontal; the two can differ
  // slightly when sizes are rounded.
  float ToPixelsY(float logical) const {
    float d = logicalH_ > 0 ? static_cast<float>(drawH_) / logicalH_ : 1.0f;
    return logical * d;
  }

  // A `return` drops the event, while a `break` leads to the push at the end. A new case must
  // therefore set `kind` before it breaks.
  void Translate(const SDL_Event& e, EventList& out) {
    Event ev{};
    switch (e.type) {
      case SDL_QUIT:
        ev.kind = EventKind::Quit;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) return;  // already reported as a finger
        if (e.button.button != SDL_BUTTON_LEFT) return;
        ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? EventKind::PointerDown : EventKind::PointerUp;
        ev.x = ToPixelsX(static_cast<float>(e.button.x));
        ev.y = ToPixelsY(static_cast<float>(e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        ev.kind = EventKind::PointerMove;
        ev.x = ToPixelsX(static_cast<float>(e.motion.x));
        ev.y = ToPixelsY(static_cast<float>(e.motion.y));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION:
        ev.kind = e.type == SDL_FINGERDOWN ? EventKind::PointerDown
                  : e.type == SDL_FINGERUP ? EventKind::PointerUp
                                           : EventKind::PointerMove;
        // Adding 1 keeps fingers clear of pointer 0, the mouse. The second argument frees the
        // finger's slot once its lift has been numbered.
        ev.pointer = 1 + FingerIndex(e.tfinger.fingerId, e.type == SDL_FINGERUP);
        // Finger positions are normalised to the window.
        ev.x = e.tfinger.x * static_cast<float>(drawW_);
        ev.y = e.tfinger.y * static_cast<float>(drawH_);
        break;
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
        ev.kind = EventKind::Wheel;
        // With reversed ("natural") scrolling SDL delivers negated steps; undoing that keeps dy >
        // 0 meaning up on every setup.
        float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        ev.dx = flip * static_cast<float>(e.wheel.x);
        ev.dy = flip * static_cast<float>(e.wheel.y);
        // The position is where the cursor is when the event is translated, in logical units like
        // the other mouse coordinates.
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        ev.x = ToPixelsX(static_cast<float>(mx));
        ev.y = ToPixelsY(static_cast<float>(my));
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Auto-repeat is dropped, so a held key gives one KeyDown and later one KeyUp.
        if (e.key.repeat) return;
        ev.kind = e.type == SDL_KEYDOWN ? EventKind::KeyDown : EventKind::KeyUp;
        ev.key = KeyName(e.key.keysym.sym);
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_LOST:
            ev.kind = EventKind::FocusLost;
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            ev.kind = EventKind::FocusGained;
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            ev.kind = EventKind::Minimised;
            break;
          case SDL_WINDOWEVENT_RESTORED:
            ev.kind = EventKind::Restored;
            break;
          // SDL sends this for resizes by the user and by SetSize alike. The cache must be
          // refreshed before the drawable size is copied into the record.
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateSizes();
            ev.kind = EventKind::Resized;
            ev.width = drawW_;
            ev.height = drawH_;
            break;
          default:
            return;
        }
        break;
      default:
        return;
    }
    out.push_back(std::move(ev));
  }

  // Fingers get small stable indices (0, 1, ...) for as long as they touch.
  int FingerIndex(SDL_FingerID id, bool lifting) {
    // Example: A and B touch and get 0 and 1. A lifts, its slot is freed, and a new finger C takes
    // 0 while B keeps 1.
    auto it = std::find(fingers_.begin(), fingers_.end(), id);
    int index;
    if (it != fingers_.end()) {
      index = static_cast<int>(it - fingers_.begin());
    } else {
      auto free = std::find(fingers_.begin(), fingers_.end(), kNoFinger);
      if (free == fingers_.end()) {
        fingers_.push_back(id);
        index = static_cast<int>(fingers_.size()) - 1;
      } else {
        *free = id;
        index = static_cast<int>(free - fingers_.begin());
      }
    }
    // The slot is marked free instead of erased, since erasing would shift the indices of fingers
    // still down. `index` is already fixed, so the lift itself still carries the right number.
    if (lifting) fingers_[static_cast<size_t>(index)] = kNoFinger;
    return index;
  }

  static constexpr SDL_FingerID kNoFinger = -1;

  SDL_Window* window_;
  SDL_GLContext context_;
  // Written only by UpdateSizes, so both pairs come from the same moment.
  int logicalW_ = 0, logicalH_ = 0;
  int drawW_ = 0, drawH_ = 0;
  std::vector<SDL_FingerID> fingers_;
};

}  // namespace

std::unique_ptr<Window> OpenWindow(const WindowOptions& options, std::string* error) {
  // Reports the error but releases nothing; each caller below cleans up first.
  auto fail = [&](const std::string& what) {
    if (error) *error = what;
    return std::unique_ptr<Window>();
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("no display: ") + SDL_GetError());

  // SDL reads these attributes while creating the window and context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        std::max(1, options.width), std::max(1, options.height), flags);
  if (!window) {
    // The message is saved before the clean-up, because further SDL calls can overwrite it.
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return fail("cannot open the window: " + why);
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return fail("no OpenGL ES 3.0 with a stencil buffer: " + why);
  }
  // The attribute set above was a request; this asks what the context, current since its creation,
  // really has.
  int stencil = 0;
  SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
  if (stencil < 8) {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return fail("no OpenGL ES 3.0 with an 8-bit stencil buffer (got " + std::to_string(stencil) + " bits)");
  }
  // The swap interval belongs to the current context, so this comes before the vsync calls.
  SDL_GL_MakeCurrent(window, context);
  // Adaptive vsync first; plain vsync when the driver has no adaptive mode.
  if (options.vsync) {
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  } else {
    SDL_GL_SetSwapInterval(0);
  }
  return std::make_unique<SdlWindow>(window, context);
}

}  // namespace oj::platform
