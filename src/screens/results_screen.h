#pragma once

#include "quiz/quiz_state.h"
#include "ui/screen.h"
#include "ui/services.h"

namespace screens {

// The results screen "Результаты": date and time, name, points, questions passed,
// right answers and the grade.
class Form5 final : public ui::Screen {
 public:
  Form5(ui::ScreenCycle& cycle, quiz::Module1& state, ui::Clock& clock);

  static const ui::ScreenDesign& designTable();
  const ui::ScreenDesign& design() const override;

  void Form_Load() override;
  void Form_Unload() override;
  void Click(const ui::ControlRef& control) override;

 private:
  quiz::Module1& state_;
  ui::Clock& clock_;
};

}  // namespace screens
