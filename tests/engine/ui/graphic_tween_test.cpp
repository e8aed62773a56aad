// Tweens and clips reach the look and place of UI images and texts.
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace oj::test {
namespace {

class Director : public Behaviour {
  DESCRIBE(Director, Behaviour)
};

class UiGraphicTweenTest : public UiTest {};

TEST_F(UiGraphicTweenTest, ImagesAndTextsFadeFillAndMove) {
  GameObject* canvas = MakeCanvas(540, 960);
  auto* director = Make("director")->AddComponent<Director>();
  Image* bar = Box("bar", canvas, {0, 0}, {400, 40});
  bar->type = ImageType::Filled;
  bar->fillAmount = 0;
  auto* label =
      Rect("label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {400, 80})->gameObject().AddComponent<Text>();
  label->text = "Ready";
  director->Tween(*bar).Fill(0.75f, 0.5f);
  director->Tween(*bar).Fade(0.2f, 0.5f);
  director->Tween(*bar).AnchorPos({120, -60}, 0.5f);  // through the image's own rectangle
  director->Tween(*label).Color({1, 0, 0, 1}, 0.5f);
  director->Tween(*label).AnchorPosY(300, 0.5f);
  Steps(40);
  EXPECT_NEAR(bar->fillAmount, 0.75f, 1e-4);
  EXPECT_NEAR(bar->color.a, 0.2f, 1e-4);
  EXPECT_NEAR(bar->rectTransform()->anchoredPosition().x, 120, 1e-3);
  EXPECT_NEAR(bar->rectTransform()->anchoredPosition().y, -60, 1e-3);
  EXPECT_NEAR(label->color.g, 0, 1e-4);
  EXPECT_NEAR(label->rectTransform()->anchoredPosition().y, 300, 1e-3);
  // The drawn geometry follows: the filled bar is three quarters of its width.
  UiDrawList list = ui().BuildDrawList();
  ASSERT_FALSE(list.items.empty());
  float lo = 1e9f, hi = -1e9f;
  for (auto& v : list.items[0].vertices) lo = std::min(lo, v.position.x), hi = std::max(hi, v.position.x);
  EXPECT_NEAR(hi - lo, 400 * 0.75f * 0.5f, 0.5f);  // half scale on a 540-wide screen
}

}  // namespace
}  // namespace oj::test
