// Every event of the quiz screen from every state in which it can happen, and
// every way out: exactly one next screen, and no timer of a gone screen fires.
#include <gtest/gtest.h>

#include "support/program_harness.h"

namespace {

using testing_support::firstIsRight;
using testing_support::inOrder;
using testing_support::ProgramHarness;

// Answered is the pause after an answer, with Timer1 running. FinishedNormally follows when that
// pause runs out after question 10, while FinishedByTenMisses is entered straight from the tenth
// wrong answer and has Timer2 running.
enum class State { Ready, QuestionShown, Answered, FinishedNormally, FinishedByTenMisses };

const char* name(State s) {
  switch (s) {
    case State::Ready:
      return "Ready";
    case State::QuestionShown:
      return "QuestionShown";
    case State::Answered:
      return "Answered";
    case State::FinishedNormally:
      return "FinishedNormally";
    case State::FinishedByTenMisses:
      return "FinishedByTenMisses";
  }
  // Reached only by a value outside the named states, as each of them returns above.
  return "?";
}

// Brings a fresh program into the state; n is the question number where it has one.
void reach(ProgramHarness& h, State s, int n) {
  h.registerAs("Оля");
  // The bank and the draws are prepared for Ready too, because a row may press Command1 from there
  // and needs both.
  h.files.files["WoprAn.txt"] = firstIsRight();
  h.random.drawInOrder(inOrder());
  h.random.drawKept(2);
  if (s == State::Ready) return;
  ASSERT_TRUE(h.current().click({"Command1"}));
  switch (s) {
    case State::QuestionShown:
      // Answers the n - 1 questions before this one; n must be at least 1, or the unsigned count
      // would wrap to a huge value. For n = 4 three right answers are given and the tick ends the
      // third pause, showing question 4. For n = 1 nothing has been answered, so no pause exists
      // to run out.
      h.answer(std::string(static_cast<std::size_t>(n - 1), 'R'));
      if (n > 1) {
        ASSERT_TRUE(h.current().tick({"Timer1"}));
      }
      break;
    case State::Answered:
      // The pause after the last answer is left running, and that is what makes the state
      // Answered.
      h.answer(std::string(static_cast<std::size_t>(n), 'R'));
      break;
    case State::FinishedNormally:
      h.answer("RRRRRRRRRR");
      ASSERT_TRUE(h.current().tick({"Timer1"}));
      break;
    case State::FinishedByTenMisses:
      // No tick of Timer1 follows, because the tenth miss goes directly to the finished state.
      h.answer("WWWWWWWWWW");
      break;
    case State::Ready:
      break;
  }
}

// What the program shows now, named as the table below names it.
std::string observe(ProgramHarness& h) {
  // The end is looked at first, since afterwards no screen should be left to read. A window still
  // open gives a name that no row expects, so such a row fails.
  if (!h.end.statuses.empty()) return h.windows.open().empty() ? "ended" : "ended with a window";
  auto& w = h.current();
  if (w.form() == "Form5") return "results";
  if (w.form() != "Form4") return std::string(w.form());
  // Label3 is visible after a normal finish as well, so its text has to tell Ready from that
  // state.
  if (w.visible({"Label3"}) && w.text({"Label3"}) == "Нажми на кнопку Тест и отвечай на вопросы!")
    return "Ready";
  // Timer2 is checked before the visibility of Label3 alone, so the end by ten misses cannot be
  // taken for a normal one.
  if (w.running({"Timer2"})) return "FinishedByTenMisses";
  if (w.visible({"Label3"})) return "FinishedNormally";
  // The plain form has no leading blank, so the result matches table names such as "Answered 3".
  const std::string n = h.state().QuestionNo.plain();
  return (w.running({"Timer1"}) ? "Answered " : "QuestionShown ") + n;
}

struct Transition {
  State from;
  // The question number passed to reach; 0 in rows whose state has none.
  int n;
  std::string event;
  std::string to;
  friend void PrintTo(const Transition& t, std::ostream* os) {
    *os << name(t.from) << " " << t.n << " + " << t.event;
  }
};

// Sends one event and returns whether the window let it through. False means the control or timer
// could not receive it, which the table calls impossible.
bool act(ProgramHarness& h, const std::string& event) {
  auto& w = h.current();
  if (event == "Тест") return w.click({"Command1"});
  // Member 0 is right and member 1 wrong only because reach loads a bank whose first answer is the
  // right one.
  if (event == "right answer") return w.click({"Text2", 0});
  if (event == "wrong answer") return w.click({"Text2", 1});
  if (event == "50|50") return w.click({"Command4"});
  if (event == "Помощь") return w.click({"Command5"});
  if (event == "Timer1") return w.tick({"Timer1"});
  if (event == "Timer2") return w.tick({"Timer2"});
  if (event == "Результат") return w.click({"Command2"});
  if (event == "close box") return w.closeBox();
  if (event == "Выход") return w.click({"Command3"});
  // Returning false alone would let a misspelt event pass in a row that expects "impossible", so
  // the failure is recorded as well.
  ADD_FAILURE() << "unknown event " << event;
  return false;
}

class QuizStates : public ::testing::TestWithParam<Transition> {};

TEST_P(QuizStates, EachEventLeadsWhereItShould) {
  const Transition& t = GetParam();
  ProgramHarness h;
  reach(h, t.from, t.n);
  // Taken before the event, because afterwards the current window may be the results screen while
  // the checks below still need the old one.
  auto& quizScreen = h.current();
  const bool delivered = act(h, t.event);
  // A refused event is the whole expectation of such a row, so the screen is not observed further.
  if (t.to == "impossible") {
    EXPECT_FALSE(delivered);
    return;
  }
  ASSERT_TRUE(delivered);
  EXPECT_EQ(observe(h), t.to);
  if (t.to == "results" || t.to == "ended") {
    EXPECT_TRUE(quizScreen.destroyed());
    // Leaving by any way opens the results exactly once, and ending the program opens none.
    EXPECT_EQ(h.resultsScreens(), t.to == "results" ? 1 : 0);
    // Timers of the gone quiz screen never fire, and nothing comes after.
    EXPECT_FALSE(quizScreen.tick({"Timer1"}));
    EXPECT_FALSE(quizScreen.tick({"Timer2"}));
    EXPECT_LE(h.windows.open().size(), 1u);
  }
}

using S = State;
// Each row gives the starting state, the question number, the event and the name observe must
// return. Help buttons still work during the pause but change neither state nor question, as in
// "Answered 3" to "Answered 3". Question 10 has its pause like the others, so a normal finish
// needs the Timer1 tick.
INSTANTIATE_TEST_SUITE_P(
    Table, QuizStates,
    ::testing::Values(Transition{S::Ready, 0, "Тест", "QuestionShown 1"},
                      Transition{S::Ready, 0, "right answer", "impossible"},
                      Transition{S::Ready, 0, "50|50", "impossible"},
                      Transition{S::Ready, 0, "Помощь", "impossible"},
                      Transition{S::Ready, 0, "Timer1", "impossible"},
                      Transition{S::Ready, 0, "Результат", "results"},
                      Transition{S::Ready, 0, "close box", "results"},
                      Transition{S::Ready, 0, "Выход", "ended"},
                      Transition{S::QuestionShown, 1, "right answer", "Answered 1"},
                      Transition{S::QuestionShown, 1, "wrong answer", "Answered 1"},
                      Transition{S::QuestionShown, 1, "Тест", "impossible"},
                      Transition{S::QuestionShown, 4, "50|50", "QuestionShown 4"},
                      Transition{S::QuestionShown, 4, "Помощь", "QuestionShown 4"},
                      Transition{S::QuestionShown, 4, "Timer1", "impossible"},
                      Transition{S::QuestionShown, 4, "Результат", "results"},
                      Transition{S::QuestionShown, 4, "close box", "results"},
                      Transition{S::QuestionShown, 4, "Выход", "ended"},
                      Transition{S::QuestionShown, 10, "right answer", "Answered 10"},
                      Transition{S::Answered, 3, "Timer1", "QuestionShown 4"},
                      Transition{S::Answered, 3, "right answer", "impossible"},
                      Transition{S::Answered, 3, "50|50", "Answered 3"},
                      Transition{S::Answered, 3, "Помощь", "Answered 3"},
                      Transition{S::Answered, 3, "Результат", "results"},
                      Transition{S::Answered, 3, "close box", "results"},
                      Transition{S::Answered, 3, "Выход", "ended"},
                      Transition{S::Answered, 10, "Timer1", "FinishedNormally"},
                      Transition{S::Answered, 10, "Результат", "results"},
                      Transition{S::FinishedNormally, 0, "right answer", "impossible"},
                      Transition{S::FinishedNormally, 0, "50|50", "impossible"},
                      Transition{S::FinishedNormally, 0, "Помощь", "impossible"},
                      Transition{S::FinishedNormally, 0, "Тест", "impossible"},
                      Transition{S::FinishedNormally, 0, "Timer1", "impossible"},
                      Transition{S::FinishedNormally, 0, "Результат", "results"},
                      Transition{S::FinishedNormally, 0, "close box", "results"},
                      Transition{S::FinishedNormally, 0, "Выход", "ended"},
                      Transition{S::FinishedByTenMisses, 0, "Timer2", "results"},
                      Transition{S::FinishedByTenMisses, 0, "Timer1", "impossible"},
                      Transition{S::FinishedByTenMisses, 0, "wrong answer", "impossible"},
                      Transition{S::FinishedByTenMisses, 0, "50|50", "impossible"},
                      Transition{S::FinishedByTenMisses, 0, "Помощь", "impossible"},
                      Transition{S::FinishedByTenMisses, 0, "Тест", "impossible"},
                      Transition{S::FinishedByTenMisses, 0, "Результат", "results"},
                      Transition{S::FinishedByTenMisses, 0, "close box", "results"},
                      Transition{S::FinishedByTenMisses, 0, "Выход", "ended"}));

TEST(QuizStates, TheTenthWrongAnswerInARowEndsTheQuiz) {
  ProgramHarness h;
  reach(h, State::QuestionShown, 1);
  // Nine misses are one short of the limit, and the ninth pause is still running, so the tick is
  // needed to bring up question 10.
  h.answer("WWWWWWWWW");
  ASSERT_TRUE(h.current().tick({"Timer1"}));
  // Proves that the ninth miss did not already end the quiz.
  ASSERT_EQ(observe(h), "QuestionShown 10");
  ASSERT_TRUE(act(h, "wrong answer"));
  EXPECT_EQ(observe(h), "FinishedByTenMisses");
}

}  // namespace
