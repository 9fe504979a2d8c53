// A long session: many whole quizzes in one run leave nothing behind.
#include <gtest/gtest.h>

#include "support/program_harness.h"

namespace {

using testing_support::ProgramHarness;

int heldWindows(const ProgramHarness& h) {
  int count = 0;
  for (const auto& w : h.windows.all()) count += !w->freed();
  return count;
}

TEST(LongUse, AThousandWholeQuizzesEachEndOnOneTitleScreen) {
  ProgramHarness h;
  h.program.start();
  for (int quiz = 1; quiz <= 1000; ++quiz) {
    h.registerOnTitle("Участник " + std::to_string(quiz));
    h.startQuiz(testing_support::inOrder(), testing_support::firstIsRight());
    h.random.drawKept(2);
    ASSERT_TRUE(h.current().click({"Command4"}));
    ASSERT_TRUE(h.current().click({"Command5"}));
    h.answer(quiz % 2 ? "RRRRRRRRRR" : "WRWRWRWRWR");
    ASSERT_TRUE(h.current().tick({"Timer1"}));
    ASSERT_TRUE(h.current().click({"Command2"}));
    ASSERT_EQ(h.current().text({"Text2"}), quiz % 2 ? " 36" : " 1");
    ASSERT_TRUE(h.current().click({"Command1"}));
    ASSERT_EQ(h.current().form(), "Form1");
    // Only the title screen's window is open, and every window left has been
    // let go of: none is kept from one quiz to the next.
    ASSERT_EQ(h.windows.open().size(), 1u) << "after quiz " << quiz;
    ASSERT_EQ(heldWindows(h), 1) << "after quiz " << quiz;
  }
  EXPECT_TRUE(h.end.statuses.empty());
  EXPECT_TRUE(h.dialogs.errors().empty());
}

}  // namespace
