#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "ui/window.h"

namespace qtui {

// The program's windows as Qt widgets. Windows still about when the window
// system goes are deleted with it, without a word to their screens.
class QtWindowSystem final : public ui::WindowSystem {
 public:
  QtWindowSystem() = default;
  ~QtWindowSystem() override;
  QtWindowSystem(const QtWindowSystem&) = delete;
  QtWindowSystem& operator=(const QtWindowSystem&) = delete;

  std::unique_ptr<ui::Window> createWindow(const ui::ScreenDesign& design,
                                           ui::WindowEvents& events) override;
  // The primary screen, whole.
  ui::SizeTwips screenSize() const override;

 private:
  std::vector<QPointer<QWidget>> widgets_;
};

}  // namespace qtui
