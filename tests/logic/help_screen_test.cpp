/*
 * Opens the help window in a program harness by clicking Command1 on the first window, then checks
 * its position and its text. The parameterized test sets the screen and frame sizes before the
 * program starts, because the window places itself while it loads. The plain test compares
 * caption, heading and help text with fixed strings.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/program_harness.h"

namespace {

using testing_support::ProgramHarness;

constexpr std::string_view kHelpText =
    "Перед началом тестирования необходимо пройти регистрацию. Затем нажми на кнопку ТЕСТ, "
    "читай вопрос и щёлкай левой кнопкой мыши по одному их вариантов ответа. За каждый "
    "правильный ответ начисляется 1 балл. За 5 правильных ответов подряд - 10 баллов, а за 10 "
    "правильных ответов подряд - 20! Еще есть подсказки. Подсказка 50:50. Воспользовавшись "
    "этой подсказкой, ты потеряешь 2 балла. Подсказка Помощь. Выдается правильный ответ, но ты "
    "потеряешь 2 балла. Для продолжения тестирования нажимай кнопку Далее. УДАЧИ!!!";

struct Centring {
  const char* name;
  ui::SizeTwips screen;
  float left, top;
  friend void PrintTo(const Centring& c, std::ostream* os) { *os << c.name; }
};

class HelpScreenCentring : public ::testing::TestWithParam<Centring> {};

TEST_P(HelpScreenCentring, MovesTheWindowToTheMiddleOfTheScreenUnrounded) {
  const Centring& c = GetParam();
  ProgramHarness h;
  h.windows.screen = c.screen;
  h.windows.frame = {150, 465};  // outer size 10080 by 7215 twips
  h.program.start();
  ASSERT_TRUE(h.current().click({"Command1"}));
  auto& w = h.current();
  ASSERT_EQ(w.form(), "Form2");
  ASSERT_TRUE(w.movedTo().has_value());
  EXPECT_EQ(w.movedTo()->first, c.left);
  EXPECT_EQ(w.movedTo()->second, c.top);
  // Moved by its Load handler, before the window was displayed.
  const auto& ops = w.operations();
  // If no "move" was recorded, the first search gives end(), which is less than nothing, so the
  // check fails then too.
  EXPECT_LT(std::find(ops.begin(), ops.end(), "move"),
            std::find(ops.begin(), ops.end(), "display"));
}

// Each expected position is half the difference between screen and window. For the second case,
// (19201 - 10080) / 2 = 4560.5 and (10800 - 7215) / 2 = 1792.5; a screen smaller than the window
// gives a negative position.
INSTANTIATE_TEST_SUITE_P(
    Screens, HelpScreenCentring,
    ::testing::Values(Centring{"EvenDifferences", {19200, 10815}, 4560.0f, 1800.0f},
                      Centring{"OddDifferencesGiveHalfTwips", {19201, 10800}, 4560.5f, 1792.5f},
                      Centring{"LargerWindowGoesNegative", {9000, 6000}, -540.0f, -607.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HelpScreen, ShowsTheHelpTextWithItsHeading) {
  ProgramHarness h;
  h.program.start();
  ASSERT_TRUE(h.current().click({"Command1"}));
  auto& w = h.current();
  EXPECT_EQ(w.design().caption, "Справка");
  EXPECT_EQ(w.text({"Label1"}), kHelpText);
  std::size_t characters = 0;
  for (char byte : w.text({"Label1"})) {
    // UTF-8 continuation bytes have the form 10xxxxxx; leaving them out counts characters instead
    // of bytes.
    characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  }
  EXPECT_EQ(characters, 511u);
  EXPECT_EQ(w.text({"Label2"}), "СПРАВКА");
}

}  // namespace
