/*
 * Drives text fields and a dropdown mostly through the engine's input system, so a tap or key
 * takes the path from an injected event through a frame to the widget. Tap() and Key() run a frame
 * after each half of the gesture. The number field test calls the field's own methods instead, to
 * check filtering and the hint without focus by touch. The canvas is at half scale, so positions
 * given to Tap() are screen pixels and those given to Box() are canvas units.
 */
#include "engine/input/input.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "tests/engine/ui/ui_fixture.h"

namespace oj::test {
namespace {

class TextFieldDropdownTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas(540, 960);
  }
  // Press and release are injected in separate frames, so the widgets meet them as two events in
  // order. Positions are screen pixels with y growing downwards.
  void Tap(Vec2 at) {
    Input& input = engine().system<Input>();
    input.InjectPointer(platform::EventKind::PointerDown, at);
    Steps(1);
    input.InjectPointer(platform::EventKind::PointerUp, at);
    Steps(1);
  }
  void Key(const std::string& name) {
    Input& input = engine().system<Input>();
    input.Inject({platform::EventKind::KeyDown, 0, 0, 0, 0, 0, name});
    Steps(1);
    input.Inject({platform::EventKind::KeyUp, 0, 0, 0, 0, 0, name});
    Steps(1);
  }
  // Makes a box that receives presses, with a stretched label inside that shows the text. The
  // label is no raycast target, so a press on the letters reaches the box that carries the field.
  InputField* Field(const std::string& name, Vec2 at) {
    Image* box = Box(name, canvas, at, {400, 100});
    GameObject& o = box->gameObject();
    RectTransform* label = Rect("text", &o, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* text = label->gameObject().AddComponent<Text>();
    text->raycastTarget = false;
    auto* field = o.AddComponent<InputField>();
    field->textComponent = text;
    return field;
  }
  GameObject* canvas = nullptr;
};

TEST_F(TextFieldDropdownTest, AClickedFieldTakesTypedKeysUntilReturnOrAPressElsewhere) {
  InputField* field = Field("field", {0, 200});
  std::vector<std::string> changes, ends;
  // The listeners write into vectors local to the test, captured by reference.
  field->onValueChanged.AddListener([&](std::string t) { changes.push_back(t); });
  field->onEndEdit.AddListener([&](std::string t) { ends.push_back(t); });
  Steps(1);
  Key("A");  // not focused: ignored
  EXPECT_EQ(field->GetText(), "");
  Tap(ScreenOf(field->gameObject().GetComponent<RectTransform>()));
  ASSERT_TRUE(field->isFocused());
  // The text grows as "h", "hi", "hi ", "hi 2", then loses the 2 and gains the 3. Key names are
  // upper case, but without a shift key the letters arrive in lower case.
  for (const char* k : {"H", "I", "Space", "2", "Backspace", "3"}) Key(k);
  EXPECT_EQ(field->GetText(), "hi 3");
  // The caret exists only in the displayed text; GetText() stays free of it, and so does what
  // listeners receive at the end.
  EXPECT_EQ(field->textComponent->text, "hi 3|") << "a caret while editing";
  Key("Return");
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(field->textComponent->text, "hi 3");
  EXPECT_EQ(ends, std::vector<std::string>{"hi 3"});
  EXPECT_EQ(changes.back(), "hi 3");

  Tap(ScreenOf(field->gameObject().GetComponent<RectTransform>()));
  // The field covers y from 355 to 405 on the screen, so this point is well below it. The second
  // end event arrives although the text did not change.
  Tap({270, 900});  // a press beside the field ends the edit
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends.size(), 2u);
}

TEST_F(TextFieldDropdownTest, ANumberFieldTakesDigitsUpToItsLimitAndShowsItsHintWhenEmpty) {
  InputField* field = Field("number", {0, 0});
  field->contentType = InputContentType::IntegerNumber;
  field->characterLimit = 3;
  RectTransform* hint = Rect("hint", &field->gameObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  field->placeholder = hint->gameObject().AddComponent<Text>();
  Steps(1);
  EXPECT_TRUE(hint->gameObject().activeSelf());
  field->ActivateInputField();
  field->Type("1a2.34");
  // The letter and the point are dropped and do not use up the limit; the digits 1, 2 and 3 fill
  // it and the 4 is refused.
  EXPECT_EQ(field->GetText(), "123");
  field->DeactivateInputField();
  // The hint depends on the text being empty, not only on focus, so it stays hidden after editing
  // ends. Clearing the text brings it back at once, without a frame in between.
  EXPECT_FALSE(hint->gameObject().activeSelf());
  field->SetText("");
  EXPECT_TRUE(hint->gameObject().activeSelf());
}

TEST_F(TextFieldDropdownTest, ADropDownOpensOverTheCanvasAndAClickChoosesAnOption) {
  Image* box = Box("list", canvas, {0, 400}, {500, 100});
  RectTransform* label = Rect("label", &box->gameObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* caption = label->gameObject().AddComponent<Text>();
  caption->raycastTarget = false;
  auto* dropdown = box->gameObject().AddComponent<Dropdown>();
  dropdown->captionText = caption;
  dropdown->AddOptions({"zero", "one", "two"});
  // This box covers y from 305 to 455 on the screen, directly below the dropdown, which ends at
  // 305. A list left at the dropdown's own depth would lose its taps to it.
  Box("later sibling", canvas, {0, 200}, {1000, 300});  // drawn after the field, under where the list opens
  std::vector<int> chosen;
  dropdown->onValueChanged.AddListener([&](int v) { chosen.push_back(v); });
  Steps(1);
  EXPECT_EQ(caption->text, "zero");

  Tap(ScreenOf(box->gameObject().GetComponent<RectTransform>()));
  ASSERT_TRUE(dropdown->expanded());
  // The items are fetched while the list is open, and the count is asserted before one is picked
  // by index.
  auto items = dropdown->Items();
  ASSERT_EQ(items.size(), 3u);
  Tap(ScreenOf(items[2]->GetComponent<RectTransform>()));
  Steps(1);
  EXPECT_FALSE(dropdown->expanded());
  EXPECT_EQ(dropdown->GetValue(), 2);
  EXPECT_EQ(caption->text, "two");
  // Exactly one notification, carrying the index of the option and not its text; opening the list
  // sends none.
  EXPECT_EQ(chosen, std::vector<int>{2});

  Tap(ScreenOf(box->gameObject().GetComponent<RectTransform>()));
  ASSERT_TRUE(dropdown->expanded());
  Tap({500, 930});  // beside the list: it closes and the choice stays
  Steps(1);
  EXPECT_FALSE(dropdown->expanded());
  EXPECT_EQ(dropdown->GetValue(), 2);
  dropdown->SetValue(9);
  EXPECT_EQ(dropdown->GetValue(), 2) << "clamped to the last option";
}

}  // namespace
}  // namespace oj::test
