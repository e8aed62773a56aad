/*
 * Loads the Start scene and checks the kernel, the configuration values and the panels it brings
 * up. The first test reads defaults and waits for the level service to step aside; the second
 * opens two panels, draws them in software and presses their buttons. Kernel settings, the device
 * and the remote configuration are static, so the fixture resets them before a scene is loaded.
 * For a picture, the path is a frame step, a layout, a draw list and then Rasterise.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/content/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "kernel/download_level_manager.h"
#include "kernel/force_update.h"
#include "kernel/no_internet_panel.h"
#include "kernel/remote_config_helper.h"
#include "tests/kernel/kernel_fixture.h"
#include "tests/support/render_fixture.h"

namespace oj {
namespace {

class KernelContentTest : public test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    Prefs::ResetInMemory();
    ServiceSettings::Reset();
    SharedRemoteConfigController::ResetForNewRun();
    device = std::make_shared<test::FakeDevice>();
    Device::Install(device);
  }
  void TearDown() override {
    RenderTest::TearDown();
    // The device is removed after the base fixture is torn down, so whatever runs during that
    // shutdown still finds it.
    Device::Install(nullptr);
    SharedRemoteConfigController::ResetForNewRun();
  }
  std::shared_ptr<test::FakeDevice> device;
};

TEST_F(KernelContentTest, FirstSceneStartsThePublisherLayerOfflineWithItsDefaults) {
  engine().system<Scenes>().LoadNow("Start");
  Steps(2);
  EXPECT_TRUE(Kernel::IsReady());
  ASSERT_NE(Kernel::Resolve<DownloadLevelManager>(), nullptr);
  auto* rc = SharedRemoteConfigController::Current();
  ASSERT_NE(rc, nullptr);
  // The fallback passed here is 0, so reading 30 shows that the value comes from the
  // configuration.
  EXPECT_EQ(RemoteConfigHelper::GetValueInt(RemoteConfigKey::check_internet_time_gap, 0), 30);
  // Likewise the other way round: the fallback is 5, so 0 is a configured value and not a missing
  // key.
  EXPECT_EQ(RemoteConfigHelper::GetValueInt("ablv1", 5), 0);
  EXPECT_FALSE(Kernel::kernel->autoCheckInternet);
  // Handed over as in-app defaults, ablv1 reads 0 straight from the client.
  static_cast<RemoteConfigController*>(rc)->SetDefaults();
  EXPECT_EQ(rc->GetValue(std::string("ablv1")).LongValue(), 0);

  GameObject* noInternet = Kernel::kernel->gameObject().Find("PublisherPanels/NoInternet/popup");
  GameObject* update = Kernel::kernel->gameObject().Find("PublisherPanels/ForceUpdate/popup");
  ASSERT_TRUE(noInternet && update);
  EXPECT_FALSE(noInternet->activeSelf());
  EXPECT_FALSE(update->activeSelf());
  // 240 frames, four seconds at 60 frames a second.
  Steps(60 * 4);  // the level-data service gives up waiting for remote values and steps aside
  EXPECT_TRUE(Kernel::Resolve<DownloadLevelManager>()->outOfSegment);
}

// Fills the canvas's triangles (glyph boxes as plain quads) into a picture: enough to see the
// panels' layout and colours without a GL context.
Picture Rasterise(const UiDrawList& list) {
  Picture p;
  p.width = list.screenWidth;
  p.height = list.screenHeight;
  p.pixels.assign(static_cast<size_t>(p.width * p.height), Rgba8{40, 40, 40, 255});
  auto blend = [&](int x, int y, Color c) {
    // There is no bounds check here; fill clips its loops to the picture before it calls this.
    Rgba8& d = p.pixels[static_cast<size_t>(y * p.width + x)];
    auto mix = [&](std::uint8_t to, float v) {
      // Plain alpha blending in 0 to 255: over the background 40, a channel of 1 at alpha 0.5
      // gives 20 + 127.5, stored as 147.
      return static_cast<std::uint8_t>(std::clamp(to * (1 - c.a) + v * 255 * c.a, 0.0f, 255.0f));
    };
    d = {mix(d.r, c.r), mix(d.g, c.g), mix(d.b, c.b), 255};
  };
  auto fill = [&](const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    float minX = std::min({a.position.x, b.position.x, c.position.x});
    float maxX = std::max({a.position.x, b.position.x, c.position.x});
    float minY = std::min({a.position.y, b.position.y, c.position.y});
    float maxY = std::max({a.position.y, b.position.y, c.position.y});
    // Twice the signed area of the triangle p0, p1, q; the sign tells on which side of the line q
    // lies.
    auto edge = [](Vec2 p0, Vec2 p1, Vec2 q) { return (p1.x - p0.x) * (q.y - p0.y) - (p1.y - p0.y) * (q.x - p0.x); };
    float area = edge(a.position, b.position, c.position);
    // A triangle without area covers nothing, and the weights below divide by this value.
    if (area == 0) return;
    for (int y = std::max(0, static_cast<int>(minY)); y < std::min(p.height, static_cast<int>(maxY) + 1); ++y)
      for (int x = std::max(0, static_cast<int>(minX)); x < std::min(p.width, static_cast<int>(maxX) + 1); ++x) {
        Vec2 q{x + 0.5f, y + 0.5f};
        // Dividing by the signed area makes the weights of inner points positive for either
        // winding, so vertex order does not matter.
        float w0 = edge(b.position, c.position, q) / area, w1 = edge(c.position, a.position, q) / area;
        float w2 = 1 - w0 - w1;
        // The first corner's colour fills the whole triangle, without a gradient.
        if (w0 >= 0 && w1 >= 0 && w2 >= 0) blend(x, y, a.color);
      }
  };
  for (auto& item : list.items) {
    // Writing i + 2 < size skips an incomplete last triangle and avoids the wrap-around that size
    // - 2 would have on an empty list.
    for (size_t i = 0; i + 2 < item.vertices.size(); i += 3)
      fill(item.vertices[i], item.vertices[i + 1], item.vertices[i + 2]);
    // Glyphs come after the item's own triangles, so text lands on top of its background.
    for (auto& g : item.glyphs) {
      fill(g.corners[0], g.corners[1], g.corners[2]);
      fill(g.corners[0], g.corners[2], g.corners[3]);
    }
  }
  return p;
}

TEST_F(KernelContentTest, PanelsLayOutInTheHouseStyleAndTheirButtonsWork) {
  auto& ui = engine().system<UiSystem>();
  ui.SetScreen(540, 960);
  engine().system<Scenes>().LoadNow("Start");
  Steps(2);
  GameObject& k = Kernel::kernel->gameObject();
  // Calling the handler directly opens the panel without having to stage a lost connection.
  k.Find("PublisherPanels/NoInternet")->GetComponent<NoInternetPanel>()->OnNoInternet();
  Steps(1);
  ui.Layout();
  Picture shot = Rasterise(ui.BuildDrawList());
  // Pictures are written when OJ_SHOTS names a directory; the checks do not depend on them.
  if (const char* dir = std::getenv("OJ_SHOTS")) WritePng(std::string(dir) + "/no_internet.png", shot);
  // This pixel is tied to the 540 by 960 screen set above and to the card's place on it.
  Rgba8 face = shot.at(80, 520);
  EXPECT_EQ(face, (Rgba8{0xff, 0xf3, 0xd1, 255}));  // the cream face of the card
  for (const char* t : {"title", "message", "continue/label"})
    EXPECT_TRUE(k.Find(std::string("PublisherPanels/NoInternet/popup/card/") + t)->GetComponent<Text>()->Layout().fits)
        << t;
  k.Find("PublisherPanels/NoInternet/popup/card/continue")->GetComponent<Button>()->Click();
  EXPECT_FALSE(k.Find("PublisherPanels/NoInternet/popup")->activeSelf());

  // Activated by hand, so no version comparison takes part.
  k.Find("PublisherPanels/ForceUpdate/popup")->SetActive(true);
  Steps(1);
  ui.Layout();
  shot = Rasterise(ui.BuildDrawList());
  if (const char* dir = std::getenv("OJ_SHOTS")) WritePng(std::string(dir) + "/force_update.png", shot);
  k.Find("PublisherPanels/ForceUpdate/popup/card/close")->GetComponent<Button>()->Click();
  EXPECT_FALSE(k.Find("PublisherPanels/ForceUpdate/popup")->activeSelf());
}

}  // namespace
}  // namespace oj
