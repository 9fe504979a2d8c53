#pragma once

#include "ui/screen.h"

namespace screens {

// The help screen "Справка": how the quiz is played.
class Form2 final : public ui::Screen {
 public:
  explicit Form2(ui::ScreenCycle& cycle);

  static const ui::ScreenDesign& designTable();
  const ui::ScreenDesign& design() const override;

  void Form_Load() override;
  void Form_Unload() override;
  void Click(const ui::ControlRef& control) override;
};

}  // namespace screens
