#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "screens/startup.h"
#include "support/fakes.h"
#include "support/recording_window_system.h"

namespace testing_support {

// Text in the question bank's code page, from UTF-8.
std::string cp1251(std::string_view utf8);

// A sound bank: record n asks "Вопрос n" with the answers "Ответ n.1" to
// "Ответ n.4"; correct[n-1] is the number of its correct answer.
std::string soundBank(const std::array<int, 10>& correct = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2});

// The sound bank without its last item: fifty-nine items, cut after the
// fourth answer of record 10.
std::string fiftyNineItems();

// The identity order 1 to 10, one draw each.
std::vector<int> inOrder();

// A bank whose correct answer is always answer 1.
inline std::string firstIsRight() { return soundBank({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}); }

// The whole program on the recording model, with every service supplied by the test.
struct ProgramHarness {
  ProgramHarness() : ProgramHarness(nullptr) {}
  // With the question bank read through another opener, such as the real files.
  explicit ProgramHarness(ui::FileOpener* opener)
      : program{state_, windows, end, {dialogs, clock, random, opener ? *opener : files}} {}

  RecordingWindowSystem windows;
  ScriptedDialogs dialogs;
  FakeClock clock;
  ScriptedRandom random;
  MemoryFiles files;
  RecordingEnd end;

 private:
  // Before the program, which works on it and goes first.
  quiz::Module1 state_;

 public:
  screens::ProgramLogic program;

  // The quiz state, as the screens left it.
  quiz::Module1& state() { return state_; }
  RecordedWindow& current() { return windows.current(); }

  // Starts the program and registers the name: the quiz screen is then shown.
  void registerAs(const std::string& name);
  // Registers the name on the title screen shown; the quiz screen follows.
  void registerOnTitle(const std::string& name);
  // Puts the bank in place and presses "Тест" with a scripted order.
  void startQuiz(const std::vector<int>& order = inOrder(), const std::string& bank = soundBank());
  // With the bank whose correct answers are all 1 in the order 1 to 10: answers
  // the question on screen rightly (R) or wrongly (W), and lets each pause run
  // out, except after the last answer of the sequence.
  void answer(std::string_view sequence);
  // The number of results screens ever shown.
  int resultsScreens() const;
};

}  // namespace testing_support
