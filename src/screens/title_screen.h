#pragma once

#include <cstdint>

#include "quiz/quiz_state.h"
#include "ui/screen.h"
#include "ui/services.h"

namespace screens {

// The title screen "Тестирование": help, registration and exit.
class Form1 final : public ui::Screen {
 public:
  Form1(ui::ScreenCycle& cycle, quiz::Module1& state, ui::Dialogs& dialogs);

  static const ui::ScreenDesign& designTable();
  const ui::ScreenDesign& design() const override;

  void Form_Unload() override;
  void Click(const ui::ControlRef& control) override;

 private:
  // Which screen the unload leads to: 0 none, 1 the help screen, 2 the quiz screen.
  std::int16_t NextScreen = 0;

  void Command1_Click();  // "Справка"
  void Command2_Click();  // "Регистрация"
  void Command3_Click();  // "Выход"

  quiz::Module1& state_;
  ui::Dialogs& dialogs_;
};

}  // namespace screens
