// `leave`: leaving a level in the middle of its animations leaves nothing of it behind. The
// walkthrough is played part-way, to seeded points; just after a gesture, while what it set off
// still moves, the player presses Restart in the pause popup or goes Home and opens the level
// again from its card. Once the level is open again, the tweens, routines, delayed calls, event
// subscriptions and sounds heard (music aside) may not exceed what the same way in gives a level
// that was never touched; and on the home screen nothing of the level may still sound.
#include "tools/playtest/leave.h"

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/signal.h"
#include "engine/tween/tween_system.h"
#include "game/shell/band/band_manager.h"
#include "game/shell/level_control.h"
#include "game/shell/level_scene_name.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui/ui_button.h"
#include "tools/playtest/game_buttons.h"
#include "tools/playtest/level_run.h"

namespace oj::playtest {

namespace {

constexpr int kPoints = 3;            // seeded places in the walkthrough to leave from
constexpr int kMostFramesAfter = 20;  // frames after the gesture before the pause button is pressed
constexpr int kFramesPerSecond = 60;
constexpr float kHomeSettleSeconds = 1.0f;  // on the home screen before listening

// What runs in the game at one moment.
struct Census {
  int tweens = 0;
  int routines = 0;
  int calls = 0;  // delayed and repeating calls
  int subscriptions = 0;
  std::multiset<std::string> sounds;  // "object path: clip" of each sound heard, music aside

  // What runs beyond what the fresh level had; fewer is no leak (the shell's own background
  // work, such as loading the pictures of the home list, ends in its own time).
  std::string LeftOver(const Census& fresh) const {
    std::ostringstream out;
    auto count = [&](const char* what, int now, int was) {
      if (now > was) out << " " << what << " " << now << " (fresh " << was << ")";
    };
    count("tweens", tweens, fresh.tweens);
    count("routines", routines, fresh.routines);
    count("delayed calls", calls, fresh.calls);
    count("subscriptions", subscriptions, fresh.subscriptions);
    for (const std::string& s : sounds)
      if (sounds.count(s) > fresh.sounds.count(s)) out << " sound '" << s << "'";
    return out.str();
  }
};

std::string PathOf(const GameObject& o) {
  std::string path = o.name();
  for (const Transform* t = o.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
  return path;
}

bool IsMusic(const AudioSource* source) {
  if (SoundManager::Instance && SoundManager::Instance->sourceMusic.get() == source) return true;
  if (BandManager::Instance)
    for (auto& band : BandManager::Instance->sourceBands)
      if (band.get() == source) return true;
  return false;
}

std::multiset<std::string> Sounds(Engine& engine) {
  std::multiset<std::string> out;
  if (auto* audio = engine.findSystem<AudioSystem>())
    for (const AudioSource* s : audio->sources())
      // A muted source plays on in silence by design (the shared loop source is muted, not stopped).
      if (s->isPlaying() && !s->mute && s->volume > 0 && !IsMusic(s))
        out.insert(PathOf(s->gameObject()) + ": " + (s->clip ? s->clip->name() : std::string("one-shot")));
  return out;
}

// The click listeners the home list's cards have set on their buttons. Each card wires its
// click the first time it is shown and keeps it; a trip home that shows a card for the first
// time (the tall screen shows more rows) adds that one listener, which is the list's, not the
// level's.
int HomeCardsWired(Harness& h) {
  GameObject* content = h.FindObject("screens/home/list/content");
  int n = 0;
  if (content)
    for (UIButton* b : content->GetComponentsInChildren<UIButton>(true))
      n += b->ClickEvent.WiredCount() == 0 && b->ClickEvent.HasAny() ? 1 : 0;
  return n;
}

Census Take(Harness& h) {
  Census c;
  if (auto* tweens = h.engine().findSystem<TweenSystem>()) c.tweens = tweens->ActiveCount();
  c.routines = h.engine().scheduler().RoutineCount();
  c.calls = h.engine().scheduler().CallCount();
  c.subscriptions = SignalRegistry::LiveSubscriptions() - HomeCardsWired(h);
  c.sounds = Sounds(h.engine());
  return c;
}

bool IsGesture(const Step& s) {
  return s.kind != StepKind::Picture && s.kind != StepKind::Shot && s.kind != StepKind::Wait;
}

enum class Way { Restart, Home };

class Leaver {
 public:
  Leaver(Harness& h, Player& player, std::string scene)
      : h_(h), buttons_(h, player), player_(player), scene_(std::move(scene)) {
    number_ = LevelNumberOf(scene_);
    special_ = IsSpecialScene(scene_);
  }

  // Leaves the level by `way` and waits until it is open again; `where` names the moment.
  void LeaveAndReturn(Way way, const std::string& where) {
    Ref<LevelControl> old = LevelControl::Instance;
    auto reloaded = [&] { return !old && LevelControl::Instance; };
    const std::string button = GameButtons::PopupButton("pause", way == Way::Restart ? "restart" : "home");
    auto left = [&] { return way == Way::Restart ? reloaded() : buttons_.HomeShown(); };
    // An item that finishes while the game is paused closes the pause popup; the player opens
    // it again.
    for (int attempt = 0;; ++attempt) {
      buttons_.TapUntil(
          ui::kHudPause, [this] { return buttons_.PopupShown("pause"); }, where, "pausing");
      try {
        buttons_.TapUntil(button, left, where, way == Way::Restart ? "restarting" : "going home");
        break;
      } catch (const StepFailed&) {
        if (attempt >= 2 || buttons_.PopupShown("pause") || !buttons_.Playing()) throw;
      }
    }
    if (way == Way::Home) {
      for (int f = 0; f < kHomeSettleSeconds * kFramesPerSecond; ++f) h_.Frame();
      std::multiset<std::string> sounds = Sounds(h_.engine());
      if (!sounds.empty()) throw StepFailed(where + ": on the home screen the level still sounds: " + *sounds.begin());
      buttons_.TapUntil(buttons_.HomeCard(number_, special_, where), reloaded, where, "opening the level again");
    }
    WaitForLevel(h_, scene_);
  }

  // Plays the walkthrough's steps up to its `gestures`-th gesture.
  void PlayTo(const std::vector<Step>& steps, int gestures) {
    int played = 0;
    for (const Step& s : steps) {
      if (played == gestures) break;
      if (s.kind == StepKind::Picture || s.kind == StepKind::Shot) continue;
      player_.Play(s);
      played += IsGesture(s) ? 1 : 0;
    }
  }

 private:
  Harness& h_;
  GameButtons buttons_;
  Player& player_;
  std::string scene_;
  int number_ = 0;
  bool special_ = false;
};

}  // namespace

int Leave(const Options& o) {
  int failures = 0;
  for (const std::string& name : ScenesFor(o)) {
    ConsoleCapture capture;
    std::string problem;
    try {
      auto steps = LoadSteps(WalkthroughOf(name));
      const int gestures = static_cast<int>(std::count_if(steps.begin(), steps.end(), IsGesture));
      if (gestures == 0) throw StepFailed(name + ": no walkthrough");
      Harness h(o, name, Harness::Start::ThroughTheGame);
      WaitForLevel(h, name);
      Player player(h, PlayerOptionsFor(o));
      Leaver leaver(h, player, name);
      // The special levels have no card to come back by while they are locked, nor has a level
      // beyond a gap in the numbers; they restart.
      const bool home = !IsSpecialScene(name) && UncountedLevel(name) == 0;
      std::mt19937 random(static_cast<unsigned>(o.seed) ^ static_cast<unsigned>(std::hash<std::string>{}(name)));

      // The counts each way in gives a level that was never touched.
      // Home first: the home list wires its cards the first time it shows, and keeps them.
      std::map<Way, Census> fresh;
      if (home) {
        leaver.LeaveAndReturn(Way::Home, name + " untouched");
        fresh[Way::Home] = Take(h);
      }
      leaver.LeaveAndReturn(Way::Restart, name + " untouched");
      fresh[Way::Restart] = Take(h);
      // Seeded points before the last gesture (which wins), each played from a fresh level.
      std::uniform_int_distribution<int> point(1, std::max(1, gestures - 1));
      std::uniform_int_distribution<int> frames(0, kMostFramesAfter);
      for (int p = 0; p < kPoints; ++p) {
        const int at = point(random);
        const Way way = home && p % 2 == 1 ? Way::Home : Way::Restart;
        leaver.PlayTo(steps, at);
        for (int f = frames(random); f > 0; --f) h.Frame();
        const std::string where =
            name + " after gesture " + std::to_string(at) + (way == Way::Home ? ", home and back" : ", restarted");
        leaver.LeaveAndReturn(way, where);
        std::string left = Take(h).LeftOver(fresh[way]);
        if (!left.empty()) throw StepFailed(where + ": left behind:" + left);
        if (!capture.Errors().empty()) throw StepFailed(where + ": error logged: " + capture.Errors().front());
      }
    } catch (const std::exception& e) {
      problem = e.what();
    }
    if (problem.empty() && !capture.Errors().empty()) problem = "error logged: " + capture.Errors().front();
    failures += ReportScene(name, problem);
  }
  return failures;
}

}  // namespace oj::playtest
