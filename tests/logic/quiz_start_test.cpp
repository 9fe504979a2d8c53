// The quiz screen from its opening to the first question.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "quiz/quiz_screen.h"
#include "support/program_harness.h"
#include "support/variant_printer.h"

namespace {

using testing_support::cp1251;
using testing_support::ProgramHarness;
using ui::ControlRef;

constexpr ControlRef Text1{"Text1"};
constexpr ControlRef Label3{"Label3"};
// Text2 is an indexed control whose members 0 to 3 carry the four answers, so Text2(0) names the
// first answer box.
constexpr ControlRef Text2(int i) { return {"Text2", i}; }

// Asks the cycle for its Form4 instance and casts it without a check, so it may be called only
// while the quiz screen has one. Fetch it again after a hand-over: a later showing is a different
// object.
quiz::Form4& form4(ProgramHarness& h) {
  return static_cast<quiz::Form4&>(*h.program.cycle().instance(ui::ScreenId::Form4));
}

TEST(QuizScreen, OpensWithTheInvitationAndEveryBoxHidden) {
  ProgramHarness h;
  h.registerAs("Оля");
  auto& w = h.current();
  EXPECT_EQ(w.design().caption, "Игра");
  EXPECT_TRUE(w.visible(Label3));
  EXPECT_EQ(w.text(Label3), "Нажми на кнопку Тест и отвечай на вопросы!");
  // These boxes have no index, so the name alone makes the reference; the Text2 members need an
  // index and are checked separately.
  for (std::string_view box : {"Text1", "Text3", "Text4", "Text5", "Text6"}) {
    EXPECT_FALSE(w.visible({box})) << box;
  }
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(w.visible(Text2(i)));
  EXPECT_TRUE(w.enabled({"Command1"}));
  EXPECT_FALSE(w.enabled({"Command4"}));
  EXPECT_FALSE(w.enabled({"Command5"}));
  // The blank at the end is part of the expected caption, since the comparison is exact.
  EXPECT_EQ(w.text({"Command4"}), "50|50 ");
}

TEST(QuizScreen, TestStartsTheQuizInItsOrderAndShowsQuestionOne) {
  ProgramHarness h;
  h.registerAs("Оля");
  // Drops what was recorded while the screen opened, so the list compared below holds only the
  // effects of starting the quiz.
  h.current().clearOperations();
  h.startQuiz({3, 1, 4, 10, 5, 9, 2, 6, 8, 7});

  // The comparison is ordered, so swapping two steps fails here even when the screen ends up
  // looking the same. Of the answer boxes only Text2(0) is enabled, because the others already are
  // and a state a control already has is not sent to the window. The first drawn number is 3, so
  // position 1 shows question 3 with its own answers.
  const std::vector<std::string> expected = {
      "hide Label3", "text Label3=", "show Text1", "show Text2(0)", "show Text2(1)",
      "show Text2(2)", "show Text2(3)", "show Text3", "show Text4", "enable Command4",
      "enable Command5", "disable Command1",
      // Wopros for position 1: Text5 and Text6 are hidden already, but a text
      // box's text is always set.
      "text Text6=", "enable Text2(0)", "text Text1=1. Вопрос 3", "text Text2(0)=Ответ 3.1",
      "text Text2(1)=Ответ 3.2", "text Text2(2)=Ответ 3.3", "text Text2(3)=Ответ 3.4"};
  EXPECT_EQ(h.current().operations(), expected);

  // A number's text keeps a blank in the sign's place, so zero reads " 0" and not "0".
  EXPECT_EQ(h.state().Score.numberText(), " 0");
  EXPECT_TRUE(h.state().Score.isNumber());
  EXPECT_EQ(h.state().Streak, 0);
  EXPECT_EQ(h.state().MissStreak, 0);
  EXPECT_EQ(h.state().RightCount, 0);
  EXPECT_EQ(h.state().QuestionNo, 1);
  EXPECT_EQ(h.files.opened, (std::vector<std::string>{"WoprAn.txt"}));
  // Seeded once, from the time of day in seconds.
  EXPECT_EQ(h.random.seeds, (std::vector<float>{static_cast<float>(h.clock.seconds)}));

  auto& f = form4(h);
  std::vector<int> order;
  // The table counts from 1: entry p holds the number of the question asked at position p.
  for (int p = 1; p <= 10; ++p) order.push_back(static_cast<int>(f.QuestionOrder[p].toIndex()));
  EXPECT_EQ(order, (std::vector<int>{3, 1, 4, 10, 5, 9, 2, 6, 8, 7}));
  // The table reaches beyond the ten questions drawn, and the drawing must leave entries 11 to 30
  // Empty.
  for (int p = 11; p <= 30; ++p) EXPECT_TRUE(f.QuestionOrder[p].isEmpty()) << p;
}

TEST(QuizScreen, TestCanBePressedOnlyOncePerShowing) {
  ProgramHarness h;
  h.registerAs("Оля");
  h.startQuiz();
  EXPECT_FALSE(h.current().enabled({"Command1"}));
  // A click that returns false was refused by the disabled button, so no handler ran and the bank
  // is not opened a second time.
  EXPECT_FALSE(h.current().click({"Command1"}));
  EXPECT_EQ(h.files.opened.size(), 1u);
}

TEST(QuizScreen, TheDrawingRejectsRepeatedCandidatesUntilANewNumberComes) {
  ProgramHarness h;
  h.registerAs("Оля");
  // Each candidate already among the filled positions is dropped and the same
  // position drawn again, however often it repeats.
  h.random.drawInOrder({10, 10, 10, 1, 10, 1, 2, 3, 3, 4, 5, 5, 6, 6, 7, 1, 8, 8, 10, 9});
  h.files.files["WoprAn.txt"] = testing_support::soundBank();
  ASSERT_TRUE(h.current().click({"Command1"}));

  auto& f = form4(h);
  std::vector<int> order;
  for (int p = 1; p <= 10; ++p) order.push_back(static_cast<int>(f.QuestionOrder[p].toIndex()));
  // The first 10 is kept, the next two are dropped, 1 is kept, then 10 and 1 are dropped again,
  // and so on until 9 fills the last position.
  EXPECT_EQ(order, (std::vector<int>{10, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // Ten kept numbers and ten repeats make twenty draws. The empty queue shows that every candidate
  // was used.
  EXPECT_EQ(h.random.drawn, 20);
  EXPECT_TRUE(h.random.values.empty());
}

TEST(QuizScreen, WoprosPutsAnswersOneToFourIntoMembersZeroToThreeAndWritesThePositionPlainly) {
  ProgramHarness h;
  h.registerAs("Оля");
  h.startQuiz({2, 1, 3, 4, 5, 6, 7, 8, 9, 10});
  auto& f = form4(h);
  // The argument is a position in the drawn order, not a question number. The two agree here
  // because the tenth entry is 10.
  f.Wopros(quiz::Variant(10));
  // The position stands without the leading blank that the score's text has.
  EXPECT_EQ(h.current().text(Text1), "10. Вопрос 10");
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(h.current().text(Text2(i)), "Ответ 10." + std::to_string(i + 1));
    EXPECT_TRUE(h.current().enabled(Text2(i)));
  }
}

TEST(QuizScreen, AQuestionWrittenBareAsANumberShowsItsDigits) {
  // The expected text is the position, a dot, a blank and the number in plain digits without an
  // exponent. 1.5E-7 moves the point seven places and gives 0.00000015, while -0 loses its sign.
  const struct {
    const char* question;
    const char* shown;
  } cases[] = {
      {"12", "1. 12"},
      {"1000000", "1. 1000000"},
      {"0.0001", "1. 0.0001"},
      {"1e3", "1. 1000"},
      {"-2.5", "1. -2.5"},
      {"-0", "1. 0"},
      {"1.5E-7", "1. 0.00000015"},
      {"1e20", "1. 100000000000000000000"},
      {"1e23", "1. 100000000000000000000000"},  // not the binary value 99999999999999991611392
  };
  // Cuts off the first record up to its line end. The row's own record takes its place, so the
  // bank still has ten records of six items.
  const std::string otherRecords =
      testing_support::soundBank().substr(testing_support::soundBank().find('\n') + 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.question);
    ProgramHarness h;
    h.registerAs("Оля");
    h.startQuiz(testing_support::inOrder(),
                cp1251(std::string(c.question) + ",\"a\",\"b\",\"c\",\"d\",1\r\n") + otherRecords);
    EXPECT_EQ(h.current().text(Text1), c.shown);
    // An unquoted item is kept as a number and not as text, which is why 1e3 is shown as 1000.
    EXPECT_TRUE(form4(h).QuestionText[1].isNumber());
  }
}

struct BadBank {
  const char* name;
  // When false the file is not placed at all and bytes is ignored.
  bool present;
  std::string bytes;
  std::string message;
  // GoogleTest finds this through the argument's type and prints the short name instead of the
  // whole bank.
  friend void PrintTo(const BadBank& c, std::ostream* os) { *os << c.name; }
};

// Ten records of six items give the full 60, so a bank built this way cannot fail for being too
// short.
std::string tenTimes(const std::string& record) {
  std::string bank;
  for (int i = 0; i < 10; ++i) bank += record;
  return bank;
}

class QuizScreenBadBank : public ::testing::TestWithParam<BadBank> {};

TEST_P(QuizScreenBadBank, LeavesTheScreenUntouchedShowsTheMessageAndEndsTheProgram) {
  const BadBank& c = GetParam();
  ProgramHarness h;
  h.registerAs("Оля");
  if (c.present) h.files.files["WoprAn.txt"] = c.bytes;
  auto& w = h.current();
  w.clearOperations();
  // A successful start sets the score to 0, so a 7 that survives shows the failure came before the
  // reset.
  h.state().Score = 7;
  ASSERT_TRUE(w.click({"Command1"}));

  EXPECT_EQ(h.dialogs.errors(), (std::vector<std::string>{c.message}));
  // The window's destruction is the sole operation: the whole bank is read and checked before any
  // control changes.
  EXPECT_EQ(w.operations(), (std::vector<std::string>{"destroy"}));
  EXPECT_EQ(w.text(Label3), "Нажми на кнопку Тест и отвечай на вопросы!");
  EXPECT_EQ(h.end.statuses, (std::vector<ui::ExitStatus>{ui::ExitStatus::Failure}));
  EXPECT_TRUE(h.windows.open().empty());
  EXPECT_EQ(h.state().Score, 7);
  // Reading also comes before seeding, so a bad bank uses no randomness.
  EXPECT_TRUE(h.random.seeds.empty());
}

// The record named in a message follows from the items read: after 6 complete items the next
// belongs to record 2, and after 59 the missing one belongs to record 10. The over-long item has
// 70000 characters, above the limit of 65536. Row names become test names, so they must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuizScreenBadBank,
    ::testing::Values(
        BadBank{"Missing", false, "",
                "Не удалось открыть файл вопросов WoprAn.txt: файл не найден."},
        BadBank{"FiftyNineItems", true, testing_support::fiftyNineItems(),
                "Файл вопросов WoprAn.txt закончился раньше времени: в записи 10 не хватает "
                "пунктов (прочитано 59 из 60)."},
        BadBank{"CorrectAnswerFive", true,
                testing_support::soundBank({1, 2, 5, 4, 1, 2, 3, 4, 1, 2}),
                "Ошибка в файле вопросов WoprAn.txt: запись 3, номер правильного ответа \"5\" — "
                "должно быть целое число от 1 до 4."},
        BadBank{"SixItems", true, "\"Q\",a,b,c,d,1\r\n",
                "Файл вопросов WoprAn.txt закончился раньше времени: в записи 2 не хватает "
                "пунктов (прочитано 6 из 60)."},
        BadBank{
            "SeventhItemOverLong", true,
            "\"Q\",a,b,c,d,1\r\n" + std::string(70000, 'x') + "," + testing_support::soundBank(),
            "Ошибка в файле вопросов WoprAn.txt: запись 2, пункт 1 длиннее 64 КБ."},
        BadBank{"SavedAsUtf8", true,
                tenTimes("\"Столица России?\",\"Москва\",\"Петербург\",\"Казань\",\"Сочи\",1\r\n"),
                "Файл вопросов WoprAn.txt сохранён в кодировке UTF-8. Сохраните его в кодировке "
                "Windows-1251."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuizScreen, EachShowingIsAFreshInstanceWithEmptyTables) {
  ProgramHarness h;
  h.registerAs("Оля");
  // Fills the tables of the first instance, so leftovers would show in the checks at the end.
  h.startQuiz();
  ASSERT_TRUE(h.current().closeBox());
  // Whatever comes after the quiz screen, the way back leads to a new registration.
  for (int step = 0; step < 3 && h.current().form() != "Form1"; ++step) {
    ASSERT_TRUE(h.current().closeBox());
  }
  ASSERT_EQ(h.current().form(), "Form1");
  // The name and the answer must be queued before the click that registers, because the dialogs
  // take them while it is being handled.
  h.dialogs.typeName("Оля");
  h.dialogs.answer(ui::Answer::Yes);
  ASSERT_TRUE(h.current().click({"Command2"}));
  auto& f = form4(h);
  EXPECT_TRUE(f.QuestionOrder[1].isEmpty());
  EXPECT_TRUE(f.QuestionText[1].isEmpty());
  EXPECT_TRUE(h.current().enabled({"Command1"}));
  EXPECT_FALSE(h.current().visible(Text1));
}

}  // namespace
