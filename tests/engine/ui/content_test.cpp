/*
 * Builds interface objects from YAML text, as content would supply them, then checks the resulting
 * layout, sends pointer input to a button and tweens the parts. The load goes into the active
 * scene, and a step must follow before sizes are read. A second test feeds in faulty text and
 * expects an error that names the mistake.
 */
#include <filesystem>

#include "engine/content/scene_loader.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace oj::test {
namespace {

class ProbeCard : public Behaviour {
  // Content reaches a method by name: the popup's button asks for card.OnPlay, which is listed
  // here under Calls.
  DESCRIBE(ProbeCard, Behaviour, Calls(OnPlay, Fade))
  void OnPlay() { ++plays; }
  // Needs an Image on the same object, as the result of GetComponent is used unchecked.
  void Fade() { Tween(*gameObject().GetComponent<Image>()).Fade(0, 1); }
  int plays = 0;
};

class UiContentTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Resources::SetRoot(std::filesystem::path(OJ_SOURCE_DIR));
    // Half the 1080 units of the reference width. With match at 0 the width alone sets the scale,
    // so one canvas unit is half a pixel.
    ui().SetScreen(540, 960);
  }
  GameObject& Load(const std::string& yaml) {
    return LoadObject(engine().activeScene(), ParseYaml(yaml, "popup.yaml"), OJ_SOURCE_DIR);
  }
};

TEST_F(UiContentTest, APopupWrittenInContentLaysOutAndClicks) {
  // Paths start below the root, as in card/list/rows. The ScrollRect names its content above the
  // children that define it, and the test expects the reference to reach that very object.
  GameObject& root = Load(R"(
name: popups
Canvas: {sortOrder: 10}
CanvasScaler: {match: 0}
RectTransform: {}
children:
  - name: card
    RectTransform: {size: [900, 1100]}
    Image: {color: "#fff4e0"}
    ProbeCard: {}
    CanvasGroup: {alpha: 0.9}
    children:
      - {name: title, RectTransform: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], at: [0, -40], size: [-80, 160]},
         Text: {text: "<color=#ff8800>Well</color> done!", font: quicksand, fontSize: 90, alignment: UpperCenter,
                bestFit: true, minSize: 40, maxSize: 90, outlineWidth: 3, outlineColor: "#ffffff"}}
      - name: play
        RectTransform: {anchorMin: [0.5, 0], anchorMax: [0.5, 0], at: [0, 200], size: [360, 140]}
        Image: {type: Sliced, color: "#7ccf6a"}
        Button: {onClick: [card.OnPlay]}
      - name: list
        RectTransform: {size: [800, 400]}
        RectMask2D: {}
        ScrollRect: {content: card/list/rows, horizontal: false, movementType: Clamped}
        children:
          - name: rows
            RectTransform: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], size: [0, 0]}
            VerticalLayoutGroup: {padding: [0, 0, 10, 10], spacing: 4, fitContent: true}
            children: [{name: a, RectTransform: {size: [100, 300]}}, {name: b, RectTransform: {size: [100, 300]}}]
)");
  Steps(1);
  auto* card = root.Find("card");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(root.GetComponent<Canvas>()->sortOrder, 10);
  auto* rows = root.Find("card/list/rows")->GetComponent<RectTransform>();
  // The rows start with height 0; fitContent grows them to both children plus the spacing and the
  // top and bottom padding, 624 in all.
  EXPECT_NEAR(rows->rect().height(), 10 + 300 + 4 + 300 + 10, 1e-3);
  EXPECT_EQ(root.Find("card/list")->GetComponent<ScrollRect>()->content.get(), rows);
  auto* title = root.Find("card/title")->GetComponent<Text>();
  // The title's anchors span the card's full width, so its size of -80 is added to 900 and leaves
  // 820.
  EXPECT_EQ(title->rectTransform()->rect().width(), 900 - 80);
  EXPECT_LE(title->Layout().fontSize, 90);

  Vec2 at = ScreenOf(root.Find("card/play")->GetComponent<RectTransform>());
  // Screen y grows downwards here: the card's bottom edge is at 480 + 275 = 755, and the button's
  // middle is 100 pixels above it, at 655.
  EXPECT_NEAR(at.y, 480 + 550 / 2.0f - 200 / 2.0f, 0.01);  // 200 units above the card's bottom, at half scale
  // Press and release share one pointer and one point, and the click is counted without a step in
  // between.
  ui().PointerDown(0, at);
  ui().PointerUp(0, at);
  EXPECT_EQ(card->GetComponent<ProbeCard>()->plays, 1);

  // Tweens reach the image's colour and the rectangle's anchored position.
  card->GetComponent<ProbeCard>()->Fade();
  // The fade takes 60 frames, so 70 leave some to spare, as 40 do for the 30-frame move below.
  Steps(70);
  EXPECT_NEAR(card->GetComponent<Image>()->color.a, 0, 1e-4);
  auto* script = card->GetComponent<ProbeCard>();
  script->Tween(*card->GetComponent<RectTransform>()).AnchorPosY(300, 0.5f);
  Steps(40);
  EXPECT_NEAR(card->GetComponent<RectTransform>()->anchoredPosition().y, 300, 1e-3);
}

TEST_F(UiContentTest, ContentMistakesAreRefusedWithTheNameAtFault) {
  // Gives back the message of a ContentError, or a text that holds none of the words searched for,
  // so content that loads without complaint fails the check.
  auto error = [&](const std::string& yaml) {
    try {
      Load(yaml);
    } catch (const ContentError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_NE(error("{name: x, Image: {type: Stretched}}").find("Stretched"), std::string::npos);
  EXPECT_NE(error("{name: x, RectTransform: {sizeDelta: [1, 2]}}").find("sizeDelta"), std::string::npos);
  EXPECT_NE(error("{name: x, Text: {font: comic-sans}}").find("comic-sans"), std::string::npos);
  // Two numbers are given where four are needed, so here the message must list the expected sides
  // instead of repeating a wrong word.
  EXPECT_NE(error("{name: x, VerticalLayoutGroup: {padding: [1, 2]}}").find("left, right, top, bottom"),
            std::string::npos);
}

}  // namespace
}  // namespace oj::test
