/*
 * Plays quizzes in a program harness to check the two lifelines: Command4, which empties two wrong
 * answers, and Command5, which shows the right one in Text5. A test registers a player, starts a
 * quiz with a fixed question order, queues the random draws Command4 will use and only then
 * clicks. The effects are read from the window's controls and from the running score, which
 * changes at once while Text3 catches up with the next answer.
 */
#include <gtest/gtest.h>

#include "support/program_harness.h"
#include "support/variant_printer.h"

namespace {

using testing_support::firstIsRight;
using testing_support::inOrder;
using testing_support::ProgramHarness;
using ui::ControlRef;

constexpr ControlRef Command4{"Command4"};
constexpr ControlRef Command5{"Command5"};
constexpr ControlRef Text3{"Text3"};
constexpr ControlRef Text5{"Text5"};
// The control index counts from 0 but answers count from 1, so answer 3 stands in Text2(2).
constexpr ControlRef Text2(int i) { return {"Text2", i}; }

struct FiftyFifty {
  int correct;
  std::vector<int> draws;  // the last differs from the correct answer
  friend void PrintTo(const FiftyFifty& c, std::ostream* os) {
    *os << "correct answer " << c.correct << ", draws";
    for (int d : c.draws) *os << " " << d;
  }
};

class FiftyFiftyDraws : public ::testing::TestWithParam<FiftyFifty> {};

TEST_P(FiftyFiftyDraws, EmptiesExactlyTheTwoOtherWrongAnswersAndCostsTwoPoints) {
  const FiftyFifty& c = GetParam();
  std::array<int, 10> correct{};
  // With the same right answer in all ten records, the expectation does not depend on which
  // question comes first.
  correct.fill(c.correct);
  ProgramHarness h;
  h.registerAs("Оля");
  h.startQuiz(inOrder(), testing_support::soundBank(correct));
  for (int d : c.draws) h.random.drawKept(d);
  const int drawnBefore = h.random.drawn;
  ASSERT_TRUE(h.current().click(Command4));

  // Every queued draw must be used and no more: a draw that hits the right answer is repeated, and
  // the first other one ends the drawing.
  EXPECT_EQ(h.random.drawn - drawnBefore, static_cast<int>(c.draws.size()));
  EXPECT_EQ(h.random.seeds.size(), 1u);  // the quiz's sequence goes on unseeded
  const int kept = c.draws.back();
  for (int answer = 1; answer <= 4; ++answer) {
    auto& w = h.current();
    const bool stays = answer == c.correct || answer == kept;
    EXPECT_EQ(w.text(Text2(answer - 1)).empty(), !stays) << "answer " << answer;
    EXPECT_TRUE(w.visible(Text2(answer - 1)));
    EXPECT_TRUE(w.enabled(Text2(answer - 1)));
  }
  EXPECT_EQ(h.state().Score, -2);
  EXPECT_FALSE(h.current().enabled(Command4));
  EXPECT_EQ(h.current().text(Text3), "");  // the points show with the next answer
}

std::vector<FiftyFifty> everyDraw() {
  std::vector<FiftyFifty> cases;
  for (int correct = 1; correct <= 4; ++correct) {
    for (int kept = 1; kept <= 4; ++kept) {
      if (kept == correct) continue;
      cases.push_back({correct, {kept}});
      // Three draws of the right answer must be passed over before the fourth counts. With the
      // single-draw case this makes 4 right answers times 3 kept ones times 2, or 24 cases.
      cases.push_back({correct, {correct, correct, correct, kept}});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryCorrectAnswer, FiftyFiftyDraws, ::testing::ValuesIn(everyDraw()),
                         [](const auto& info) {
                           // Test names must be unique and made of letters and digits, so the
                           // draws are joined without separators: right answer 1 with draws 1, 1,
                           // 1, 2 becomes Correct1Draws1112.
                           std::string name =
                               "Correct" + std::to_string(info.param.correct) + "Draws";
                           for (int d : info.param.draws) name += std::to_string(d);
                           return name;
                         });

TEST(Lifelines, HelpShowsTheCorrectAnswerAloneForTwoPoints) {
  ProgramHarness h;
  h.registerAs("Оля");
  h.startQuiz({3, 1, 2, 4, 5, 6, 7, 8, 9, 10});  // record 3: answer 3 is right
  ASSERT_TRUE(h.current().click(Command5));
  EXPECT_TRUE(h.current().visible(Text5));
  EXPECT_EQ(h.current().text(Text5), "Ответ 3.3");
  EXPECT_EQ(h.state().Score, -2);
  EXPECT_FALSE(h.current().enabled(Command5));
  // The harness reports a click on the disabled button as not delivered, so the points cannot be
  // taken twice.
  EXPECT_FALSE(h.current().click(Command5));
}

TEST(Lifelines, BothOnOneQuestionInEitherOrderCostFourPoints) {
  for (bool helpFirst : {false, true}) {
    ProgramHarness h;
    h.registerAs("Оля");
    h.startQuiz(inOrder(), firstIsRight());
    h.random.drawKept(3);
    ASSERT_TRUE(h.current().click(helpFirst ? Command5 : Command4));
    ASSERT_TRUE(h.current().click(helpFirst ? Command4 : Command5));
    auto& w = h.current();
    EXPECT_EQ(h.state().Score, -4);
    EXPECT_EQ(w.text(Text5), "Ответ 1.1");
    EXPECT_EQ(w.text(Text2(0)), "Ответ 1.1");
    EXPECT_EQ(w.text(Text2(1)), "");
    EXPECT_EQ(w.text(Text2(2)), "Ответ 1.3");
    EXPECT_EQ(w.text(Text2(3)), "");
    h.answer("R");
    // The right answer adds one point to -4, and only now does Text3 show the points lost to the
    // lifelines.
    EXPECT_EQ(w.text(Text3), "-3");
  }
}

TEST(Lifelines, InThePauseTheyActOnTheAnsweredQuestionUntilTheNextOne) {
  ProgramHarness h;
  h.registerAs("Оля");
  h.startQuiz(inOrder(), firstIsRight());
  h.answer("W");
  h.random.drawKept(4);
  ASSERT_TRUE(h.current().click(Command4));
  ASSERT_TRUE(h.current().click(Command5));
  auto& w = h.current();
  EXPECT_EQ(w.text(Text5), "Ответ 1.1");
  EXPECT_EQ(w.text(Text2(1)), "");
  EXPECT_EQ(w.text(Text2(2)), "");
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(w.enabled(Text2(i)));
  // The wrong answer itself costs nothing; all four points went to the lifelines.
  EXPECT_EQ(h.state().Score, -4);

  ASSERT_TRUE(w.tick({"Timer1"}));
  EXPECT_FALSE(w.visible(Text5));
  EXPECT_EQ(w.text(Text5), "Ответ 1.1");  // left in the hidden box
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w.text(Text2(i)), "Ответ 2." + std::to_string(i + 1));
  // The next question brings back the answers but not the lifelines, which stay used up.
  EXPECT_FALSE(w.enabled(Command4));
  EXPECT_FALSE(w.enabled(Command5));
}

TEST(Lifelines, AClickOnAnEmptiedBoxIsAWrongAnswer) {
  ProgramHarness h;
  h.registerAs("Оля");
  h.startQuiz(inOrder(), firstIsRight());
  // Answers 1 (right) and 2 (kept) remain, so Text2(3), answer 4, is one of the two emptied boxes.
  h.random.drawKept(2);
  ASSERT_TRUE(h.current().click(Command4));
  ASSERT_TRUE(h.current().click(Text2(3)));
  EXPECT_EQ(h.current().text({"Text4"}), "Неверно");
  EXPECT_EQ(h.current().text({"Text6"}), "правильный ответ - Ответ 1.1\r\n");
}

TEST(Lifelines, HelpInThePauseAfterTheTenthAnswerStaysOnTheFinishedScreen) {
  ProgramHarness h;
  h.registerAs("Оля");
  h.startQuiz(inOrder(), firstIsRight());
  h.answer("RRRRRRRRRR");
  ASSERT_TRUE(h.current().click(Command5));
  ASSERT_TRUE(h.current().tick({"Timer1"}));
  EXPECT_TRUE(h.current().visible(Text5));
  EXPECT_FALSE(h.current().visible(Text3));
  ASSERT_TRUE(h.current().click({"Command2"}));
  // Ten right answers in a row earn 40 points with their bonuses; help, though taken after the
  // last answer, still costs 2.
  EXPECT_EQ(h.current().text({"Text2"}), " 38");
}

}  // namespace
