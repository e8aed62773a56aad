/*
 * Plays short YAML walkthroughs against a fake game and judges the player by the pointer path it
 * leaves. Parse turns text into steps, Player drives the FakeDriver through the Driver interface,
 * and the driver logs one pointer sample per frame in trail. Time is counted in frames, so no
 * window or real clock is involved in the fake. Boxes and appearance frames are set before a step
 * is played, and the trail is read afterwards.
 */
#include <gtest/gtest.h>

#include <map>

#include "tools/playtest/player.h"

namespace oj::playtest {
namespace {

// A fake game: objects are boxes that may appear after some frames.
class FakeDriver : public Driver {
 public:
  void Frame() override {
    ++frame;
    // Records the pointer as last set before this frame; several moves between two frames would
    // show only as the final one.
    trail.push_back({down, pointer});
  }
  std::optional<Box> Drawn(const std::string& path) override {
    auto it = boxes.find(path);
    // A name without an entry in appearAt gets 0 from the map, so its box is drawn from the start.
    if (it == boxes.end() || frame < appearAt[path]) return std::nullopt;
    return it->second;
  }
  Box Playable() override { return {{-5.4f, -8.1f}, {5.4f, 7.6f}}; }
  void SetPointer(bool d, Vec2 w) override {
    down = d;
    pointer = w;
  }
  void Picture(const std::string& name) override { pictures.push_back(name); }

  int frame = 0;
  bool down = false;
  Vec2 pointer{0, 0};
  std::map<std::string, Box> boxes;
  std::map<std::string, int> appearAt;
  std::vector<std::pair<bool, Vec2>> trail;
  std::vector<std::string> pictures;
};

// The file name given here is what the error text below must begin with.
std::vector<Step> Parse(const std::string& yaml) { return ParseSteps(ParseYaml(yaml, "walk.yaml")); }

TEST(PlayerTest, DragPressesOnWhatIsDrawnAndNeverMovesFasterThanAllowed) {
  FakeDriver d;
  d.boxes["pen"] = {{-4, -6}, {-3, -5}};
  d.boxes["case"] = {{2, 3}, {4, 4}};
  d.appearAt["case"] = 30;  // the case slides in later
  Player p(d, {});
  for (auto& s : Parse("- drag: {from: pen, to: case}\n- picture: end\n")) p.Play(s);
  ASSERT_FALSE(d.trail.empty());
  Vec2 first{}, last{};
  bool seenDown = false;
  for (size_t i = 1; i < d.trail.size(); ++i) {
    // Only frames with the finger down on both sides count, so a jump to the starting point before
    // the press is not measured. The limit is 25 units a second at 60 frames, about 0.417 units a
    // frame.
    if (d.trail[i].first && d.trail[i - 1].first) {
      EXPECT_LE(glm::length(d.trail[i].second - d.trail[i - 1].second), 25.0f / 60 + 1e-4f);
    }
    if (d.trail[i].first && !seenDown) {
      first = d.trail[i].second;
      seenDown = true;
    }
    if (d.trail[i].first) last = d.trail[i].second;
  }
  // Box centres are the targets: the pen's x is (-4 - 3) / 2 = -3.5 and the case's y is (3 + 4) /
  // 2 = 3.5.
  EXPECT_NEAR(first.x, -3.5f, 1e-4);
  EXPECT_NEAR(last.y, 3.5f, 1e-4);
  EXPECT_FALSE(d.trail.back().first) << "released at the end";
  EXPECT_EQ(d.pictures, (std::vector<std::string>{"end"}));
}

TEST(PlayerTest, FailsClearlyWhenATargetNeverAppearsOrSitsUnderTheHud) {
  FakeDriver d;
  d.boxes["hud-thing"] = {{0, 8.5f}, {1, 9.5f}};
  Player p(d, {.appearTimeout = 0.5f});
  try {
    p.Play(Parse("- tap: ghost\n")[0]);
    // Reached only if the step wrongly succeeds.
    FAIL();
  } catch (const StepFailed& e) {
    EXPECT_NE(std::string(e.what()).find("walk.yaml:1: tap ghost: 'ghost' is not drawn"), std::string::npos);
  }
  // This box is drawn from the start, so waiting is not the problem: it begins at y 8.5, above the
  // playable top of 7.6.
  EXPECT_THROW(p.Play(Parse("- tap: hud-thing\n")[0]), StepFailed);
}

TEST(PlayerTest, RefusesUnknownStepsAndKeys) {
  EXPECT_THROW(Parse("- fly: bird\n"), ContentError);
  EXPECT_THROW(Parse("- drag: {from: a, too: b}\n"), ContentError);
  EXPECT_THROW(Parse("- hold: {item: a, over: b}\n"), ContentError);
  // A wait takes either a target or a plain number of seconds.
  EXPECT_EQ(Parse("- wait: {for: lid}\n- wait: 2\n")[1].seconds, 2.0f);
}

TEST(PlayerTest, RubSweepsTheWholeSurface) {
  FakeDriver d;
  d.boxes["sponge"] = {{-1, -7}, {0, -6}};
  d.boxes["window"] = {{-3, 0}, {3, 4}};
  Player p(d, {});
  p.Play(Parse("- rub: {with: sponge, over: window}\n")[0]);
  // The extremes start out of range, so a rub that never reaches the window fails the checks
  // below.
  float minY = 1e9f, maxY = -1e9f, minX = 1e9f, maxX = -1e9f;
  for (auto& [down, at] : d.trail)
    if (down && at.y >= 0) {
      // The y >= 0 filter drops the approach from the sponge, which lies below the window's bottom
      // edge at 0.
      minY = std::min(minY, at.y);
      maxY = std::max(maxY, at.y);
      minX = std::min(minX, at.x);
      maxX = std::max(maxX, at.x);
    }
  EXPECT_NEAR(minY, 0, 1e-3);
  EXPECT_NEAR(maxY, 4, 1e-3);
  EXPECT_NEAR(minX, -3, 1e-3);
  EXPECT_NEAR(maxX, 3, 1e-3);
}

// A flick lets go while the finger still moves; a plain drag holds still before it lets go.
TEST(PlayerTest, AFlickLetsGoWhileMoving) {
  for (bool flick : {true, false}) {
    FakeDriver d;
    d.boxes["worm"] = {{-1, 0}, {0, 1}};
    d.boxes["fence"] = {{3, 0}, {4, 1}};
    Player p(d, {});
    p.Play(Parse(flick ? "- drag: {from: worm, to: fence, flick: true}\n" : "- drag: {from: worm, to: fence}\n")[0]);
    size_t lastDown = 0;
    for (size_t i = 0; i < d.trail.size(); ++i)
      if (d.trail[i].first) lastDown = i;
    // Index 0 has no earlier sample, and subtracting 1 from an unsigned zero would wrap.
    ASSERT_GT(lastDown, 0u);
    const float lastStep = glm::length(d.trail[lastDown].second - d.trail[lastDown - 1].second);
    if (flick) {
      // At 60 frames a second, 0.05 units a frame is 3 units a second.
      EXPECT_GT(lastStep, 0.05f);
    } else {
      // Exact equality holds because a resting finger repeats the same position in its last two
      // pressed frames.
      EXPECT_EQ(lastStep, 0.0f);
    }
    EXPECT_FALSE(d.trail.back().first);
  }
}

}  // namespace
}  // namespace oj::playtest
