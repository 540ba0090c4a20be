/*
 * Drives a text field as a user would: events are fed to the world's input, a frame is stepped,
 * and the field's text, label, caret and listener calls are read back. The fixture builds the
 * field with its label and placeholder under the base's canvas, and the listeners log into two
 * vectors that the tests compare. The world has to be woken and the field tapped before typing has
 * an effect, which Focus() does in one call.
 */
#include "platform/ui/input_field.h"

#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "pointer_fixture.h"

namespace geo {
namespace {

// A field of 600 × 80 units in the middle (pixels 330..630 by 250..290).
class InputFieldTest : public PointerTest {
 protected:
  InputFieldTest() {
    Object& box = Box("field", *canvas, {600, 80});
    field = &box.Add<InputField>();
    // Both texts are inset 16 units left and right, which leaves 600 - 32 = 568 units of room and
    // starts the text 8 pixels inside the box.
    Object& label = world.activeScene().Create("text", &box);
    label.MakeRect().Fill(16, 0, 16, 0);
    field->textComponent = &label.Add<Text>();
    Object& hint = world.activeScene().Create("placeholder", &box);
    hint.MakeRect().Fill(16, 0, 16, 0);
    field->placeholder = &hint.Add<Text>();
    field->placeholder->text = "请输入";
    field->onValueChanged.Add([this](const std::string& text) { changes.push_back(text); });
    field->onEndEdit.Add([this](const std::string& text) { ended.push_back(text); });
  }
  // The world, in the base, outlives this fixture: its teardown ends the edit, and the
  // listeners must not reach the fixture by then.
  ~InputFieldTest() override {
    field->onValueChanged.Clear();
    field->onEndEdit.Clear();
  }
  void Type(std::string text) {
    world.input().Feed({.type = WindowEvent::Type::Text, .text = std::move(text)});
    Frame();
  }
  // Inside the class this method hides the type of the same name, so the parameter is written
  // geo::Key. Calls such as Key(Key::End) still compile because name lookup before :: skips
  // functions.
  void Key(geo::Key key) {
    world.input().Feed({.type = WindowEvent::Type::KeyDown, .key = key});
    Frame();
    world.input().Feed({.type = WindowEvent::Type::KeyUp, .key = key});
    Frame();
  }
  void Focus() {
    Start();
    Tap({480, 270});
  }
  const std::string& shown() const { return field->textComponent->text; }

  InputField* field = nullptr;
  std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, ATapFocusesItAndTypingFillsItUpToTheLimitInCharacters) {
  field->characterLimit = 4;
  Start();
  Type("x");  // not focused yet: nothing goes in
  EXPECT_EQ(field->text(), "");
  Tap({480, 270});
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(world.Service<UiSystem>().focused, &field->object());
  // One event carries five characters and room is left for four. The limit counts characters, not
  // the 8 bytes they take, and the listener hears of the whole event once.
  Type("你好abc");
  EXPECT_EQ(field->text(), "你好ab");
  EXPECT_EQ(shown(), "你好ab");
  EXPECT_FALSE(field->placeholder->object().activeSelf());
  EXPECT_EQ(changes, (std::vector<std::string>{"你好ab"}));
  Type("d");  // full
  EXPECT_EQ(changes.size(), 1u);
}

struct TypeCase {
  ContentType type;
  std::string typed, kept, shown;
};

TEST_F(InputFieldTest, TheContentTypeDecidesWhatGoesIn) {
  // In "3.1.4-1" the second point and the minus in the middle are dropped, which leaves 3.141. The
  // integer keeps its leading minus but loses the later one. A password shows one dot per
  // character: three for "ab你", though it has five bytes.
  const TypeCase cases[] = {
      {ContentType::Standard, "<b>地图</b>\n", "<b>地图</b>", "<b>地图</b>"},  // never markup
      {ContentType::Phone, "138a-0013 8000", "13800138000", "13800138000"},
      {ContentType::IntegerNumber, "-12a-3.4", "-1234", "-1234"},
      {ContentType::DecimalNumber, "3.1.4-1", "3.141", "3.141"},
      {ContentType::Password, "ab你", "ab你", "•••"},
  };
  Focus();
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(c.typed);
    field->contentType = c.type;
    // Empties the field between cases without ending the edit, so the one Focus() above serves the
    // whole table.
    field->SetTextWithoutNotify("");
    Type(c.typed);
    EXPECT_EQ(field->text(), c.kept);
    EXPECT_EQ(shown(), c.shown);
    EXPECT_FALSE(field->textComponent->richText);
  }
}

TEST_F(InputFieldTest, KeysEditWholeCharactersAtTheCaret) {
  Focus();
  Type("a你👍🏽🇨🇳");
  Key(Key::Backspace);  // the flag, both its code points
  EXPECT_EQ(field->text(), "a你👍🏽");
  Key(Key::Backspace);  // the thumb with its skin tone
  EXPECT_EQ(field->text(), "a你");
  // The caret moves from the end to between the two characters, so Backspace takes the "a" and
  // leaves the caret at 0, in front of "你".
  Key(Key::Left);
  Key(Key::Backspace);
  EXPECT_EQ(field->text(), "你");
  EXPECT_EQ(field->caretPosition(), 0);
  Type("地");
  Key(Key::End);
  Type("图");
  EXPECT_EQ(field->text(), "地你图");
  Key(Key::Home);
  Key(Key::Delete);
  EXPECT_EQ(field->text(), "你图");
  Key(Key::Backspace);  // nothing before the caret
  EXPECT_EQ(field->text(), "你图");
}

TEST_F(InputFieldTest, EnterOrATapOutsideEndsTheEditing) {
  Focus();
  Type("北京");
  Key(Key::Enter);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"北京"}));
  Type("x");
  EXPECT_EQ(field->text(), "北京");

  // A second edit that changes nothing still reports its end, hence two entries below.
  Tap({480, 270});
  EXPECT_TRUE(field->isFocused());
  Tap({480, 100});  // on nothing
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended.size(), 2u);
}

TEST_F(InputFieldTest, TheCaretBlinksAfterTheTextWhileFocused) {
  Focus();
  Image& caret = *field->caret;
  EXPECT_TRUE(caret.object().activeSelf());
  const float empty_x = caret.object().rect()->anchoredPosition.x;
  Type("长江");
  EXPECT_GT(caret.object().rect()->anchoredPosition.x, empty_x + 40);  // two characters of 28
  for (int i = 0; i < 20; ++i) Frame();  // a third of a second: half a blink has passed
  EXPECT_FALSE(caret.object().activeSelf());
  Tap({480, 100});
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_FALSE(caret.object().activeSelf());
}

TEST_F(InputFieldTest, ALongTextSlidesSoTheCaretStaysInTheBox) {
  Focus();
  Type("北京上海广州深圳重庆天津武汉成都");  // 14 characters of 28 units in 568 units of room
  // Together 24 characters of 28 units, 672 in all against 568 of room, so the text must slide
  // left by roughly 104 units.
  Type("西安杭州南京长沙");
  const Rect box = world.Service<UiSystem>().NodeOf(field->object())->pixels;
  // Looks the node up on each call, so it follows the caret after later keys, while box is a copy
  // taken once.
  auto caret_x = [&] { return world.Service<UiSystem>().NodeOf(field->caret->object())->pixels.x; };
  Frame();
  EXPECT_LT(caret_x(), box.x + box.width);
  EXPECT_GT(caret_x(), box.x + box.width - 40);
  EXPECT_LT(field->textComponent->object().rect()->anchoredPosition.x, -50);
  Key(Key::Home);
  EXPECT_LT(std::abs(caret_x() - (box.x + 8)), 3);  // at the start again, 16 units in
  Key(Key::Enter);
  EXPECT_EQ(field->textComponent->object().rect()->anchoredPosition.x, 0);
  EXPECT_EQ(field->textComponent->wrap, false);
}

TEST_F(InputFieldTest, ADisabledFieldTakesNoFocus) {
  field->SetInteractable(false);
  Focus();
  EXPECT_FALSE(field->isFocused());
}

}  // namespace
}  // namespace geo
