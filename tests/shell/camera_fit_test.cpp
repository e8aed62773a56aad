// Camera fitting, zoom and the level picture of the end popups.
#include "game/shell/camera_fit.h"
#include "tests/shell/shell_fixture.h"

namespace oj::test {
namespace {

TEST(CameraFitSize, FitsTheDesignWidth) {
  struct Case {
    int w, h;
    float size;
  } cases[] = {{1080, 1920, 9.6f}, {1080, 2400, 12}, {720, 1600, 12}, {1536, 2048, 9.6f}, {540, 960, 9.6f}};
  for (auto& c : cases) EXPECT_NEAR(CameraFit::SizeFor(c.w, c.h), c.size, 1e-4) << c.w << "x" << c.h;
}

class ThumbnailTest : public ShellTest {};

TEST_F(ThumbnailTest, TheLevelsOwnPictureOrNoneWhenTheListIsEmpty) {
  for (int n = 1; n <= 12; ++n) AddLevel(n);
  AddLevel(1, 1, 60, true);
  MakeManagers();
  StartLevel("Level12");
  auto* fit = Level()->gameObject().Find("camera")->GetComponent<CameraFit>();
  ASSERT_NE(fit, nullptr);
  fit->GetThumbnail();  // nothing loaded yet: no picture, and no crash
  EXPECT_EQ(fit->screenshotSprite, nullptr);

  auto picture = Sprite::Create(std::make_shared<Texture>(4, 4));
  gameManager->sprThumbs.Set(11, picture);
  fit->GetThumbnail();
  EXPECT_EQ(fit->screenshotSprite, picture);

  StartLevel("SPCLV1");
  fit = Level()->gameObject().Find("camera")->GetComponent<CameraFit>();
  fit->GetThumbnail();  // the special list is still empty
  EXPECT_EQ(fit->screenshotSprite, nullptr);
}

}  // namespace
}  // namespace oj::test
