/*
 * Keeps one held colour, CurrentColor, and switches the blobs to match it. Tubes feed AddColor,
 * which looks the pair up in a fixed table; the brush reads the held colour and then calls
 * OnClearColor, which empties the palette at once while the blob fades. EndPhase1 stands apart and
 * only works down the list of opening tasks.
 */
#include "game/levels/level034/level34_all_phase.h"

#include <algorithm>
#include <array>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace oj {

namespace {

using C = Level34ColorType;

struct Mix {
  C palette, added, result;
};

// What the palette holds after `added` lands on `palette`; any pair not listed leaves it be.
constexpr std::array<Mix, 9> kMixes{{
    {C::Red, C::Yellow, C::Orange},
    {C::Red, C::Blue, C::Purple},
    {C::Yellow, C::Blue, C::Green},
    {C::Yellow, C::Red, C::Orange},
    {C::Blue, C::Yellow, C::Green},
    {C::Blue, C::Red, C::Purple},
    {C::Orange, C::Blue, C::Black},
    {C::Purple, C::Yellow, C::Black},
    {C::Green, C::Red, C::Black},
}};

bool Primary(C c) { return c == C::Red || c == C::Yellow || c == C::Blue; }

}  // namespace

Transform* Level34_AllPhase::Blob(Level34ColorType color) const {
  switch (color) {
    case C::Red:
      return colorRed.get();
    case C::Yellow:
      return colorYellow.get();
    case C::Blue:
      return colorBlue.get();
    case C::Orange:
      return colorOrange.get();
    case C::Green:
      return colorGreen.get();
    case C::Purple:
      return colorPurple.get();
    case C::Black:
      return colorBlack.get();
    case C::None:
      break;
  }
  return nullptr;
}

void Level34_AllPhase::Show(Level34ColorType color, bool on) const {
  if (Transform* blob = Blob(color)) blob->gameObject().SetActive(on);
}

void Level34_AllPhase::EndPhase1(Ref<TouchSpriteRenderer> touch) {
  // Every entry equal to the touch goes, so a duplicate cannot hold the phase back.
  std::erase_if(touchPhase1, [&touch](const Ref<TouchSpriteRenderer>& t) { return t == touch; });
  if (!touchPhase1.empty()) return;
  if (trfLine) trfLine->gameObject().SetActive(true);
  if (trfPhase1) trfPhase1->gameObject().SetActive(false);
  if (trfPhase2) Tween(*trfPhase2).LocalMoveX(0, kSlideSeconds);
}

void Level34_AllPhase::AddColor(Level34ColorType color) {
  if (CurrentColor == C::None) {
    CurrentColor = color;
    if (Primary(color)) Show(color, true);
    return;
  }
  // Red then yellow gives orange, and blue on that gives black. No entry starts from black or adds
  // a colour to itself, so such squeezes change nothing.
  auto mix = std::ranges::find_if(kMixes, [&](const Mix& m) { return m.palette == CurrentColor && m.added == color; });
  if (mix == kMixes.end()) return;
  Show(mix->palette, false);
  Show(mix->result, true);
  CurrentColor = mix->result;
}

void Level34_AllPhase::OnClearColor() {
  const C held = CurrentColor;
  // Emptied before the fade begins, so a tube squeezed meanwhile starts a new colour instead of
  // mixing with the fading one.
  CurrentColor = C::None;
  Transform* blob = Blob(held);
  if (!blob) return;
  auto* sprite = blob->gameObject().GetComponent<SpriteRenderer>();
  if (!sprite) {
    blob->gameObject().SetActive(false);
    return;
  }
  Ref<SpriteRenderer> fading(sprite);
  Tween(*sprite).Color(Color{0, 0, 0, 0}, kClearSeconds).OnComplete([this, fading, held] {
    if (!fading) return;
    // The fade left the sprite transparent; without this reset the blob would be invisible the
    // next time it is shown.
    fading->SetColor(Color::White());
    // A colour squeezed on again while its blob faded stays on show.
    if (CurrentColor != held) fading->gameObject().SetActive(false);
  });
}

bool Level34_AllPhase::CheckColor() const {
  return (!CheckDoneOrange && CurrentColor == C::Orange) || (!CheckDoneBlack && CurrentColor == C::Black);
}

}  // namespace oj
