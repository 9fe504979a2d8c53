// Judging, points and pacing on the quiz screen, and both ends of a quiz.
#include <gtest/gtest.h>

#include "support/program_harness.h"
#include "support/variant_printer.h"

namespace {

using testing_support::firstIsRight;
using testing_support::inOrder;
using testing_support::ProgramHarness;
using ui::ControlRef;

constexpr ControlRef Text1{"Text1"};
constexpr ControlRef Text3{"Text3"};
constexpr ControlRef Text4{"Text4"};
constexpr ControlRef Text5{"Text5"};
constexpr ControlRef Text6{"Text6"};
constexpr ControlRef Label3{"Label3"};
constexpr ControlRef Timer1{"Timer1"};
constexpr ControlRef Timer2{"Timer2"};
// Text2 is an array of four answer boxes indexed from 0, so Text2(0) holds answer 1 and Text2(3)
// answer 4.
constexpr ControlRef Text2(int i) { return {"Text2", i}; }

struct Scoring {
  // Becomes the suffix of the generated test name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  // One letter per question in order: R for a right answer, W for a wrong one.
  std::string_view answers;
  int score;
  // Right answers in a row at the end of the sequence. A miss sets it to 0, and so does the tenth
  // right answer in a row.
  int streak;
  int rightCount;
  int missStreak;
  // GoogleTest finds this friend by argument-dependent lookup and prints the row's name in failure
  // messages instead of raw bytes.
  friend void PrintTo(const Scoring& c, std::ostream* os) { *os << c.name; }
};

class QuizScoring : public ::testing::TestWithParam<Scoring> {};

TEST_P(QuizScoring, PointsAndCountsFollowTheAnswers) {
  const Scoring& c = GetParam();
  ProgramHarness h;
  h.registerAs("Оля");
  h.startQuiz(inOrder(), firstIsRight());
  h.answer(c.answers);
  EXPECT_EQ(h.state().Score, c.score);
  EXPECT_EQ(h.state().Streak, c.streak);
  EXPECT_EQ(h.state().RightCount, c.rightCount);
  EXPECT_EQ(h.state().MissStreak, c.missStreak);
  // Ten misses in a row end the quiz at once, with Timer1 stopped and Text3 hidden, so that row
  // skips the checks on a running quiz. In the other rows the pause after the last answer is still
  // pending.
  if (c.missStreak < 10) {
    EXPECT_EQ(h.current().text(Text3), " " + std::to_string(c.score));
    EXPECT_TRUE(h.current().running(Timer1));
  }
}

// A right answer gives 1 point, the fifth in a row adds 10 and the tenth 20 more: RRRRR is 5 + 10
// = 15, ten in a row 10 + 10 + 20 = 40. A miss costs no points but restarts the run, so RRRRRWRRRR
// is 15 + 4 = 19 and RRRRWRRRRR is 4 + 15 = 19.
INSTANTIATE_TEST_SUITE_P(
    Answers, QuizScoring,
    ::testing::Values(Scoring{"FiveRight", "RRRRR", 15, 5, 5, 0},
                      Scoring{"TenRight", "RRRRRRRRRR", 40, 0, 10, 0},
                      Scoring{"FourRightThenAMiss", "RRRRW", 4, 0, 4, 1},
                      Scoring{"FiveRightMissFourRight", "RRRRRWRRRR", 19, 4, 9, 0},
                      Scoring{"FourRightMissFiveRight", "RRRRWRRRRR", 19, 5, 9, 0},
                      Scoring{"NineRightThenAMiss", "RRRRRRRRRW", 19, 0, 9, 1},
                      Scoring{"NineMissesThenARight", "WWWWWWWWWR", 1, 1, 1, 0},
                      Scoring{"TenMisses", "WWWWWWWWWW", 0, 0, 0, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuizScreen, ARightAnswerShowsTheVerdictAndClosesTheQuestion) {
  ProgramHarness h;
  h.registerAs("Оля");
  h.startQuiz(inOrder(), firstIsRight());
  h.answer("R");
  auto& w = h.current();
  EXPECT_EQ(w.text(Text4), "Верно");
  EXPECT_FALSE(w.visible(Text6));
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(w.enabled(Text2(i)));
  // A click on a disabled box is refused, so a question can't be answered twice during the pause.
  EXPECT_FALSE(w.click(Text2(0)));
}

TEST(QuizScreen, AWrongAnswerShowsTheCorrectAnswerInTheNote) {
  ProgramHarness h;
  h.registerAs("Оля");
  h.startQuiz({4, 1, 2, 3, 5, 6, 7, 8, 9, 10});  // record 4: answer 4 is right
  // Index 0 is answer 1, while record 4 has answer 4 right, so this click is a miss.
  ASSERT_TRUE(h.current().click(Text2(0)));
  auto& w = h.current();
  EXPECT_EQ(w.text(Text4), "Неверно");
  EXPECT_TRUE(w.visible(Text6));
  EXPECT_EQ(w.text(Text6), "правильный ответ - Ответ 4.4\r\n");
  EXPECT_EQ(w.text(Text3), " 0");
}

TEST(QuizScreen, ThePauseEndsInTheNextQuestionAndOneTickOnly) {
  ProgramHarness h;
  h.registerAs("Оля");
  h.startQuiz(inOrder(), firstIsRight());
  h.answer("W");
  auto& w = h.current();
  EXPECT_EQ(w.design().find(Timer1)->intervalMs, 2000);
  // The tick is fired by hand, so the test never waits the 2000 ms checked above.
  ASSERT_TRUE(w.tick(Timer1));
  EXPECT_FALSE(w.running(Timer1));
  EXPECT_FALSE(w.tick(Timer1));
  EXPECT_EQ(h.state().QuestionNo, 2);
  EXPECT_EQ(w.text(Text1), "2. Вопрос 2");
  // The verdict box is emptied but stays visible, unlike the note in Text6, which is emptied and
  // hidden.
  EXPECT_TRUE(w.visible(Text4));
  EXPECT_EQ(w.text(Text4), "");
  EXPECT_EQ(w.text(Text3), " 0");  // the points of the last answer stay
  EXPECT_FALSE(w.visible(Text6));
  EXPECT_EQ(w.text(Text6), "");
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(w.enabled(Text2(i)));
}

TEST(QuizScreen, AfterTheTenthPauseTheScreenAsksForTheResults) {
  ProgramHarness h;
  h.registerAs("Оля");
  h.startQuiz(inOrder(), firstIsRight());
  h.answer("RRRRRRRRRW");
  auto& w = h.current();
  // Drops what was recorded while answering, so the exact, ordered list below covers only this
  // tick.
  w.clearOperations();
  ASSERT_TRUE(w.tick(Timer1));
  EXPECT_EQ(w.operations(),
            (std::vector<std::string>{"text Text4=", "hide Text1", "hide Text2(0)", "hide Text2(1)",
                                      "hide Text2(2)", "hide Text2(3)", "hide Text3", "hide Text4",
                                      "disable Command4", "disable Command5", "show Label3",
                                      "text Label3=Нажми на кнопку РЕЗУЛЬТАТ", "stop Timer1"}));
  // One past the last of the ten questions marks the quiz as finished.
  EXPECT_EQ(h.state().QuestionNo, 11);
  EXPECT_TRUE(w.visible(Text6));  // the note on the tenth question stays
  EXPECT_FALSE(w.enabled({"Command1"}));
  EXPECT_TRUE(w.enabled({"Command2"}));
}

TEST(QuizScreen, TenMissesEndTheQuizAtOnceAndOpenTheResultsSevenSecondsLater) {
  ProgramHarness h;
  h.registerAs("Оля");
  h.startQuiz(inOrder(), firstIsRight());
  h.answer("WWWWWWWWWW");
  // This reference stays on the quiz screen after Form5 becomes current, which lets the end of the
  // test check the old screen.
  auto& w = h.current();
  for (ControlRef hidden : {Text1, Text2(0), Text2(1), Text2(2), Text2(3), Text3, Text4}) {
    EXPECT_FALSE(w.visible(hidden)) << testing_support::describe(hidden);
  }
  EXPECT_TRUE(w.visible(Text6));
  // The note names question 10, answer 1, because firstIsRight makes the first answer right
  // everywhere.
  EXPECT_EQ(w.text(Text6), "правильный ответ - Ответ 10.1\r\n");
  EXPECT_FALSE(w.visible(Text5));
  EXPECT_TRUE(w.visible(Label3));
  EXPECT_EQ(w.text(Label3), "Тестирование завершено");
  EXPECT_FALSE(w.enabled({"Command4"}));
  EXPECT_FALSE(w.enabled({"Command5"}));
  EXPECT_TRUE(w.running(Timer2));
  EXPECT_FALSE(w.running(Timer1));
  // The number moves past 10 without a Timer1 tick, since the tenth miss skips the usual pause.
  EXPECT_EQ(h.state().QuestionNo, 11);
  EXPECT_EQ(w.design().find(Timer2)->intervalMs, 7000);

  ASSERT_TRUE(w.tick(Timer2));
  EXPECT_TRUE(w.destroyed());
  EXPECT_EQ(h.current().form(), "Form5");
  EXPECT_EQ(h.current().text({"Text4"}), " 10");
  EXPECT_EQ(h.resultsScreens(), 1);
  // The destroyed screen ignores a late tick, so the results can't be opened a second time.
  EXPECT_FALSE(w.tick(Timer2));
}

TEST(QuizScreen, ANewQuizScreenStartsFromZero) {
  ProgramHarness h;
  h.registerAs("Оля");
  h.startQuiz(inOrder(), firstIsRight());
  h.answer("RRR");
  // Leaves the quiz after three right answers, when score, streak and right count are all 3, so
  // leftovers would show below. Each click asks for current() again because the screen may have
  // changed.
  ASSERT_TRUE(h.current().click({"Command2"}));
  ASSERT_TRUE(h.current().click({"Command1"}));  // "Начать  заново"
  h.registerOnTitle("Катя");
  EXPECT_EQ(h.state().Score, 0);
  EXPECT_EQ(h.state().Streak, 0);
  EXPECT_EQ(h.state().MissStreak, 0);
  EXPECT_EQ(h.state().RightCount, 0);
  EXPECT_EQ(h.state().QuestionNo, 1);
}

}  // namespace
