/*
 * Checks what the results screen shows for the quiz state it is opened with. Some tests register,
 * play through the quiz and leave it by a button or the close box, so the state arrives as the
 * quiz left it. Others write the state or the clock directly and show Form5 at once, which reaches
 * values no short quiz would give. In both cases the state and the clock must be set before the
 * screen is shown.
 */
#include <gtest/gtest.h>

#include "support/program_harness.h"

namespace {

using testing_support::firstIsRight;
using testing_support::inOrder;
using testing_support::ProgramHarness;

constexpr std::string_view kBand1 =
    "Ваш ответ оставляет желать лучшего. Подготовьтесь еще раз и пройдите тест заново.";
constexpr std::string_view kBand2 = "Ваш ответ на оценку неудовлетворительно.";
constexpr std::string_view kBand3 = "Ваш ответ на оценку удовлетворительно.";
constexpr std::string_view kBand4 = "Ваш ответ на оценку хорошо.";
constexpr std::string_view kTop = "Молодец!Ваш ответ на оценку отлично.";

struct Boxes {
  std::string points, passed, right;
};

// Reads the three number boxes of the current window, first checking that it is the results
// screen, so a wrong hand-over is reported as such.
Boxes boxes(ProgramHarness& h) {
  auto& w = h.current();
  EXPECT_EQ(w.form(), "Form5");
  return {w.text({"Text2"}), w.text({"Text4"}), w.text({"Text5"})};
}

struct Left {
  const char* name;
  std::string answers;  // answered with each pause run out but the last
  bool pauseRunsOut;    // the pause after the last answer ran out too
  bool closeBox;        // left by the close box instead of "Результат"
  Boxes shown;
  friend void PrintTo(const Left& c, std::ostream* os) { *os << c.name; }
};

class ResultsByStateLeft : public ::testing::TestWithParam<Left> {};

TEST_P(ResultsByStateLeft, ShowTheQuizStateOfThatMoment) {
  const Left& c = GetParam();
  ProgramHarness h;
  h.registerAs("Оля");
  // A dash means that Command1 is never pressed, so the quiz is left while still in its Ready
  // state.
  if (c.answers != "-") {
    h.startQuiz(inOrder(), firstIsRight());
    h.answer(c.answers);
    if (c.pauseRunsOut) {
      ASSERT_TRUE(h.current().tick({"Timer1"}));
    }
  }
  ASSERT_TRUE(c.closeBox ? h.current().closeBox() : h.current().click({"Command2"}));
  const Boxes b = boxes(h);
  EXPECT_EQ(b.points, c.shown.points);
  EXPECT_EQ(b.passed, c.shown.passed);
  EXPECT_EQ(b.right, c.shown.right);
  EXPECT_EQ(h.current().text({"Text1"}), "Оля");
}

// The second number counts questions already moved on from. After answer six the pause still runs,
// so RRRRRW gives 5, while RR with its pause run out gives 2. Ten misses count all ten without a
// Timer1 tick.
INSTANTIATE_TEST_SUITE_P(
    States, ResultsByStateLeft,
    ::testing::Values(
        Left{"ReadyBeforeAnyQuiz", "-", false, false, {" 0", " 0", " 0"}},
        Left{"ReadyByCloseBox", "-", false, true, {" 0", " 0", " 0"}},
        Left{"QuestionThreeShown", "RR", true, false, {" 2", " 2", " 2"}},
        Left{"PauseAfterAnswerSix", "RRRRRW", false, false, {" 15", " 5", " 5"}},
        Left{"PauseAfterAnswerSixByCloseBox", "RRRRRW", false, true, {" 15", " 5", " 5"}},
        Left{"FinishedNormally", "RRRRRRRRRR", true, false, {" 40", " 10", " 10"}},
        Left{"FinishedByTenMisses", "WWWWWWWWWW", false, false, {" 0", " 10", " 0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultsScreen, AfterAnEarlierQuizANewParticipantStartsFromNothing) {
  ProgramHarness h;
  h.registerAs("Оля");
  h.startQuiz(inOrder(), firstIsRight());
  // Leaves points and counts above zero, so anything carried over to the next participant would be
  // seen.
  h.answer("RRRRRRR");
  ASSERT_TRUE(h.current().click({"Command2"}));
  ASSERT_TRUE(h.current().click({"Command1"}));
  h.registerOnTitle("Катя");
  ASSERT_TRUE(h.current().click({"Command2"}));
  const Boxes b = boxes(h);
  EXPECT_EQ(b.points, " 0");
  EXPECT_EQ(b.passed, " 0");
  EXPECT_EQ(b.right, " 0");
  EXPECT_EQ(h.current().text({"Text1"}), "Катя");
  EXPECT_EQ(h.current().text({"Label10"}), kBand1);
}

struct Band {
  int points;
  std::string_view grade;
  friend void PrintTo(const Band& c, std::ostream* os) { *os << c.points << " points"; }
};

class ResultsGrade : public ::testing::TestWithParam<Band> {};

TEST_P(ResultsGrade, TheGradeFollowsThePoints) {
  ProgramHarness h;
  h.state().Score = GetParam().points;
  h.program.cycle().show(ui::ScreenId::Form5);
  EXPECT_EQ(h.current().text({"Label10"}), GetParam().grade);
  // Zero and positive numbers have a blank in the sign's place: 13 is shown as " 13", but -4 as
  // "-4".
  EXPECT_EQ(h.current().text({"Text2"}),
            (GetParam().points < 0 ? "" : " ") + std::to_string(GetParam().points));
}

// The rows stand on both sides of each limit: the grade changes at 3, 9, 13 and 19 points.
INSTANTIATE_TEST_SUITE_P(Limits, ResultsGrade,
                         ::testing::Values(Band{-4, kBand1}, Band{2, kBand1}, Band{3, kBand2},
                                           Band{4, kBand2}, Band{8, kBand2}, Band{9, kBand3},
                                           Band{12, kBand3}, Band{13, kBand4}, Band{18, kBand4},
                                           Band{19, kTop}, Band{40, kTop}),
                         [](const auto& info) {
                           const int p = info.param.points;
                           // Test names cannot contain a minus sign, so -4 becomes Minus4.
                           return (p < 0 ? "Minus" : "") + std::to_string(p < 0 ? -p : p);
                         });

TEST(ResultsScreen, TheEmptyStateShowsZeroPointsAndMinusOneQuestions) {
  // Only reachable from an empty quiz state, which the quiz screen never leaves behind.
  ProgramHarness h;
  h.program.cycle().show(ui::ScreenId::Form5);
  const Boxes b = boxes(h);
  EXPECT_EQ(b.points, " 0");
  // The count is the question number less one, and an Empty number counts as zero, which gives -1.
  EXPECT_EQ(b.passed, "-1");
  EXPECT_EQ(b.right, " 0");
  EXPECT_EQ(h.current().text({"Label10"}), kBand1);
}

TEST(ResultsScreen, TheDateBoxShowsTheMomentItOpenedAndOnlyTheDateAtMidnight) {
  ProgramHarness h;
  h.clock.moment = {2026, 12, 21, 14, 5, 9};
  h.program.cycle().show(ui::ScreenId::Form5);
  EXPECT_EQ(h.current().text({"Text3"}), "21.12.2026 14:05:09");
  // The moment shown is also stored in the state, so both come from the same reading.
  EXPECT_EQ(h.state().QuizDate, h.clock.moment);

  ProgramHarness midnight;
  midnight.clock.moment = {2027, 1, 1, 0, 0, 0};
  midnight.program.cycle().show(ui::ScreenId::Form5);
  // At exactly 00:00:00 the time part is left out of the text.
  EXPECT_EQ(midnight.current().text({"Text3"}), "01.01.2027");
}

}  // namespace
