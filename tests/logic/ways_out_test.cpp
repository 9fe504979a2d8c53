// Every way out of every screen: "Выход", the close box and the screen's own way
// on or back, each to exactly one next screen or to the end of the program.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/program_harness.h"

namespace {

using testing_support::ProgramHarness;

constexpr std::string_view kCloseBox = "close box";
constexpr std::string_view kEnd = "the end";

struct WayOut {
  const char* name;
  std::string_view form;    // the screen left
  std::string_view action;  // the caption of the button clicked, or the close box
  std::string_view next;    // the form shown next, or the end of the program
  friend void PrintTo(const WayOut& c, std::ostream* os) { *os << c.name; }
};

// Brings a fresh program to the screen, with a registered name where the screen
// comes after registration; the quiz screen has a quiz under way. Each screen
// shown on the way has had one window.
void reach(ProgramHarness& h, std::string_view form) {
  if (form == "Form1" || form == "Form2") {
    h.program.start();
    h.state().PlayerName = "Оля";
    if (form == "Form2") {
      ASSERT_TRUE(h.current().click({"Command1"}));  // "Справка"
    }
  } else {
    h.registerAs("Оля");
    if (form == "Form4") h.startQuiz();
    if (form == "Form5") {
      ASSERT_TRUE(h.current().click({"Command2"}));  // "Результат"
    }
  }
  ASSERT_EQ(h.current().form(), form);
  ASSERT_EQ(h.windows.all().size(), form == "Form1" ? 1u : form == "Form5" ? 3u : 2u);
}

bool act(ProgramHarness& h, std::string_view action) {
  auto& w = h.current();
  if (action == kCloseBox) return w.closeBox();
  for (const ui::ControlDesign& control : w.design().controls) {
    if (control.kind == ui::ControlKind::Button && control.text == action) {
      return w.click(control.ref());
    }
  }
  ADD_FAILURE() << w.form() << " has no button " << action;
  return false;
}

class WaysOut : public ::testing::TestWithParam<WayOut> {};

TEST_P(WaysOut, LeadToExactlyOneNextScreenOrToTheEnd) {
  const WayOut& c = GetParam();
  ProgramHarness h;
  ASSERT_NO_FATAL_FAILURE(reach(h, c.form));
  auto& left = h.current();
  const std::size_t windowsBefore = h.windows.all().size();
  ASSERT_TRUE(act(h, c.action));

  EXPECT_TRUE(left.destroyed());
  if (c.next == kEnd) {
    EXPECT_EQ(h.end.statuses, (std::vector<ui::ExitStatus>{ui::ExitStatus::Success}));
    EXPECT_TRUE(h.windows.open().empty());
    // Nothing is shown on the way out: "Выход" runs no Unload handler, which
    // would show the next screen, and the title screen's leads nowhere.
    EXPECT_EQ(h.windows.all().size(), windowsBefore);
    return;
  }
  EXPECT_TRUE(h.end.statuses.empty());
  EXPECT_EQ(h.current().form(), c.next);
  EXPECT_EQ(h.windows.all().size(), windowsBefore + 1);
  EXPECT_EQ(h.windows.open().size(), 1u);
  EXPECT_EQ(h.state().PlayerName, "Оля");
  if (c.next == "Form1") {
    // A fresh title screen: its close box ends the program, whatever came before.
    ASSERT_TRUE(h.current().closeBox());
    EXPECT_EQ(h.end.statuses, (std::vector<ui::ExitStatus>{ui::ExitStatus::Success}));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, WaysOut,
                         ::testing::Values(WayOut{"TitleExit", "Form1", "Выход", kEnd},
                                           WayOut{"TitleCloseBox", "Form1", kCloseBox, kEnd},
                                           WayOut{"HelpNext", "Form2", "Далее", "Form1"},
                                           WayOut{"HelpCloseBox", "Form2", kCloseBox, "Form1"},
                                           WayOut{"HelpExit", "Form2", "Выход", kEnd},
                                           WayOut{"QuizResults", "Form4", "Результат", "Form5"},
                                           WayOut{"QuizCloseBox", "Form4", kCloseBox, "Form5"},
                                           WayOut{"QuizExit", "Form4", "Выход", kEnd},
                                           WayOut{"ResultsStartAgain", "Form5", "Начать  заново",
                                                  "Form1"},
                                           WayOut{"ResultsCloseBox", "Form5", kCloseBox, "Form1"},
                                           WayOut{"ResultsExit", "Form5", "Выход", kEnd}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
