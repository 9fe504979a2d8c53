#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstddef>
#include <memory>
#include <vector>

#include "qt/qt_window.h"
#include "qt/window_frames.h"
#include "ui/window.h"

namespace qtui {

// The program's windows as Qt widgets. For each expected design one window is
// kept built ahead, hidden, and handed out by the next createWindow(); once a
// window has painted, the missing ones are built again, one on each of the
// following turns of the event loop. Its windows share one frame, one decoded
// copy of each picture at each size, and the windows on their way out. Windows
// still about when the window system goes are deleted with it, without a word
// to their screens.
class QtWindowSystem final : public ui::WindowSystem {
 public:
  QtWindowSystem();
  ~QtWindowSystem() override;
  QtWindowSystem(const QtWindowSystem&) = delete;
  QtWindowSystem& operator=(const QtWindowSystem&) = delete;

  std::unique_ptr<ui::Window> createWindow(const ui::ScreenDesign& design,
                                           ui::WindowEvents& events) override;
  void expect(const ui::ScreenDesign& design) override;
  // The primary screen, whole.
  ui::SizeTwips screenSize() const override;

  // The windows built ahead and not handed out yet.
  std::size_t spareWindows() const;
  // How many times its windows have decoded a picture.
  int pictureDecodes() const { return context_.pictures.decodes(); }

 private:
  struct Spare {
    const ui::ScreenDesign* design;
    std::unique_ptr<QtWindow> window;
  };
  Spare* spareFor(const ui::ScreenDesign& design);
  std::unique_ptr<QtWindow> build(const ui::ScreenDesign& design);
  void buildSparesLater();
  void buildOneSpare();

  // Its windows go before it: the destructor deletes them.
  WindowContext context_;
  std::vector<QPointer<QWidget>> widgets_;
  std::vector<Spare> spares_;
  // The deferred builds run in its name, so none outlives the window system.
  QObject builds_;
  bool buildPending_ = false;
};

}  // namespace qtui
