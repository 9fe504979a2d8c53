/*
 * Builds question banks in CP1251 and drives the whole program through them as a participant
 * would. A test first registers a name, then starts the quiz and then answers; each step acts on
 * the one open window and relies on the screen that the step before left. Replies, bank and random
 * numbers are put in place before the click that needs them.
 */
#include "support/program_harness.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <stdexcept>

namespace testing_support {

std::string cp1251(std::string_view utf8) {
  iconv_t cd = iconv_open("CP1251", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no CP1251 converter");
  std::string in(utf8);
  // CP1251 takes one byte a character, so the result is never longer than the UTF-8 input: a
  // Cyrillic letter shrinks from two bytes to one.
  std::string out(in.size() + 16, '\0');
  char* inPtr = in.data();
  std::size_t inLeft = in.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  const std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (rc == static_cast<std::size_t>(-1))
    throw std::runtime_error("text not convertible to CP1251");
  // outLeft counts the unused bytes; without this cut the text would end in zero bytes.
  out.resize(out.size() - outLeft);
  return out;
}

std::string soundBank(const std::array<int, 10>& correct) {
  std::string utf8;
  for (int n = 1; n <= 10; ++n) {
    const std::string r = std::to_string(n);
    utf8 += "\"Вопрос " + r + "\"";
    for (int a = 1; a <= 4; ++a) utf8 += ",\"Ответ " + r + "." + std::to_string(a) + "\"";
    utf8 += "," + std::to_string(correct[static_cast<std::size_t>(n - 1)]) + "\r\n";
  }
  return cp1251(utf8);
}

std::string fiftyNineItems() {
  const std::string bank = soundBank();
  // Relies on record 10 having 2 as its default correct answer. Cutting at the last such ending
  // drops that number with its comma, leaving 10 * 6 - 1 = 59 items.
  return bank.substr(0, bank.rfind(",2\r\n"));
}

std::vector<int> inOrder() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}; }

void ProgramHarness::registerAs(const std::string& name) {
  program.start();
  registerOnTitle(name);
}

void ProgramHarness::registerOnTitle(const std::string& name) {
  dialogs.typeName(name);
  dialogs.answer(ui::Answer::Yes);
  ASSERT_TRUE(current().click({"Command2"}));
  ASSERT_EQ(current().form(), "Form4");
}

void ProgramHarness::startQuiz(const std::vector<int>& order, const std::string& bank) {
  files.files["WoprAn.txt"] = bank;
  random.drawInOrder(order);
  ASSERT_TRUE(current().click({"Command1"}));
}

void ProgramHarness::answer(std::string_view sequence) {
  for (std::size_t i = 0; i < sequence.size(); ++i) {
    if (i > 0) {
      // The pause is run out before each answer but the first, so "RRW" makes three clicks and two
      // ticks.
      ASSERT_TRUE(current().tick({"Timer1"})) << "pause after answer " << i;
    }
    ASSERT_TRUE(current().click({"Text2", sequence[i] == 'R' ? 0 : 1})) << "answer " << i + 1;
  }
}

int ProgramHarness::resultsScreens() const {
  int count = 0;
  for (const auto& w : windows.all()) count += w->form() == "Form5";
  return count;
}

}  // namespace testing_support
