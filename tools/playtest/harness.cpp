/*
 * Runs the real game in a hidden window and turns what it draws into boxes a player can aim at.
 * The constructor opens the save folder, the window and the engine, then loads a scene; after
 * that, time moves on with Frame. Drawn and SetPointer are the two halves of a press: one gives a
 * world box for a path, the other turns a world point back into pixels. Both convert through the
 * main camera, or through the fitted design view when there is none, so the two must stay inverse
 * to each other.
 */
#include "tools/playtest/harness.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include <stdexcept>

#include "app/host.h"
#include "app/placeholder_ad_card.h"
#include "engine/content/scenes.h"
#include "engine/core/asset.h"
#include "engine/core/prefs.h"
#include "engine/debug_gui/debug_gui.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "platform/services/sdks.h"

namespace oj::playtest {

namespace {

std::filesystem::path MakeDataFolder() {
  // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
  // pointer to a literal.
  char tmpl[] = "/tmp/oj-playtest-XXXXXX";
  char* dir = ::mkdtemp(tmpl);
  if (!dir) throw std::runtime_error("cannot make a data folder in /tmp");
  return dir;
}

// The union of what the object and its children draw, when any of it shows.
std::optional<Bounds> DrawnBounds(GameObject& o) {
  std::optional<Bounds> out;
  for (Renderer* r : o.GetComponentsInChildren<Renderer>()) {
    if (!r->enabled() || !r->isActiveAndEnabled()) continue;
    // Only sprite renderers are tested for a missing sprite or near-zero alpha; other renderers
    // count by their bounds alone.
    if (auto* s = dynamic_cast<SpriteRenderer*>(r); s && (!s->sprite || s->color.a <= 0.01f)) continue;
    Bounds b = r->bounds();
    // Skipped only when flat both ways; a thin line with one extent above zero still counts.
    if (b.extents.x <= 0 && b.extents.y <= 0) continue;
    if (!out) {
      out = b;
    } else {
      out->Encapsulate(b.min());
      out->Encapsulate(b.max());
    }
  }
  return out;
}

// A screen rectangle (pixels, origin top left) as a box in the world, through the main camera.
// Without a camera (the home screen puts the level, camera and all, to sleep behind it), screen
// pixels stand for the design view fitted to the window, as a level camera would show it.
float DesignPixelsPerUnit(Vec2 screen) {
  // The smaller ratio wins, so the whole design view fits and the spare room lies along the other
  // axis.
  return std::min(screen.x / (2 * Camera::kDesignHalfWidth), screen.y / (2 * Camera::kDesignHalfHeight));
}
// Pixels count down from the top left, world units up from the centre. On a 1000x2000 screen at
// 100 pixels per unit, pixel (600, 900) becomes (1, 1), and DesignToScreen takes it back.
Vec2 ScreenToDesign(Vec2 px, Vec2 screen) {
  float s = DesignPixelsPerUnit(screen);
  return {(px.x - screen.x / 2) / s, (screen.y / 2 - px.y) / s};
}
Vec2 DesignToScreen(Vec2 world, Vec2 screen) {
  float s = DesignPixelsPerUnit(screen);
  return {screen.x / 2 + world.x * s, screen.y / 2 - world.y * s};
}

Box ScreenBox(Vec2 a, Vec2 b, Vec2 screen) {
  Camera* c = Camera::Main();
  Vec3 p = c ? c->ScreenToWorldPoint(a) : Vec3(ScreenToDesign(a, screen), 0);
  Vec3 q = c ? c->ScreenToWorldPoint(b) : Vec3(ScreenToDesign(b, screen), 0);
  // The vertical flip swaps top and bottom, so the corners are sorted again to keep min below max.
  return {{std::min(p.x, q.x), std::min(p.y, q.y)}, {std::max(p.x, q.x), std::max(p.y, q.y)}};
}

// What a UI object draws, when any of it shows: its rectangle on screen.
std::optional<Box> UiBounds(GameObject& o, Vec2 screen) {
  auto* rect = o.GetComponent<RectTransform>();
  if (!rect) return std::nullopt;
  bool shown = false;
  for (Graphic* g : o.GetComponentsInChildren<Graphic>())
    shown = shown || (g->isActiveAndEnabled() && g->color.a > 0.01f);
  if (!shown) return std::nullopt;
  UiRect w = rect->WorldBounds();
  // WorldBounds counts up from the bottom, ScreenBox down from the top: on a screen 1000 high, a
  // rectangle from 100 to 300 becomes 700 to 900.
  return ScreenBox({w.min.x, screen.y - w.max().y}, {w.max().x, screen.y - w.min.y}, screen);
}

bool IsLevelScene(const std::string& name) { return name.rfind("Level", 0) == 0 || name.rfind("SPCLV", 0) == 0; }

}  // namespace

Harness::Harness(const Options& options, const std::string& scene, Start start, std::filesystem::path dataFolder)
    : options_(options), scene_(scene) {
  // Must be read before the move below, which may leave the parameter empty; it also decides
  // whether the destructor deletes the folder.
  ownsData_ = dataFolder.empty();
  data_ = ownsData_ ? MakeDataFolder() : std::move(dataFolder);
  const std::string servicesFolder = OpenSaveFolder(data_.string());
  platform::WindowOptions w;
  w.width = options.width;
  w.height = options.height;
  w.visible = false;
  w.vsync = false;
  std::string error;
  window_ = platform::OpenWindow(w, &error);
  if (!window_) throw std::runtime_error("cannot open an offscreen window: " + error);
  engine_ = std::make_unique<Engine>(EngineOptions{options.seed ? options.seed : 1});
  PrepareEngine(*engine_, *window_, servicesFolder);
  std::string first = scene;
  if (start == Start::ThroughTheGame && Scenes::Exists(kFirstScene)) {
    // The game reopens the level recorded as chosen; the first level is open on any install.
    int n = 0;
    bool special = scene.rfind("SPCLV", 0) == 0;
    // Both level prefixes are five characters long, so the number starts at offset 5. "Level12"
    // stores ChooseLevel 11 and sets "Level11" to 1; "SPCLV3" stores 10002. A name with no
    // positive number there leaves the prefs alone, but the first scene still opens.
    if (std::sscanf(scene.c_str() + 5, "%d", &n) == 1 && n > 0) {
      Prefs::SetInt("ChooseLevel", special ? 10000 + n - 1 : n - 1);
      if (!special) Prefs::SetInt("Level" + std::to_string(n - 1), 1);
    }
    first = kFirstScene;
  } else if (start == Start::AsInstalled) {
    first = kFirstScene;
  }
  engine_->system<Scenes>().LoadNow(first);
  HostStep(*engine_, *window_);
}

Harness::~Harness() {
  // The engine was prepared with a reference to the window, so it goes first, then the host, then
  // the window.
  engine_.reset();
  ShutdownHost();
  window_.reset();
  // Prefs are reached through static calls; without this, values set for one scene would still be
  // in memory for the next harness in the same process.
  Prefs::ResetInMemory();
  if (ownsData_) {
    // With an error code remove_all reports failure instead of throwing, which in a destructor
    // would end the program.
    std::error_code ec;
    std::filesystem::remove_all(data_, ec);
  }
}

GameObject* Harness::root() const {
  for (Transform* r : engine_->activeScene().roots())
    if (!r->gameObject().destroyed()) return &r->gameObject();
  return nullptr;
}

void Harness::Frame() {
  HostStep(*engine_, *window_);
  engine_->Step();
}

std::optional<Box> Harness::Drawn(const std::string& path) {
  // "gui:WINDOW/LABEL" is a widget of a developer window.
  if (path.rfind(kGuiPrefix, 0) == 0) {
    auto* gui = engine_->findSystem<DebugGui>();
    auto r = gui ? gui->ItemRect(path.substr(std::string_view(kGuiPrefix).size())) : std::nullopt;
    if (!r) return std::nullopt;
    return ScreenBox(r->first, r->second, ScreenSize());
  }
  // "ad:..." is a part of the placeholder ad card, while one is up.
  if (path.rfind("ad:", 0) == 0) {
    const platform::PlaceholderAd* ad = platform::Sdks::Local().mediation.CurrentAd();
    if (!ad) return std::nullopt;
    // Laid out from the same window size that SetPointer hands to the card, so a press at the
    // centre of a box lands on that button.
    auto l = PlaceholderAdCard::LayOut(window_->width(), window_->height());
    PlaceholderAdCard::Rect r;
    if (path == kAdClose) {
      r = l.close;
    } else if (path == kAdVisit) {
      // The reward line has a box only once the reward is earned, so a step waiting for this path
      // waits for the reward itself.
      r = l.visit;
    } else if (path == kAdEarned && ad->rewardEarned) {
      r = l.art;
    } else {
      return std::nullopt;
    }
    return ScreenBox({r.x, r.y}, {r.x + r.w, r.y + r.h}, ScreenSize());
  }
  GameObject* o = FindObject(path);
  if (!o || !o->activeInHierarchy()) return std::nullopt;
  // UI graphics are tried first, then renderers, then the collider; an object whose graphics are
  // all hidden can still be found by the later two.
  if (auto ui = UiBounds(*o, ScreenSize())) return ui;
  auto b = DrawnBounds(*o);
  if (!b) {
    // Something pressable with nothing drawn on it still counts where its collider is.
    if (auto* col = o->GetComponent<Collider2D>(); col && col->isActiveAndEnabled()) {
      auto cb = col->bounds();
      return Box{cb.min(), cb.max()};
    }
    return std::nullopt;
  }
  return Box{b->min(), b->max()};
}

std::filesystem::path Harness::NewDataFolder() { return MakeDataFolder(); }

GameObject* Harness::FindObject(const std::string& path) const {
  GameObject* top = root();
  // The loaded scene is searched before the persistent one, so a path present in both gives the
  // loaded scene's object.
  GameObject* o = top ? top->Find(path) : nullptr;
  if (!o) o = engine_->activeScene().Find(path);
  if (!o) o = engine_->persistentScene().Find(path);
  if (!o)
    for (Transform* r : engine_->persistentScene().roots()) {
      if (r->gameObject().destroyed()) continue;
      if (Transform* t = r->Find(path)) return &t->gameObject();
    }
  return o;
}

Box Harness::PlayableFor(const std::string& path) {
  GameObject* o = path.rfind("ad:", 0) == 0 ? nullptr : FindObject(path);
  if (path.rfind("ad:", 0) != 0 && !(o && o->GetComponent<RectTransform>())) return Playable();
  // The whole screen, HUD strip and banner strip included.
  return ScreenBox({0, 0}, ScreenSize(), ScreenSize());
}

Box Harness::Playable() {
  Camera* c = Camera::Main();
  Vec2 half = c ? c->HalfExtents() : ScreenSize() / (2 * DesignPixelsPerUnit(ScreenSize()));
  Vec3 at = c ? c->transform().position() : Vec3(0);
  // Only level scenes have the HUD and the banner strip to keep clear of.
  if (!IsLevelScene(engine_->activeScene().name()))
    return {{at.x - half.x, at.y - half.y}, {at.x + half.x, at.y + half.y}};
  // With the camera at height 0 and a half height of 10, the playable part runs from -8.5 to 8.
  return {{at.x - half.x, at.y - half.y + kBannerHeight}, {at.x + half.x, at.y + half.y - kHudHeight}};
}

void Harness::SetPointer(bool down, Vec2 world) {
  Camera* c = Camera::Main();
  Vec2 screen = c ? c->WorldToScreenPoint(Vec3(world, 0)) : DesignToScreen(world, ScreenSize());
  if (engine_->suspended()) {
    // The game takes no input under a full-screen ad; the placeholder card does, as in the game.
    if (auto* card = engine_->findSystem<PlaceholderAdCard>(); card && down != down_) {
      platform::Event e{down ? platform::EventKind::PointerDown : platform::EventKind::PointerUp};
      e.x = screen.x;
      e.y = screen.y;
      card->HandleEvents({e}, window_->width(), window_->height());
    }
    down_ = down;
    screen_ = screen;
    return;
  }
  Input& input = engine_->system<Input>();
  if (down && !down_) {
    input.InjectPointer(platform::EventKind::PointerDown, screen);
  } else if (!down && down_) {
    input.InjectPointer(platform::EventKind::PointerUp, screen);
  } else if (screen != screen_) {
    // A press or release carries its own position, so a separate move is sent only when the button
    // state stays the same and the pixel differs.
    input.InjectPointer(platform::EventKind::PointerMove, screen);
  }
  down_ = down;
  screen_ = screen;
}

std::filesystem::path Harness::Shot(const std::string& name) {
  if (options_.shots.empty()) return {};
  std::filesystem::create_directories(options_.shots);
  char prefix[16];
  // The counter keeps the shots of one run in order and apart even when names repeat, as in
  // "Level3-00-start.png" and "Level3-01-start.png".
  std::snprintf(prefix, sizeof prefix, "%02d-", shots_++);
  auto file = options_.shots / (scene_ + "-" + prefix + name + ".png");
  window_->MakeCurrent();
  oj::Picture img = engine_->system<RenderSystem>().Capture(window_->width(), window_->height());
  std::string error;
  if (!WritePng(file.string(), img, &error)) return {};
  return file;
}

oj::Picture Harness::CaptureWorld(int width, int height) {
  window_->MakeCurrent();
  return engine_->system<RenderSystem>().Capture(width, height, false);
}

void Harness::Picture(const std::string& name) {
  if (onPicture) {
    onPicture(name);
  } else {
    // The returned path is dropped, so without a shots folder the step simply does nothing.
    Shot(name);
  }
}

}  // namespace oj::playtest
