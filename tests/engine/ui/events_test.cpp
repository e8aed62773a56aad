#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_fixture.h"

namespace oj::test {
namespace {

class ProbeButton : public Button {
  DESCRIBE(ProbeButton, Button)
  int presses = 0, releases = 0;

 protected:
  void OnPressed() override { ++presses; }
  void OnReleased() override { ++releases; }
};

std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

// A draggable piece that lets hits through while dragged, as a dragged icon does.
class ProbePiece : public Behaviour, public BeginDragHandler, public DragHandler, public EndDragHandler {
  DESCRIBE(ProbePiece, Behaviour)
  void OnBeginDrag(PointerEventData&) override {
    Journal().push_back("begin");
    gameObject().GetComponent<CanvasGroup>()->blocksRaycasts = false;
  }
  void OnDrag(PointerEventData&) override { ++drags; }
  void OnEndDrag(PointerEventData&) override {
    Journal().push_back("end");
    gameObject().GetComponent<CanvasGroup>()->blocksRaycasts = true;
  }
  int drags = 0;
};

class ProbeSlot : public Behaviour, public DropHandler {
  DESCRIBE(ProbeSlot, Behaviour)
  void OnDrop(PointerEventData& e) override {
    Journal().push_back("drop");
    dropped = e.pointerDrag;
  }
  GameObject* dropped = nullptr;
};

class ProbeHover : public Behaviour, public PointerEnterHandler, public PointerExitHandler {
  DESCRIBE(ProbeHover, Behaviour)
  void OnPointerEnter(PointerEventData&) override { ++enters; }
  void OnPointerExit(PointerEventData&) override { ++exits; }
  int enters = 0, exits = 0;
};

class UiEventsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Journal().clear();
    canvas = MakeCanvas(540, 960);  // half scale: one screen pixel is two canvas units
  }
  ProbeButton* MakeButton(GameObject* parent, Vec2 at, int* clicks) {
    Image* img = Box("button", parent, at, {300, 120});
    auto* b = img->gameObject().AddComponent<ProbeButton>();
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
  // Presses at `from`, moves in `steps` frames to `to`, releases there.
  void Drag(int pointer, Vec2 from, Vec2 to, int steps) {
    ui().PointerDown(pointer, from);
    for (int i = 1; i <= steps; ++i) {
      ui().PointerMove(pointer, from + (to - from) * (static_cast<float>(i) / steps));
      Steps(1);
    }
    ui().PointerUp(pointer, to);
  }
  GameObject* canvas = nullptr;
};

TEST_F(UiEventsTest, ButtonClicksOnlyWhenReleasedOverItAndInteractable) {
  int clicks = 0;
  ProbeButton* b = MakeButton(canvas, {0, 0}, &clicks);
  Steps(1);
  Vec2 at = ScreenOf(b->gameObject().GetComponent<RectTransform>());
  EXPECT_TRUE(ui().PointerDown(0, at));
  EXPECT_TRUE(b->isPressed());
  ui().PointerUp(0, at);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(b->presses, 1);
  EXPECT_EQ(b->releases, 1);

  // Pressed, then released off the button: the press ends without a click.
  ui().PointerDown(0, at);
  ui().PointerMove(0, at + Vec2(200, 0));
  ui().PointerUp(0, at + Vec2(200, 0));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(b->releases, 2);
  EXPECT_FALSE(b->isPressed());

  // A press that misses every UI element is not taken.
  EXPECT_FALSE(ui().PointerDown(0, {10, 10}));
  ui().PointerUp(0, {10, 10});

  // Off by its own flag or by a group above it: no press and no click.
  b->interactable = false;
  ui().PointerDown(0, at);
  ui().PointerUp(0, at);
  b->interactable = true;
  auto* group = canvas->AddComponent<CanvasGroup>();
  group->interactable = false;
  ui().PointerDown(0, at);
  ui().PointerUp(0, at);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(b->presses, 2);
  group->interactable = true;
  b->Click();
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiEventsTest, GroupsThatDoNotBlockLetHitsThroughAndHoverFollows) {
  int clicks = 0;
  ProbeButton* b = MakeButton(canvas, {0, 0}, &clicks);
  Image* cover = Box("cover", canvas, {0, 0}, {600, 600});
  auto* hover = cover->gameObject().AddComponent<ProbeHover>();
  Vec2 at = ScreenOf(b->gameObject().GetComponent<RectTransform>());
  EXPECT_EQ(ui().RaycastTop(at), &cover->gameObject());
  ui().PointerMove(0, at);
  EXPECT_EQ(hover->enters, 1);
  ui().PointerMove(0, {5, 5});
  EXPECT_EQ(hover->exits, 1);
  EXPECT_TRUE(ui().IsPointerOverUI(at));
  EXPECT_FALSE(ui().IsPointerOverUI({5, 5}));

  auto* group = cover->gameObject().AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  EXPECT_EQ(ui().RaycastTop(at), &b->gameObject());
  ui().PointerDown(0, at);
  ui().PointerUp(0, at);
  EXPECT_EQ(clicks, 1);
  cover->raycastTarget = false;
  group->blocksRaycasts = true;
  EXPECT_EQ(ui().RaycastTop(at), &b->gameObject());
  // A hidden object takes nothing.
  b->gameObject().SetActive(false);
  EXPECT_EQ(ui().RaycastTop(at), nullptr);
}

TEST_F(UiEventsTest, DropArrivesBeforeEndDragAndOnlyOverATarget) {
  Image* slotImg = Box("slot", canvas, {300, 0}, {200, 200});
  auto* slot = slotImg->gameObject().AddComponent<ProbeSlot>();
  Image* pieceImg = Box("piece", canvas, {-300, 0}, {150, 150});
  pieceImg->gameObject().AddComponent<CanvasGroup>();
  auto* piece = pieceImg->gameObject().AddComponent<ProbePiece>();
  Vec2 from = ScreenOf(pieceImg->rectTransform()), to = ScreenOf(slotImg->rectTransform());

  Drag(0, from, to, 6);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"begin", "drop", "end"}));
  EXPECT_EQ(slot->dropped, &pieceImg->gameObject());
  EXPECT_GE(piece->drags, 5);

  Journal().clear();
  Drag(0, from, {270, 900}, 6);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"begin", "end"}));

  // A second finger neither starts anything nor ends the first one's drag.
  Journal().clear();
  ui().PointerDown(1, from);
  ui().PointerMove(1, from + Vec2(40, 0));
  EXPECT_FALSE(ui().PointerDown(2, to));
  ui().PointerUp(2, to);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"begin"}));
  ui().CancelPointers();  // focus lost: the drag ends without a drop
  EXPECT_EQ(Journal(), (std::vector<std::string>{"begin", "end"}));
}

class UiScrollTest : public UiEventsTest {
 protected:
  void SetUp() override {
    UiEventsTest::SetUp();
    // A viewport of 1000 x 1000 in the middle of the canvas, with a 3000-high list in it whose
    // top sits at the viewport's top; its anchored y grows as it scrolls towards the end.
    RectTransform* view = Rect("viewport", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 1000});
    view->gameObject().AddComponent<Image>();
    view->gameObject().AddComponent<RectMask2D>();
    content = Rect("content", &view->gameObject(), {0, 1}, {1, 1}, {0, 0}, {0, 3000}, {0.5f, 1});
    scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    scroll->onValueChanged.Connect([this](Vec2) { ++changes; });
    Steps(1);
  }
  float Y() { return content->anchoredPosition().y; }
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
  int changes = 0;
};

TEST_F(UiScrollTest, DragMovesTheListThenInertiaCarriesItAndSlowsDown) {
  // 100 screen pixels up is 200 canvas units at half scale; the list follows from where the
  // drag began, the first step of 20 pixels (past the threshold).
  Drag(0, {270, 600}, {270, 500}, 5);
  EXPECT_NEAR(Y(), 160, 0.01);
  EXPECT_GT(scroll->velocity().y, 0);
  EXPECT_GT(changes, 0);
  float before = Y();
  Steps(1);
  float firstStep = Y() - before;
  EXPECT_GT(firstStep, 0);
  Steps(30);
  float later = Y();
  Steps(1);
  EXPECT_LT(Y() - later, firstStep);  // slower than just after the release
  Steps(600);
  EXPECT_EQ(scroll->velocity(), Vec2(0, 0));
  EXPECT_LE(Y(), 2000.01f);  // never past the end
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - Y() / 2000, 1e-4);
}

TEST_F(UiScrollTest, PastAnEndItStretchesLessThanThePointerAndSpringsBack) {
  Drag(0, {270, 400}, {270, 600}, 5);  // pulls the top of the list down by 400 units
  EXPECT_LT(Y(), 0);
  EXPECT_GT(Y(), -400);
  Steps(120);
  EXPECT_NEAR(Y(), 0, 0.5);
  EXPECT_EQ(scroll->velocity(), Vec2(0, 0));

  scroll->movementType = MovementType::Clamped;
  Drag(0, {270, 400}, {270, 600}, 5);
  EXPECT_NEAR(Y(), 0, 0.01);
}

TEST_F(UiScrollTest, WheelAndNormalisedPositionMoveTheList) {
  ui().Wheel({270, 480}, -3);  // three steps down
  EXPECT_NEAR(Y(), 300, 0.01);
  ui().Wheel({270, 480}, 10);  // back up and no further than the top
  EXPECT_NEAR(Y(), 0, 0.01);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(Y(), 2000, 0.01);
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(Y(), 1500, 0.01);
  ui().Wheel({5, 5}, -1);  // outside the list: nothing
  EXPECT_NEAR(Y(), 1500, 0.01);
}

TEST_F(UiScrollTest, ADragStartedOnAButtonScrollsTheListAndDoesNotClick) {
  int clicks = 0;
  ProbeButton* b = MakeButton(&content->gameObject(), {0, -200}, &clicks);
  b->gameObject().GetComponent<RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
  Steps(1);
  Vec2 at = ScreenOf(b->gameObject().GetComponent<RectTransform>());
  // Within the threshold (10 screen pixels here) it is still a tap.
  Drag(0, at, at + Vec2(0, -4), 2);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(Y(), 0, 0.01);

  Drag(0, at, at + Vec2(0, -40), 4);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(b->releases, 2);  // let go when the drag began
  EXPECT_FALSE(b->isPressed());
  EXPECT_NEAR(Y(), 80 - 20, 0.01);  // 40 pixels less the first step of 10
}

}  // namespace
}  // namespace oj::test
