/*
 * Draws the local mediation's current ad as a card over the game and turns presses on it into
 * close or click calls. The ad's state stays in the mediation object; the card asks for it afresh
 * each time and remembers only what it last saw and which button is pressed. Poll compares that
 * memory with the present state and marks a visual change, which makes the frame loop draw again.
 * Drawing and hit testing both take their rectangles from LayOut, so buttons respond where they
 * appear as long as both get the same size.
 */
#include "app/placeholder_ad_card.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/render/render_system.h"
#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"
#include "platform/services/sdks.h"

namespace oj {

namespace {

constexpr float kDesignWidth = 1080, kDesignHeight = 1920;  // units of the portrait design
constexpr float kOutline = 8;                               // design units, the one brown line
constexpr float kRadius = 36;                               // design units, corner rounding
constexpr int kCornerSegments = 8;

// The house palette: flat pastels and one warm brown.
constexpr Rgba8 kBrown{91, 58, 50, 255};
constexpr Rgba8 kShade{91, 58, 50, 170};
constexpr Rgba8 kCream{255, 246, 232, 255};
constexpr Rgba8 kPink{244, 169, 154, 255};
constexpr Rgba8 kMint{168, 216, 200, 255};
constexpr Rgba8 kYellow{246, 210, 139, 255};
constexpr Rgba8 kBlue{185, 200, 240, 255};
constexpr Rgba8 kCoral{242, 125, 114, 255};

platform::LocalMediation& Stand() { return platform::Sdks::Local().mediation; }

void Fill(ScreenPass& pass, const PlaceholderAdCard::Rect& r, float radius, Rgba8 color) {
  // A radius above half a side would make the corner arcs overlap; a 100 by 40 rectangle is held
  // to 20. With radius 0 each arc shrinks to its corner point and the result is a plain rectangle.
  radius = std::min({radius, r.w / 2, r.h / 2});
  std::vector<Vec2> rim;
  const Vec2 centres[4] = {{r.x + r.w - radius, r.y + radius},
                           {r.x + r.w - radius, r.y + r.h - radius},
                           {r.x + radius, r.y + r.h - radius},
                           {r.x + radius, r.y + radius}};
  for (int corner = 0; corner < 4; ++corner)
    for (int i = 0; i <= kCornerSegments; ++i) {
      // Each corner sweeps a quarter turn in nine points. With y pointing down, corner 0 goes from
      // -90 to 0 degrees, from the top edge to the right edge, so the order of centres must stay
      // top right, bottom right, bottom left, top left for the rim to be continuous.
      float a = (corner - 1 + static_cast<float>(i) / kCornerSegments) * 1.5707964f;
      rim.push_back({centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
    }
  // The shape is convex: a fan from its centre covers it.
  std::vector<DrawVertex> tris;
  const Vec3 mid{r.x + r.w / 2, r.y + r.h / 2, 0};
  for (size_t i = 0; i < rim.size(); ++i) {
    const Vec2& a = rim[i];
    // The modulo joins the last rim point to the first and closes the fan.
    const Vec2& b = rim[(i + 1) % rim.size()];
    tris.push_back({mid, {0, 0}, color});
    tris.push_back({{a.x, a.y, 0}, {0, 0}, color});
    tris.push_back({{b.x, b.y, 0}, {0, 0}, color});
  }
  pass.Triangles(nullptr, tris);
}

// A pastel shape with the brown outline around it.
void Panel(ScreenPass& pass, const PlaceholderAdCard::Rect& r, float scale, Rgba8 fill) {
  // The outline lies inside r, so a panel never grows past its layout rectangle. At scale 0.5 it
  // is 4 pixels wide, with an outer radius of 18 and an inner one of 14; the two arcs share a
  // centre, which keeps the line even around the corners.
  const float o = kOutline * scale;
  Fill(pass, r, kRadius * scale, kBrown);
  Fill(pass, {r.x + o, r.y + o, r.w - 2 * o, r.h - 2 * o}, (kRadius - kOutline) * scale, fill);
}

// One line of text centred on (cx, cy); `size` in screen pixels.
void Label(ScreenPass& pass, const std::string& text, float cx, float cy, float size, Rgba8 color) {
  // Looked up on the first call and kept from then on; if that gives null, labels draw nothing.
  static std::shared_ptr<Font> font = Font::Named(Font::kLatin);
  if (!font) return;
  const int px = std::max(1, static_cast<int>(std::lround(size)));
  std::u32string cps = DecodeUtf8(text);
  // This sum must use the same advances and kerning as the drawing loop below, or the text drifts
  // off centre.
  float width = 0;
  for (size_t i = 0; i < cps.size(); ++i) {
    width += font->GlyphAt(cps[i], px).advance;
    if (i + 1 < cps.size()) width += font->Kerning(cps[i], cps[i + 1], px);
  }
  // Puts the baseline where the ascent and descent together are centred on cy. With ascent 40 and
  // descent 10 it lies 15 below cy, and the text reaches 25 to either side.
  Vec2 pen{cx - width / 2, cy + (font->Ascent(px) - font->Descent(px)) / 2};
  for (size_t i = 0; i < cps.size(); ++i) {
    pass.Glyph(font->Handle(px), cps[i], 0, pen, {1, 0}, {0, -1}, color);
    pen.x += font->GlyphAt(cps[i], px).advance;
    if (i + 1 < cps.size()) pen.x += font->Kerning(cps[i], cps[i + 1], px);
  }
}

const char* FormatName(platform::AdFormat format) {
  switch (format) {
    case platform::AdFormat::Rewarded:
      return "Rewarded video";
    case platform::AdFormat::AppOpen:
      return "App-open ad";
    default:
      return "Interstitial";
  }
}

}  // namespace

PlaceholderAdCard::PlaceholderAdCard(Engine& engine) : engine_(engine) {
  // Lives as long as the engine's systems, as the drawing pass requires of its overlays.
  engine_.system<RenderSystem>().AddOverlay(this);
}

PlaceholderAdCard::Layout PlaceholderAdCard::LayOut(int width, int height) {
  Layout l;
  // The smaller ratio makes the whole design fit. A 1920 by 1080 window gives min(1.78, 0.5625) =
  // 0.5625, so the card is 495 by 787.5 pixels and starts at x = 712.5.
  l.scale = std::min(width / kDesignWidth, height / kDesignHeight);
  const float s = l.scale;
  const float cw = 880 * s, ch = 1400 * s;  // tall enough for the countdown line above the button
  l.card = {(width - cw) / 2, (height - ch) / 2, cw, ch};
  // The ribbon ends 700 units into the 880-unit card and the close button starts at 720, so they
  // stay 20 units apart; changing one width means checking the other.
  l.ribbon = {l.card.x + 60 * s, l.card.y + 60 * s, cw - 240 * s, 130 * s};
  l.close = {l.card.x + cw - 160 * s, l.card.y + 50 * s, 120 * s, 120 * s};
  l.art = {l.card.x + 60 * s, l.card.y + 250 * s, cw - 120 * s, 560 * s};
  l.visit = {l.card.x + 140 * s, l.card.y + ch - 210 * s, cw - 280 * s, 160 * s};
  return l;
}

void PlaceholderAdCard::DrawOverlay(ScreenPass& pass) {
  const platform::PlaceholderAd* ad = Stand().CurrentAd();
  if (!ad) return;
  const Layout l = LayOut(pass.width(), pass.height());
  const float s = l.scale;
  // Drops any clip set earlier in the pass, so the veil can cover the whole window.
  pass.SetClip(std::nullopt);

  // The game is held behind a brown veil.
  Fill(pass, {0, 0, static_cast<float>(pass.width()), static_cast<float>(pass.height())}, 0, kShade);
  // Later shapes cover earlier ones, so the order runs from the card to what lies on it.
  Panel(pass, l.card, s, kCream);
  Panel(pass, l.ribbon, s, kPink);
  Label(pass, platform::PlaceholderAd::kLabel, l.ribbon.x + l.ribbon.w / 2, l.ribbon.y + l.ribbon.h / 2, 64 * s,
        kBrown);

  // The stand-in's "advert": a few flat shapes, no claims.
  Panel(pass, l.art, s, kMint);
  Panel(pass, {l.art.x + 90 * s, l.art.y + 150 * s, 260 * s, 260 * s}, s, kYellow);
  Panel(pass, {l.art.x + l.art.w - 350 * s, l.art.y + 110 * s, 260 * s, 340 * s}, s, kBlue);
  Label(pass, FormatName(ad->format), l.card.x + l.card.w / 2, l.art.y + l.art.h + 80 * s, 60 * s, kBrown);
  Label(pass, "Unit " + ad->unit, l.card.x + l.card.w / 2, l.art.y + l.art.h + 160 * s, 40 * s, kBrown);
  if (ad->rewarded()) {
    std::string line = ad->rewardEarned ? "Reward earned" : "Reward in " + std::to_string(ad->SecondsLeft()) + " s";
    Label(pass, line, l.card.x + l.card.w / 2, l.art.y + l.art.h + 240 * s, 52 * s, kBrown);
  }

  Panel(pass, l.visit, s, kYellow);
  Label(pass, "Visit advertiser", l.visit.x + l.visit.w / 2, l.visit.y + l.visit.h / 2, 56 * s, kBrown);
  Panel(pass, l.close, s, kCoral);
  Label(pass, "X", l.close.x + l.close.w / 2, l.close.y + l.close.h / 2, 64 * s, kCream);
}

void PlaceholderAdCard::Poll() {
  const platform::PlaceholderAd* ad = Stand().CurrentAd();
  const bool shown = ad != nullptr;
  // Comparing the whole number that the card prints means the countdown asks for a redraw only
  // when its text changes.
  const int left = ad ? ad->SecondsLeft() : -1;
  const bool earned = ad && ad->rewardEarned;
  if (shown != shown_ || left != secondsLeft_ || earned != earned_) engine_.MarkVisualChange();
  shown_ = shown;
  secondsLeft_ = left;
  earned_ = earned;
  // A press begun on an ad that has since gone must not be completed by a release on the next one.
  if (!shown) pressedButton_ = 0;
}

void PlaceholderAdCard::HandleEvents(const std::vector<platform::Event>& events, int width, int height) {
  if (!Stand().CurrentAd()) return;
  const Layout l = LayOut(width, height);
  // 1 is the close button, 2 the visit button and 0 anywhere else.
  auto buttonAt = [&](float x, float y) { return l.close.Contains(x, y) ? 1 : l.visit.Contains(x, y) ? 2 : 0; };
  for (const platform::Event& e : events) {
    if (e.kind == platform::EventKind::PointerDown) {
      pressedButton_ = buttonAt(e.x, e.y);
    } else if (e.kind == platform::EventKind::PointerUp) {
      // A press counts where it both began and ended, as a button of the game does.
      const int button = buttonAt(e.x, e.y);
      const int pressed = pressedButton_;
      pressedButton_ = 0;
      // The ad is looked up again because an earlier event in this same batch may have closed it.
      if (button == 0 || button != pressed || !Stand().CurrentAd()) continue;
      if (button == 1)
        Stand().CloseAd();
      else
        Stand().ClickAd();
    }
  }
}

}  // namespace oj
