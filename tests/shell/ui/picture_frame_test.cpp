// Level pictures in frames of another shape: the frame shows the middle of the picture cut to its
// own aspect, never the whole portrait picture squeezed into a strip.
#include "game/shell/ui/picture_frame.h"

#include <gtest/gtest.h>

#include "engine/content/scenes.h"
#include "engine/core/asset.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/shell/game_manager.h"
#include "game/shell/localize_manager.h"
#include "game/shell/popup_splash.h"
#include "game/shell/ui/dialog_manager.h"
#include "game/shell/ui/popup_offer_unlock.h"
#include "game/shell/ui/task_level.h"
#include "game/shell/ui/ui_main_menu.h"
#include "tools/playtest/harness.h"

namespace oj::test {
namespace {

TEST(PictureFrameTest, CropsToTheAspectAroundTheMiddle) {
  struct Case {
    int width, height;
    float aspect;
    RectInt want;
  };
  const Case cases[] = {
      {540, 960, 302.0f / 222.0f, {0, 281, 540, 397}},  // portrait thumbnail in a landscape card
      {540, 960, 1.0f, {0, 210, 540, 540}},             // in the square unlock frame
      {540, 540, 604.0f / 414.0f, {0, 85, 540, 370}},   // a square special picture, landscape frame
      {540, 324, 0.5f, {189, 0, 162, 324}},             // a wide picture in a tall frame: cut at the sides
      {540, 960, 0.5625f, {0, 0, 540, 960}},            // already the frame's shape
      {540, 960, 0.0f, {0, 0, 540, 960}},               // a frame not laid out: the whole picture
      {1, 1000, 50.0f, {0, 499, 1, 1}},                 // never thinner than a pixel
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CropToAspect(c.width, c.height, c.aspect), c.want) << c.width << "x" << c.height << " at " << c.aspect;
  }
}

class PictureFrameShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::SetRoot(std::filesystem::path(OJ_SOURCE_DIR));
    Scenes::AddSceneFolder(std::filesystem::path(OJ_SOURCE_DIR) / "tests" / "fixtures" / "scenes");
    harness =
        std::make_unique<playtest::Harness>(playtest::Options{}, "Level1", playtest::Harness::Start::ThroughTheGame);
    // The thumbnail list is made behind the splash; its pictures are read as cards show them.
    for (int i = 0; i < 600 && !(GameManager::Instance && !GameManager::Instance->sprThumbs.empty()); ++i) Frames(1);
    Picture portrait;
    portrait.width = 540;
    portrait.height = 960;
    portrait.pixels.assign(static_cast<size_t>(portrait.width * portrait.height), Rgba8{200, 180, 160, 255});
    thumbnail = Sprite::Create(Texture::FromImage(portrait, false));
  }
  void TearDown() override { harness.reset(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) harness->Frame();
  }
  // The shown sprite has the aspect of the rectangle it fills, and lies inside the picture.
  static void ExpectFills(const Image& img, const std::string& where) {
    auto shown = img.GetSprite();
    ASSERT_TRUE(shown) << where;
    const Vec2 box = img.rectTransform()->rect().size;
    const RectInt& r = shown->rect();
    EXPECT_NEAR(static_cast<float>(r.width) / static_cast<float>(r.height), box.x / box.y, 0.01f) << where;
    EXPECT_GE(r.x, 0) << where;
    EXPECT_GE(r.y, 0) << where;
    EXPECT_LE(r.x + r.width, 540) << where;
    EXPECT_LE(r.y + r.height, 960) << where;
  }

  std::unique_ptr<playtest::Harness> harness;
  std::shared_ptr<Sprite> thumbnail;
};

TEST_F(PictureFrameShellTest, TheUnlockOfferAndTheLevelCardsShowTheThumbnailFillingTheirFrames) {
  DialogManager* dm = DialogManager::Instance.get();
  ASSERT_NE(dm, nullptr);
  Popup_OfferUnlock* offer = dm->OpenDialog<Popup_OfferUnlock>();
  ASSERT_NE(offer, nullptr);
  offer->CallStart(thumbnail, 11);
  ExpectFills(*offer->img, "the unlock offer");
  EXPECT_EQ(offer->img->GetSprite()->texture(), thumbnail->texture()) << "a cut of the same picture, not a copy";
  EXPECT_EQ(thumbnail->rect(), (RectInt{0, 0, 540, 960})) << "the level's own picture is left whole";
  dm->CloseDialog<Popup_OfferUnlock>();

  // The home list's open cards, with the levels' own portrait thumbnails: none is read before
  // the home screen shows them, and then at the size of the card rather than the file's.
  ASSERT_TRUE(GameManager::Instance && UIMainMenu::Instance);
  auto& thumbs = GameManager::Instance->sprThumbs;
  ASSERT_FALSE(thumbs.empty());
  EXPECT_FALSE(thumbs.Held(0)) << "read before any card showed it";
  UIMainMenu::Instance->CallStart();
  Frames(12);
  auto first = thumbs.Held(0);
  ASSERT_TRUE(first) << "the first level's card asked for its picture";
  EXPECT_LT(first->texture()->width(), 540) << "read at the card's size";
  EXPECT_NEAR(first->size().x, 5.4f, 0.05f) << "the same size in the world whatever it was read at";
  int cards = 0;
  for (TaskLevel* card : UIMainMenu::Instance->gameObject().GetComponentsInChildren<TaskLevel>()) {
    if (!card->isActiveAndEnabled() || !card->rectUnlock->gameObject().activeInHierarchy()) continue;
    if (card->imgThumb->GetSprite()->texture() != first->texture()) continue;
    ExpectFills(*card->imgThumb, card->gameObject().Path());
    ++cards;
  }
  EXPECT_GT(cards, 0) << "the first level's card shows its thumbnail";

  // A card that moves to another level lets the old picture go.
  std::weak_ptr<Sprite> old = first;
  first.reset();
  for (TaskLevel* card : UIMainMenu::Instance->gameObject().GetComponentsInChildren<TaskLevel>())
    if (card->_IndexLevel == 0) card->CallStart(2);
  EXPECT_TRUE(old.expired());
}

}  // namespace
}  // namespace oj::test
