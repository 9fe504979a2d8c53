/*
 * Runs the program inside a harness and checks what starting it and clicking the registration
 * button do. Replies to the dialogs are queued before the click, because the click returns only
 * after the whole exchange of name and question is over. The tests then read the recorded dialogs,
 * the stored player name and the current screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "support/program_harness.h"

namespace {

using testing_support::ProgramHarness;
using ui::Answer;

// There is no blank after the full stop; the dialog's text is compared exactly, so adding one here
// breaks the tests.
constexpr std::string_view kQuestion = "Вы прошли регистрацию.Желаете начать тестирование?";

TEST(TitleScreen, TheProgramStartsOnTheTitleScreenAndNothingElseRuns) {
  ProgramHarness h;
  h.program.start();
  auto& title = h.current();
  EXPECT_EQ(title.form(), "Form1");
  EXPECT_EQ(title.design().caption, "Тестирование");
  EXPECT_TRUE(title.displayed());
  EXPECT_TRUE(h.dialogs.shown().empty());
  EXPECT_TRUE(h.files.opened.empty());
  EXPECT_TRUE(h.state().PlayerName.empty());
  // Every screen's window may be built ahead; the quiz screen's first, as the
  // one that follows the title screen.
  ASSERT_FALSE(h.windows.expected.empty());
  EXPECT_EQ(h.windows.expected.front(), "Form4");
  // Sorting a copy leaves the order after the first window free, while a missing or repeated form
  // still fails.
  std::vector<std::string_view> forms = h.windows.expected;
  std::sort(forms.begin(), forms.end());
  EXPECT_EQ(forms, (std::vector<std::string_view>{"Form1", "Form2", "Form4", "Form5"}));
}

// The tags in the name must reach both the question and the stored state as typed, neither
// interpreted nor stripped.
TEST(TitleScreen, RegistrationAsksForTheNameThenConfirmsItAndOpensTheQuizScreen) {
  ProgramHarness h;
  h.program.start();
  h.dialogs.typeName("Анна <b>Петрова</b>");
  h.dialogs.answer(Answer::Yes);
  ASSERT_TRUE(h.current().click({"Command2"}));

  ASSERT_EQ(h.dialogs.shown().size(), 2u);
  EXPECT_EQ(h.dialogs.shown()[0].kind, "input");
  EXPECT_EQ(h.dialogs.shown()[0].text, "Введите имя");
  EXPECT_EQ(h.dialogs.shown()[0].title, "Регистрация");
  EXPECT_EQ(h.dialogs.shown()[1].kind, "question");
  EXPECT_EQ(h.dialogs.shown()[1].text, "Анна <b>Петрова</b>\r\n" + std::string(kQuestion));
  EXPECT_EQ(h.state().PlayerName, "Анна <b>Петрова</b>");
  EXPECT_EQ(h.current().form(), "Form4");
  // The first window created is the title screen's, and it must be gone once the quiz screen is
  // current.
  EXPECT_TRUE(h.windows.all().front()->destroyed());
}

TEST(TitleScreen, CancelStoresTheEmptyNameAndStillAsksTheQuestion) {
  ProgramHarness h;
  h.program.start();
  // An earlier name makes the overwriting visible: without it the name would be empty from the
  // start and the check below would prove nothing.
  h.state().PlayerName = "прежний";
  h.dialogs.typeName(std::nullopt);
  h.dialogs.answer(Answer::Yes);
  ASSERT_TRUE(h.current().click({"Command2"}));
  EXPECT_EQ(h.state().PlayerName, "");
  EXPECT_EQ(h.dialogs.shown()[1].text, "\r\n" + std::string(kQuestion));
  EXPECT_EQ(h.current().form(), "Form4");
}

// Three rounds of input box and question give six dialogs; the blanks in the second name must
// survive.
TEST(TitleScreen, NoAsksForTheNameAgainUntilYes) {
  ProgramHarness h;
  h.program.start();
  h.dialogs.typeName("Иван");
  h.dialogs.answer(Answer::No);
  h.dialogs.typeName(" Иван  ");
  h.dialogs.answer(Answer::No);
  h.dialogs.typeName("Пётр");
  h.dialogs.answer(Answer::Yes);
  // The name is stored as soon as its input box closes, before the question.
  std::vector<std::string> namesWhileAsked;
  // Looks at the state while a question is still open, since after the click only the last name is
  // left.
  h.dialogs.whileOpen = [&] {
    if (h.dialogs.shown().back().kind == "question")
      namesWhileAsked.push_back(h.state().PlayerName);
  };
  ASSERT_TRUE(h.current().click({"Command2"}));

  ASSERT_EQ(h.dialogs.shown().size(), 6u);
  for (std::size_t i = 0; i < 6; i += 2) EXPECT_EQ(h.dialogs.shown()[i].kind, "input");
  EXPECT_EQ(namesWhileAsked, (std::vector<std::string>{"Иван", " Иван  ", "Пётр"}));
  EXPECT_EQ(h.state().PlayerName, "Пётр");
  EXPECT_EQ(h.current().form(), "Form4");
}

}  // namespace
