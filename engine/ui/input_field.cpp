/*
 * Turns polled key presses into edits of one string. While the field is focused, Update gathers
 * the frame's characters and passes them to Type, which filters them and hands the result to
 * SetText; that stores the text and raises onValueChanged. Losing focus stops typing, deleting and
 * polling alike. Refresh brings the text and placeholder objects in line after a change of text or
 * focus.
 */
#include "engine/ui/input_field.h"

#include <cctype>

#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_system.h"

namespace oj {

namespace {

// The keys that type a character, by the platform's key names.
struct KeyChar {
  const char* key;
  char plain;
  char shifted;
};
constexpr KeyChar kKeys[] = {
    {"0", '0', ')'},        {"1", '1', '!'},        {"2", '2', '@'},        {"3", '3', '#'},
    {"4", '4', '$'},        {"5", '5', '%'},        {"6", '6', '^'},        {"7", '7', '&'},
    {"8", '8', '*'},        {"9", '9', '('},        {"Keypad 0", '0', '0'}, {"Keypad 1", '1', '1'},
    {"Keypad 2", '2', '2'}, {"Keypad 3", '3', '3'}, {"Keypad 4", '4', '4'}, {"Keypad 5", '5', '5'},
    {"Keypad 6", '6', '6'}, {"Keypad 7", '7', '7'}, {"Keypad 8", '8', '8'}, {"Keypad 9", '9', '9'},
    {"Space", ' ', ' '},    {"-", '-', '_'},        {"Keypad -", '-', '-'}, {".", '.', '>'},
    {",", ',', '<'},        {"/", '/', '?'},        {"=", '=', '+'},        {";", ';', ':'},
    {"'", '\'', '"'},
};

// Climbs from the topmost hit through its parents, so a hit on a child such as the label counts as
// the field. Something else drawn in front makes this false.
bool IsOver(GameObject& field, Vec2 screen) {
  auto* ui = field.engine().findSystem<UiSystem>();
  if (!ui) return false;
  for (GameObject* hit = ui->RaycastTop(screen); hit;
       hit = hit->transform().parent() ? &hit->transform().parent()->gameObject() : nullptr)
    if (hit == &field) return true;
  return false;
}

}  // namespace

void InputField::SetText(std::string value) {
  if (characterLimit > 0 && static_cast<int>(value.size()) > characterLimit)
    value.resize(static_cast<size_t>(characterLimit));
  // Compared after the cut: with a limit of 3 and text "abc", setting "abcd" refreshes the display
  // but raises no event.
  if (value == text) {
    Refresh();
    return;
  }
  text = std::move(value);
  Refresh();
  onValueChanged.Invoke(text);
}

bool InputField::Accepts(char c) const {
  if (contentType == InputContentType::IntegerNumber)
    return std::isdigit(static_cast<unsigned char>(c)) || (c == '-' && text.empty());
  return std::isprint(static_cast<unsigned char>(c)) != 0;
}

void InputField::Type(std::string_view characters) {
  if (!focused_) return;
  // Built on a copy so that a batch raises one event at most. With IntegerNumber, a limit of 5 and
  // text "123", typing "4a56" skips the "a", stops before the "6" and sets "12345".
  std::string value = text;
  for (char c : characters) {
    if (characterLimit > 0 && static_cast<int>(value.size()) >= characterLimit) break;
    if (!Accepts(c)) continue;
    value += c;
  }
  SetText(std::move(value));
}

void InputField::Backspace() {
  if (!focused_ || text.empty()) return;
  SetText(text.substr(0, text.size() - 1));
}

void InputField::ActivateInputField() {
  if (focused_ || !interactable || !CanvasGroup::EffectOn(gameObject()).interactable) return;
  focused_ = true;
  Refresh();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that calls this method again returns at once.
  focused_ = false;
  Refresh();
  onEndEdit.Invoke(text);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() {
  // A hidden field keeps its text but is no longer edited.
  if (focused_) {
    // Unlike DeactivateInputField, this path raises no onEndEdit.
    focused_ = false;
    Refresh();
  }
}

void InputField::Update() {
  if (!focused_) return;
  Input* input = engine().findSystem<Input>();
  if (!input) return;
  // A press that does not land on the field ends the edit.
  if (input->MouseButtonDown() && !IsOver(gameObject(), input->mousePosition())) {
    DeactivateInputField();
    return;
  }
  if (input->GetKeyDown("Return") || input->GetKeyDown("Keypad Enter") || input->GetKeyDown("Escape")) {
    DeactivateInputField();
    return;
  }
  // Runs before the frame's characters are added, so a deletion never removes one typed in the
  // same frame.
  if (input->GetKeyDown("Backspace")) Backspace();
  bool shift = input->GetKey("Left Shift") || input->GetKey("Right Shift");
  // Keys pressed in the same frame are added in table order, then letters alphabetically, not in
  // the order they were pressed.
  std::string typed;
  for (const KeyChar& k : kKeys)
    if (input->GetKeyDown(k.key)) typed += shift ? k.shifted : k.plain;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const char name[2] = {letter, 0};
    if (input->GetKeyDown(name)) typed += shift ? letter : static_cast<char>(std::tolower(letter));
  }
  if (!typed.empty()) Type(typed);
}

void InputField::Refresh() {
  if (textComponent) {
    // Tags in typed text show as written.
    textComponent->richText = false;
    // The caret exists only in the displayed string; `text` never contains it.
    textComponent->SetText(focused_ ? text + kCaret : text);
  }
  if (placeholder) placeholder->gameObject().SetActive(text.empty() && !focused_);
}

}  // namespace oj
