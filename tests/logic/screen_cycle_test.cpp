// The screen cycle's guarantees, shown on a small screen of the test's own.
#include "ui/screen_cycle.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "support/fakes.h"
#include "support/recording_window_system.h"
#include "ui/runtime_error.h"

namespace {

using testing_support::RecordedWindow;
using ui::ControlDesign;
using ui::ControlKind;
using ui::ControlRef;

constexpr ControlRef Go{"Go"};
constexpr ControlRef Off{"Off"};
constexpr ControlRef Note{"Note"};
constexpr ControlRef Tick{"Tick"};
constexpr ControlRef Box{"Box"};

// The tests rely on these starting values: Off is disabled, Note reads "start", and Tick has an
// interval but is not running. Box is a text box and Note a label, because the two are treated
// differently when the same text is set twice.
constexpr std::array<ControlDesign, 5> kControls = {{
    {.name = "Box", .kind = ControlKind::TextBox},
    {.name = "Go", .kind = ControlKind::Button, .text = "Go"},
    {.name = "Off", .kind = ControlKind::Button, .enabled = false},
    {.name = "Note", .kind = ControlKind::Label, .text = "start"},
    {.name = "Tick", .kind = ControlKind::Timer, .intervalMs = 100},
}};
constexpr ui::ScreenDesign kDesign{"Probe", "Probe", 3000, 2000, kControls};

// A screen whose handlers the test writes; it counts what ran.
class Probe final : public ui::Screen {
 public:
  Probe(ui::ScreenCycle& cycle, ui::ScreenId id) : ui::Screen(cycle, id) {}
  ~Probe() override {
    if (freed) *freed = true;
  }
  const ui::ScreenDesign& design() const override { return kDesign; }
  void Form_Load() override {
    if (onLoad) onLoad(*this);
  }
  void Form_Unload() override {
    ++unloads;
    if (onUnload) onUnload(*this);
  }
  void Click(const ControlRef& control) override {
    clicks.push_back(std::string(control.name));
    if (onClick) onClick(*this, control);
  }
  void Timer(const ControlRef&) override {
    ++ticks;
    if (onTick) onTick(*this);
  }

  using ui::Screen::disable;
  using ui::Screen::dropInstance;
  using ui::Screen::endProgram;
  using ui::Screen::hide;
  using ui::Screen::setText;
  using ui::Screen::showScreen;
  using ui::Screen::start;
  using ui::Screen::stop;
  using ui::Screen::unloadMe;

  std::function<void(Probe&)> onLoad, onUnload, onTick;
  std::function<void(Probe&, const ControlRef&)> onClick;
  std::vector<std::string> clicks;
  int unloads = 0;
  int ticks = 0;
  bool* freed = nullptr;  // set once the program lets go of the screen
};

struct CycleTest : ::testing::Test {
  testing_support::RecordingWindowSystem windows;
  testing_support::ScriptedDialogs dialogs;
  testing_support::RecordingEnd end;
  // Whether each probe made has been freed; before the cycle, which frees the last.
  std::vector<std::unique_ptr<bool>> freed;
  ui::ScreenCycle cycle{windows, dialogs, end};
  std::array<std::function<void(Probe&)>, ui::kScreenCount> setup;
  // The last probe made for each screen.
  std::array<Probe*, ui::kScreenCount> made{};
  int created = 0;

  CycleTest() {
    for (ui::ScreenId id : {ui::ScreenId::Form1, ui::ScreenId::Form2}) {
      cycle.define(id, [this, id](ui::ScreenCycle& c) {
        auto probe = std::make_unique<Probe>(c, id);
        ++created;
        probe->freed = freed.emplace_back(std::make_unique<bool>(false)).get();
        made[static_cast<std::size_t>(id)] = probe.get();
        if (setup[static_cast<std::size_t>(id)]) setup[static_cast<std::size_t>(id)](*probe);
        return probe;
      });
    }
  }
  Probe& probe(ui::ScreenId id) { return *made[static_cast<std::size_t>(id)]; }
  // A hand-over from screen A (Form1) to screen B (Form2) on the Unload handler.
  void handOverOnUnload() {
    setup[0] = [](Probe& p) {
      p.onUnload = [](Probe& self) {
        self.dropInstance();
        self.showScreen(ui::ScreenId::Form2);
      };
    };
  }
};

TEST_F(CycleTest, OnlyChangesReachTheWindow) {
  setup[0] = [](Probe& p) {
    p.onClick = [](Probe& self, const ControlRef&) {
      self.setText(Note, "start");  // as designed: nothing to do
      self.setText(Note, "new");
      self.setText(Note, "new");
      self.start(Tick);
      self.start(Tick);
    };
  };
  cycle.show(ui::ScreenId::Form1);
  RecordedWindow& window = windows.current();
  window.clearOperations();
  ASSERT_TRUE(window.click(Go));
  // Five calls give two operations: the designed text, the repeated text and the second start
  // change nothing and are filtered out.
  EXPECT_EQ(window.operations(), (std::vector<std::string>{"text Note=new", "start Tick"}));
}

TEST_F(CycleTest, ATextBoxGetsItsTextEvenWhenTheProgramWroteTheSameBefore) {
  // The participant may have typed into the box since.
  setup[0] = [](Probe& p) {
    p.onClick = [](Probe& self, const ControlRef&) {
      self.setText(Box, "7");
      self.setText(Box, "7");
    };
  };
  cycle.show(ui::ScreenId::Form1);
  RecordedWindow& window = windows.current();
  window.clearOperations();
  ASSERT_TRUE(window.click(Go));
  EXPECT_EQ(window.operations(), (std::vector<std::string>{"text Box=7", "text Box=7"}));
}

TEST_F(CycleTest, AnEventThatComesDueInsideAHandlerWaitsUntilItReturns) {
  // While a modal dialog is open a click arrives and a tick comes due; both wait
  // until the click handler that opened the dialog has returned, then run in
  // the order they came.
  std::vector<std::string> order;
  setup[0] = [&](Probe& p) {
    p.onClick = [&](Probe& self, const ControlRef& c) {
      if (c != Go) {
        order.push_back("click " + std::string(c.name));
        return;
      }
      self.start(Tick);
      order.push_back("handler begins");
      (void)dialogs.inputBox("?", "?");
      order.push_back("handler ends");
    };
    p.onTick = [&](Probe& self) {
      order.push_back("tick");
      self.stop(Tick);
    };
  };
  dialogs.typeName("x");
  cycle.show(ui::ScreenId::Form1);
  RecordedWindow& window = windows.current();
  dialogs.whileOpen = [&] {
    EXPECT_TRUE(window.click(Note));
    EXPECT_TRUE(window.tick(Tick));
    EXPECT_TRUE(window.tick(Tick));  // due twice, but stopped by the first tick
  };
  ASSERT_TRUE(window.click(Go));
  EXPECT_EQ(order,
            (std::vector<std::string>{"handler begins", "handler ends", "click Note", "tick"}));
}

TEST_F(CycleTest, AQueuedEventIsDroppedWhenItsControlWasHiddenDisabledOrStoppedMeanwhile) {
  // The window took the click or the tick while a handler had a dialog open;
  // by the time it is handled the handler has taken the control away, and the
  // program itself refuses it, whatever the window let through.
  struct Row {
    const char* name;
    std::function<void(Probe&)> takeAway;
    bool tick;  // the event queued is a tick of Tick rather than a click on Go
  };
  const std::vector<Row> rows = {
      {"click on a control disabled", [](Probe& self) { self.disable(Go); }, false},
      {"click on a control hidden", [](Probe& self) { self.hide(Go); }, false},
      {"tick of a timer stopped", [](Probe& self) { self.stop(Tick); }, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    testing_support::RecordingWindowSystem rowWindows;
    testing_support::ScriptedDialogs rowDialogs;
    testing_support::RecordingEnd rowEnd;
    ui::ScreenCycle rowCycle{rowWindows, rowDialogs, rowEnd};
    Probe* probe = nullptr;
    rowCycle.define(ui::ScreenId::Form1, [&](ui::ScreenCycle& c) {
      auto made = std::make_unique<Probe>(c, ui::ScreenId::Form1);
      made->onClick = [&](Probe& self, const ControlRef&) {
        self.start(Tick);
        (void)rowDialogs.inputBox("?", "?");
        row.takeAway(self);
      };
      probe = made.get();
      return made;
    });
    rowDialogs.typeName("x");
    rowCycle.show(ui::ScreenId::Form1);
    RecordedWindow& window = rowWindows.current();
    rowDialogs.whileOpen = [&] { EXPECT_TRUE(row.tick ? window.tick(Tick) : window.click(Go)); };
    ASSERT_TRUE(window.click(Go));
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->clicks.size(), 1u);
    EXPECT_EQ(probe->ticks, 0);
  }
}

TEST_F(CycleTest, AHandOverKeepsTheProgramRunningAndDropsTheOldInstance) {
  handOverOnUnload();
  cycle.show(ui::ScreenId::Form1);
  ASSERT_TRUE(windows.current().closeBox());
  // The old instance is let go of once the hand-over is over; the new one is held.
  ASSERT_EQ(created, 2);
  EXPECT_TRUE(*freed[0]);
  EXPECT_FALSE(*freed[1]);
  EXPECT_EQ(windows.current().form(), "Probe");
  EXPECT_TRUE(windows.all().front()->destroyed());
  EXPECT_TRUE(end.statuses.empty());
  EXPECT_EQ(windows.open().size(), 1u);
}

TEST_F(CycleTest, AnUnloadThatLeavesNoScreenEndsTheProgram) {
  cycle.show(ui::ScreenId::Form1);
  ASSERT_TRUE(windows.current().closeBox());
  EXPECT_EQ(end.statuses, (std::vector<ui::ExitStatus>{ui::ExitStatus::Success}));
  EXPECT_TRUE(windows.open().empty());
}

TEST_F(CycleTest, OperationsAfterTheUnloadDoNothingAndNeverBringTheScreenBack) {
  // As a timer's handler that hands over and then stops its own timer.
  handOverOnUnload();
  // Keeps the hand-over by copying the old function into the new one. Assigning without the copy
  // would lose the Unload handler.
  setup[0] = [base = setup[0]](Probe& p) {
    base(p);
    p.onTick = [](Probe& self) {
      // The instance is dropped inside this call, yet the lines after it still use self. The
      // object must therefore live until its own handler has returned. The last unloadMe checks
      // that the Unload handler does not run twice and show Form2 again.
      self.unloadMe();
      self.stop(Tick);
      self.setText(Note, "late");
      self.unloadMe();
    };
  };
  cycle.show(ui::ScreenId::Form1);
  RecordedWindow& first = windows.current();
  probe(ui::ScreenId::Form1).start(Tick);
  ASSERT_TRUE(first.tick(Tick));
  EXPECT_TRUE(first.destroyed());
  EXPECT_EQ(first.text(Note), "start");
  EXPECT_EQ(windows.all().size(), 2u);  // no third window: the first did not come back
  EXPECT_EQ(windows.current().form(), "Probe");
  // One instance for each screen: the late calls created nothing.
  EXPECT_EQ(created, 2);
}

TEST_F(CycleTest, ARunTimeErrorShowsItsMessageAndEndsTheProgram) {
  setup[0] = [](Probe& p) {
    p.onClick = [](Probe&, const ControlRef&) { throw ui::RuntimeError("Сбой"); };
  };
  cycle.show(ui::ScreenId::Form1);
  RecordedWindow& window = windows.current();
  ASSERT_TRUE(window.click(Go));
  EXPECT_EQ(dialogs.errors(), (std::vector<std::string>{"Сбой"}));
  EXPECT_EQ(end.statuses, (std::vector<ui::ExitStatus>{ui::ExitStatus::Failure}));
  EXPECT_TRUE(window.destroyed());
  EXPECT_FALSE(window.click(Go));
}

TEST_F(CycleTest, EndingTheProgramRunsNoUnloadHandler) {
  int unloads = 0;
  setup[0] = [&](Probe& p) {
    p.onUnload = [&](Probe&) { ++unloads; };
    p.onClick = [](Probe& self, const ControlRef&) {
      self.endProgram();
      // The program has ended already: nothing more happens.
      self.endProgram();
      self.setText(Note, "late");
    };
  };
  cycle.show(ui::ScreenId::Form1);
  ASSERT_TRUE(windows.current().click(Go));
  EXPECT_EQ(windows.all().front()->text(Note), "start");
  EXPECT_EQ(unloads, 0);
  EXPECT_EQ(end.statuses, (std::vector<ui::ExitStatus>{ui::ExitStatus::Success}));
  EXPECT_TRUE(windows.open().empty());
  // Nothing shows after the end.
  cycle.show(ui::ScreenId::Form2);
  EXPECT_EQ(windows.all().size(), 1u);
}

TEST_F(CycleTest, GoneScreensAndWindowsAreHeldWhileAHandlerRunsAndFreedAfterwards) {
  // During the hand-over the first screen's window and, once dropped, the
  // screen itself are gone but still on the call stack.
  bool screenFreed = false;
  bool screenFreedInside = true, windowFreedInside = true;
  setup[0] = [&](Probe& p) {
    p.freed = &screenFreed;
    p.onUnload = [&](Probe& self) {
      self.dropInstance();
      self.showScreen(ui::ScreenId::Form2);
      screenFreedInside = screenFreed;
      windowFreedInside = windows.all().front()->freed();
    };
  };
  cycle.show(ui::ScreenId::Form1);
  ASSERT_TRUE(windows.current().closeBox());
  EXPECT_FALSE(screenFreedInside);
  EXPECT_FALSE(windowFreedInside);
  EXPECT_TRUE(screenFreed);
  EXPECT_TRUE(windows.all().front()->freed());
  EXPECT_FALSE(windows.all().back()->freed());
}

TEST_F(CycleTest, AnOperationOnAControlTheDesignLacksIsAnErrorNamingFormAndControl) {
  setup[0] = [](Probe& p) {
    p.onClick = [](Probe& self, const ControlRef&) { self.setText({"Nope", 2}, "x"); };
  };
  cycle.show(ui::ScreenId::Form1);
  ASSERT_TRUE(windows.current().click(Go));
  EXPECT_EQ(dialogs.errors(), (std::vector<std::string>{"Probe has no control Nope(2)"}));
  EXPECT_EQ(end.statuses, (std::vector<ui::ExitStatus>{ui::ExitStatus::Failure}));
}

TEST_F(CycleTest, DroppingTheInstanceOfAShownScreenIsAFaultOfTheProgram) {
  // Outside its Unload handler the screen's window is still shown and would
  // be left with a freed screen behind it.
  const std::array<std::pair<const char*, std::function<void(Probe&)>>, 2> rows = {{
      {"from a click",
       [](Probe& p) { p.onClick = [](Probe& self, const ControlRef&) { self.dropInstance(); }; }},
      {"from the Load handler",
       [](Probe& p) { p.onLoad = [](Probe& self) { self.dropInstance(); }; }},
  }};
  for (const auto& [name, setupRow] : rows) {
    SCOPED_TRACE(name);
    testing_support::RecordingWindowSystem rowWindows;
    testing_support::ScriptedDialogs rowDialogs;
    testing_support::RecordingEnd rowEnd;
    ui::ScreenCycle rowCycle{rowWindows, rowDialogs, rowEnd};
    rowCycle.define(ui::ScreenId::Form1, [&setupRow](ui::ScreenCycle& c) {
      auto probe = std::make_unique<Probe>(c, ui::ScreenId::Form1);
      setupRow(*probe);
      return probe;
    });
    rowCycle.show(ui::ScreenId::Form1);
    if (!rowWindows.open().empty()) {
      ASSERT_TRUE(rowWindows.current().click(Go));
    }
    EXPECT_EQ(rowDialogs.errors(),
              (std::vector<std::string>{"Probe dropped its instance while its window is shown"}));
    EXPECT_EQ(rowEnd.statuses, (std::vector<ui::ExitStatus>{ui::ExitStatus::Failure}));
    ASSERT_EQ(rowWindows.all().size(), 1u);
    EXPECT_TRUE(rowWindows.all().front()->destroyed());
  }
}

TEST_F(CycleTest, AnIdThatNamesNoScreenIsAFaultOfTheProgram) {
  for (const int id : {static_cast<int>(ui::kScreenCount), -1}) {
    SCOPED_TRACE(id);
    const auto screen = static_cast<ui::ScreenId>(id);
    EXPECT_THROW(cycle.define(screen, nullptr), std::logic_error);
    EXPECT_THROW((void)cycle.instance(screen), std::logic_error);
  }
}

TEST_F(CycleTest, TheNextShowingAfterADropIsAFreshInstance) {
  handOverOnUnload();
  setup[1] = [](Probe& p) {
    p.onUnload = [](Probe& self) {
      self.dropInstance();
      self.showScreen(ui::ScreenId::Form1);
    };
  };
  cycle.show(ui::ScreenId::Form1);
  probe(ui::ScreenId::Form1).setText(Note, "changed");
  ASSERT_TRUE(windows.current().closeBox());  // to Form2
  ASSERT_TRUE(windows.current().closeBox());  // back to a new Form1
  EXPECT_EQ(created, 3);
  EXPECT_EQ(windows.current().text(Note), "start");
  EXPECT_EQ(windows.open().size(), 1u);
}

}  // namespace
