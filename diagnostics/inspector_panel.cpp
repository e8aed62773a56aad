// The SDK inspector's result panel: built entirely from code over the game, a scrolling list of
// the result rows (green passed, red failed, dependent rows indented below their library) and
// a Close button that removes it. A spinner turns while the checks run.
#include <cstdio>

#include "diagnostics/coroutine_runner.h"
#include "diagnostics/loading_indicator.h"
#include "diagnostics/vessa_sdk_inspector.h"
#include "engine/core/log.h"
#include "engine/debug_gui/debug_gui.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace oj::VessaSdk {

namespace {
constexpr int kPanelOrder = 1000;     // over the game's popups and the publisher panels
constexpr float kAlignLeft = 20;      // canvas units from the content's left edge
constexpr float kAlignTop = 100;      // canvas units below the content's top
constexpr float kItemHeight = 80;     // canvas units per row
constexpr float kIndent = 20;         // canvas units per level of dependency
constexpr float kContentSlack = 180;  // canvas units below the last row
constexpr float kItemMargin = 50;     // canvas units the row leaves free on the right
constexpr int kRowFontSize = 28;
const Color kPassed{0, 1, 0, 1};
const Color kFailed{1, 0, 0, 1};
const Color kViewport{0.5f, 0.5f, 0.5f, 1};

RectTransform* AddRect(GameObject& o, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 at, Vec2 size) {
  auto* r = o.AddComponent<RectTransform>();
  r->SetAnchors(anchorMin, anchorMax);
  r->SetPivot(pivot);
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(at);
  return r;
}

std::string Number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

std::string Pair(Vec2 v) { return "(" + Number(v.x) + ", " + Number(v.y) + ")"; }
}  // namespace

void VessaSdkInspector::AssignFont(Text& text) {
  // The game's Latin face; the UI canvas falls back to it in any case.
  text.SetFont(Font::Named(Font::kLatin));
}

LoadingIndicatorWithoutComponent* VessaSdkInspector::ShowLoadingIndicator() {
  auto* loading = new LoadingIndicatorWithoutComponent();
  loading->StartLoading();
  return loading;
}

void VessaSdkInspector::HideLoadingIndicator(LoadingIndicatorWithoutComponent* loading) {
  if (loading) loading->StopLoading();
}

void VessaSdkInspector::ShowInfo() {
  Task<Rows> task = Validate();  // runs up to its first wait: the project-id request is out
  std::shared_ptr<LoadingIndicatorWithoutComponent> loading(ShowLoadingIndicator());
  CoroutineRunner::Instance().Run(ShowWhenDone(task, loading));
}

Routine VessaSdkInspector::ShowWhenDone(Task<Rows> task, std::shared_ptr<LoadingIndicatorWithoutComponent> loading) {
  co_await Until([&task, &loading] { return task.Done() || !loading->canvasAlive(); });
  // A scene load took the spinner away: the panel belonged to that scene, so none is built.
  if (!task.Done()) {
    loading->StopLoading();
    co_return;
  }
  if (task.failed())
    LogWarning("VessaSdkInspector: the required-library list cannot be read (" + *task.error() +
               "); showing the rows checked so far");
  GetInstance().BuildPanel(task.value());
  loading->StopLoading();
}

GameObject& VessaSdkInspector::BuildPanel(const Rows& rows) {
  Engine& engine = Engine::Current();
  GameObject* canvas = engine.CreateObject("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>()->SetSortOrder(kPanelOrder);
  canvas->AddComponent<CanvasScaler>();

  GameObject* scrollView = engine.CreateObject("ScrollView", &canvas->transform());
  AddRect(*scrollView, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* scroll = scrollView->AddComponent<ScrollRect>();

  GameObject* viewport = engine.CreateObject("Viewport", &scrollView->transform());
  auto* viewRect = AddRect(*viewport, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  viewport->AddComponent<RectMask2D>();
  viewport->AddComponent<Image>()->SetColor(kViewport);

  GameObject* content = engine.CreateObject("Content", &viewport->transform());
  auto* contentRect = AddRect(*content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});

  int index = 0;
  for (const LibRequiredDataValidateResult& row : rows) {
    int below = CreateItem(*content, row, kAlignLeft, kAlignTop, kItemHeight, index, 0);
    index += below + 1;
  }

  scroll->viewport = viewRect;
  scroll->content = contentRect;
  scroll->horizontal = false;
  scroll->vertical = true;
  contentRect->SetSizeDelta({0, static_cast<float>(index) * kItemHeight + kContentSlack});

  CreateCloseButton(*canvas);
  return *canvas;
}

int VessaSdkInspector::CreateItem(GameObject& contentGO, const LibRequiredDataValidateResult& result, float alignLeft,
                                  float alignTop, float itemHeight, int index, int depth) {
  Engine& engine = contentGO.engine();
  GameObject* item = engine.CreateObject("Item " + result.Name, &contentGO.transform());
  // The canvas is laid out on the reference screen's width whatever the window's size.
  float width = CanvasScaler::kReferenceResolution.x - kItemMargin;
  auto* rect =
      AddRect(*item, {0, 1}, {0, 1}, {0, 1},
              {alignLeft + static_cast<float>(depth) * kIndent, -alignTop - itemHeight * static_cast<float>(index)},
              {width, itemHeight});
  auto* text = item->AddComponent<Text>();
  AssignFont(*text);
  text->SetText(result.Name);
  text->SetAlignment(TextAnchor::MiddleLeft);
  text->SetFontSize(kRowFontSize);
  // A failed row is red; the game's face has no italic, so colour alone marks it.
  text->SetColor(result.IsValid ? kPassed : kFailed);

  Vec2 screen = engine.findSystem<UiSystem>() ? engine.findSystem<UiSystem>()->screenSize() : Vec2(540, 960);
  LogInfo("createItem " + result.Name + " , " + std::to_string(index) + " , " + std::to_string(depth) + " , " +
          Number(screen.x) + " , " + Number(screen.y) + " , " + Number(engine.system<DebugGui>().dotsPerInch()) +
          " , " + Pair(rect->anchorMin) + " , " + Pair(rect->anchorMax));

  if (result.deps.empty()) return 0;
  int next = index + 1, total = 0;
  for (const LibRequiredDataValidateResult& d : result.deps) {
    int below = CreateItem(contentGO, d, alignLeft, alignTop, itemHeight, next, depth + 1);
    total += below;
    next += below + 1;
  }
  return static_cast<int>(result.deps.size()) + total;
}

void VessaSdkInspector::CreateCloseButton(GameObject& parent) {
  Engine& engine = parent.engine();
  GameObject* button = engine.CreateObject("CloseButton", &parent.transform());
  AddRect(*button, {1, 1}, {1, 1}, {1, 1}, {-30, -30}, {100, 50});
  button->AddComponent<Image>()->SetColor(kPassed);
  auto* click = button->AddComponent<Button>();

  GameObject* label = engine.CreateObject("ButtonText", &button->transform());
  AddRect(*label, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50});
  auto* text = label->AddComponent<Text>();
  text->SetText("Close");
  text->SetFontSize(kRowFontSize);
  AssignFont(*text);
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetColor(Color{0, 0, 0, 1});
  text->raycastTarget = false;

  Ref<GameObject> panel = &parent;
  click->onClick.AddListener(click, [panel] {
    if (panel) panel->engine().Destroy(panel.get());
  });
}

}  // namespace oj::VessaSdk
