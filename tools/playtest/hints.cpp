#include "tools/playtest/hints.h"

#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "game/shell/localize_manager.h"
#include "tools/playtest/game_buttons.h"
#include "tools/playtest/level_run.h"

namespace oj::playtest {

namespace {

constexpr float kOpenSeconds = 5;    // for the popup to come once the hint is paid for
constexpr float kSettleSeconds = 1;  // the opening clip is 0.42 s; captions are laid out by then
constexpr int kFramesPerSecond = 60;
constexpr const char* kLanguages[] = {"en", "kr", "jp", "vn"};  // in LocalizeType order

}  // namespace

int Hints(const Options& o) {
  return EachScene(o, [&o](const std::string& name) {
    if (o.shots.empty()) throw StepFailed(name + ": hints needs --shots DIR");
    Harness h(o, name, Harness::Start::ThroughTheGame);
    WaitForLevel(h, name);
    Player player(h, PlayerOptionsFor(o));
    GameButtons buttons(h, player);
    std::filesystem::create_directories(o.shots);
    const std::string size = std::to_string(o.width) + "x" + std::to_string(o.height);
    for (int lang = 0; lang < 4; ++lang) {
      const std::string where = name + " " + kLanguages[lang];
      if (!LocalizeManager::Instance) throw StepFailed(where + ": no localisation runs");
      LocalizeManager::Instance->SetLocalizeType(static_cast<LocalizeType>(lang));
      // The first hint of a level start costs a video; later ones open at once.
      buttons.TapUntil(
          ui::kHudHint, [&] { return buttons.AdShown() || buttons.PopupShown("hint"); }, where, "the hint button");
      if (buttons.AdShown()) buttons.WatchAd(where);
      buttons.WaitUntil([&] { return buttons.PopupShown("hint"); }, kOpenSeconds, where, "no hint popup came");
      for (int f = 0; f < kSettleSeconds * kFramesPerSecond; ++f) h.Frame();
      h.window().MakeCurrent();
      oj::Picture shot = h.engine().system<RenderSystem>().Capture(o.width, o.height);
      auto file = o.shots / (name + "-" + size + "-" + kLanguages[lang] + ".png");
      std::string error;
      if (!WritePng(file.string(), shot, &error)) throw StepFailed(where + ": cannot write " + file.string());
      buttons.TapUntil(
          GameButtons::PopupButton("hint", "close"), [&] { return buttons.Playing(); }, where, "closing the hint");
    }
  });
}

}  // namespace oj::playtest
