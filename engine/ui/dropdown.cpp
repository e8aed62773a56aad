/*
 * Keeps a chosen index into the options and builds the open list from scratch in Show: a blocker
 * sheet under the root canvas and a list of button rows under the dropdown itself. Clicks on a row
 * or the sheet come back through Hide, and a row then goes on to SetValue. list_ doubles as the
 * open flag, so Hide must reset it before Show can build again. AddOptions, ClearOptions and
 * SetValue finish by bringing the caption up to date.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace oj {

namespace {
const Color kListColour{1, 1, 1, 1};
const Color kChosenColour{0.85f, 0.92f, 1, 1};
const Color kItemTextColour{0.2f, 0.2f, 0.2f, 1};
constexpr float kTextInset = 20;  // canvas units left of an option's text

RectTransform* Stretch(GameObject& o) {
  auto* r = o.AddComponent<RectTransform>();
  r->SetAnchors({0, 0}, {1, 1});
  r->SetSizeDelta({0, 0});
  r->SetAnchoredPosition({0, 0});
  return r;
}
}  // namespace

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  options.insert(options.end(), texts.begin(), texts.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  // The index returns to 0 without raising onValueChanged.
  value = 0;
  RefreshShownValue();
}

std::string Dropdown::SelectedText() const {
  if (options.empty()) return {};
  // Clamps for reading and leaves value as it is: with 3 options, a value of 7 shows options[2].
  return options[static_cast<size_t>(std::clamp(value, 0, static_cast<int>(options.size()) - 1))];
}

void Dropdown::SetValue(int index) {
  int clamped = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
  // The comparison uses the clamped index, so asking for 9 while the last of 3 options is chosen
  // raises no event.
  if (clamped == value) {
    RefreshShownValue();
    return;
  }
  value = clamped;
  RefreshShownValue();
  onValueChanged.Invoke(value);
}

void Dropdown::RefreshShownValue() {
  if (captionText) captionText->SetText(SelectedText());
}

void Dropdown::OnPointerClick(PointerEventData&) {
  // Closing is tested first, so an open list can still be closed after the field was locked.
  if (expanded()) {
    Hide();
  } else if (interactable && CanvasGroup::EffectOn(gameObject()).interactable) {
    Show();
  }
}

void Dropdown::Show() {
  if (expanded() || options.empty()) return;
  auto* own = gameObject().GetComponent<RectTransform>();
  Canvas* canvas = nullptr;
  for (Transform* t = &transform(); t && !canvas; t = t->parent()) canvas = t->gameObject().GetComponent<Canvas>();
  if (!own || !canvas) return;
  Engine& e = engine();

  // A clear sheet over the whole canvas that closes the list when pressed beside it.
  Canvas* root = canvas->rootCanvas();
  GameObject* blocker = e.CreateObject("Blocker", &root->transform());
  Stretch(*blocker);
  auto* sheet = blocker->AddComponent<Canvas>();
  sheet->overrideSorting = true;
  // One below the list's order, so the sheet covers the canvas but leaves the rows clickable above
  // it.
  sheet->SetSortOrder(kListOrder - 1);
  blocker->AddComponent<Image>()->SetColor(Color{0, 0, 0, 0});
  auto* close = blocker->AddComponent<Button>();
  close->onClick.AddListener(this, [this] { Hide(); });
  blocker_ = blocker;

  // The list hangs below the field, as wide as it.
  GameObject* list = e.CreateObject("Dropdown List", &transform());
  auto* rect = list->AddComponent<RectTransform>();
  // Anchored to the field's bottom edge with the pivot on top, the list grows downwards; 3 options
  // of 80 units make it 240 high.
  rect->SetAnchors({0, 0}, {1, 0});
  rect->SetPivot({0.5f, 1});
  rect->SetSizeDelta({0, itemHeight * static_cast<float>(options.size())});
  rect->SetAnchoredPosition({0, 0});
  auto* over = list->AddComponent<Canvas>();
  over->overrideSorting = true;
  over->SetSortOrder(kListOrder);
  list->AddComponent<Image>()->SetColor(kListColour);
  list_ = list;

  for (size_t i = 0; i < options.size(); ++i) {
    GameObject* item = e.CreateObject("Item " + std::to_string(i) + ": " + options[i], &list->transform());
    auto* r = item->AddComponent<RectTransform>();
    r->SetAnchors({0, 1}, {1, 1});
    r->SetPivot({0.5f, 1});
    r->SetSizeDelta({0, itemHeight});
    // Rows stack down from the list's top edge: row 2 at 80 units sits at -160.
    r->SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
    item->AddComponent<Image>()->SetColor(static_cast<int>(i) == value ? kChosenColour : kListColour);
    auto* button = item->AddComponent<Button>();
    const int index = static_cast<int>(i);
    button->onClick.AddListener(this, [this, index] {
      // Closing first means that listeners of onValueChanged already find expanded() false.
      Hide();
      SetValue(index);
    });
    GameObject* label = e.CreateObject("Item Label", &item->transform());
    auto* lr = Stretch(*label);
    lr->SetSizeDelta({-2 * kTextInset, 0});
    auto* text = label->AddComponent<Text>();
    // Keeps the text from taking the pointer hit meant for the row's button.
    text->raycastTarget = false;
    if (captionText) {
      text->SetFont(captionText->font);
      text->SetFontSize(captionText->fontSize);
    }
    text->SetAlignment(TextAnchor::MiddleLeft);
    text->SetColor(kItemTextColour);
    text->SetText(options[i]);
  }
}

void Dropdown::Hide() {
  if (list_) engine().Destroy(list_.get());
  // The sheet hangs under the root canvas, not under the list, so it has to be destroyed
  // separately.
  if (blocker_) engine().Destroy(blocker_.get());
  list_.reset();
  blocker_.reset();
}

std::vector<GameObject*> Dropdown::Items() const {
  std::vector<GameObject*> out;
  if (!list_) return out;
  for (Transform* c : list_->transform().children()) out.push_back(&c->gameObject());
  return out;
}

}  // namespace oj
