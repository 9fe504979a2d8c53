#pragma once

#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qt/outgoing_windows.h"
#include "qt/pictures.h"
#include "qt/window_frames.h"
#include "ui/design.h"
#include "ui/window.h"

class QCloseEvent;
class QEvent;
class QMoveEvent;
class QPaintEvent;
class QTimer;

namespace qtui {

// The program's text as a widget shows it: every line break, whether CR LF, a
// lone CR or a lone LF, becomes a single "\n".
QString displayText(std::string_view text);

// What the windows of one window system share, for as long as it lives: the
// frame the window manager puts around them, their decoded pictures, and the
// windows on their way out.
struct WindowContext {
  WindowFrames frames;
  Pictures pictures;
  OutgoingWindows outgoingWindows;
};

// The top-level widget of a screen's window. Once attached, it passes the
// participant's clicks, the timer ticks and the close box on to the program
// until the window is destroyed; after that it stays silent.
class FormWidget final : public QWidget {
  Q_OBJECT

 public:
  FormWidget(WindowFrames& frames, OutgoingWindows& outgoingWindows)
      : frames_(frames), outgoingWindows_(outgoingWindows) {}

  void attach(ui::WindowEvents& events) { events_ = &events; }
  // Called once, when the window's first paint has reached the screen.
  void whenPainted(std::function<void()> painted) { painted_ = std::move(painted); }

  // Clicks on target (a text box, or the viewport of a multi-line one) count as
  // clicks on the control.
  void watchClicks(QWidget* target, QWidget* control, const ui::ControlRef& ref);
  void forwardClick(const QWidget* control, const ui::ControlRef& ref);
  void forwardTimer(const ui::ControlRef& ref);
  // From now on nothing reaches the program.
  void detach();

  // Puts the window's frame at this top left corner, or centres the frame on
  // the screen. A window centred before its frame was known is centred again
  // as soon as the window manager has framed it.
  void placeFrame(QPoint topLeft);
  void centreFrame();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  struct ClickTarget {
    QWidget* target;
    QWidget* control;
    ui::ControlRef ref;
  };
  // The window manager has framed the window, or moved it.
  void framed();

  WindowFrames& frames_;
  OutgoingWindows& outgoingWindows_;
  // The frame the window was centred for, while it may still prove another.
  std::optional<QMargins> centredFor_;
  ui::WindowEvents* events_ = nullptr;
  std::vector<ClickTarget> clickTargets_;
  std::function<void()> painted_;
  bool paintedOnce_ = false;
};

// One screen's window, rendered from its design table. It may be built before
// its screen needs it: no event reaches the program before bind().
class QtWindow final : public ui::Window {
 public:
  QtWindow(const ui::ScreenDesign& design, WindowContext& context);
  ~QtWindow() override;
  QtWindow(const QtWindow&) = delete;
  QtWindow& operator=(const QtWindow&) = delete;

  void setText(const ui::ControlRef& control, std::string_view text) override;
  void setVisible(const ui::ControlRef& control, bool visible) override;
  void setEnabled(const ui::ControlRef& control, bool enabled) override;
  void setTimerRunning(const ui::ControlRef& timer, bool running) override;
  void display() override;
  void destroy() override;
  ui::SizeTwips outerSize() const override;
  void moveTo(float left, float top) override;

  // From now on the window's events go to `events`.
  void bind(ui::WindowEvents& events);
  // Creates the native window now rather than when it is first shown.
  void createNative();

  // The top-level widget; null once it has been deleted.
  FormWidget* widget() const { return form_.data(); }

 private:
  struct Control {
    std::string name;
    int index = -1;
    int intervalMs = 0;
    QWidget* widget = nullptr;  // none for a timer
    QTimer* timer = nullptr;

    ui::ControlRef ref() const { return {name, index}; }
  };

  void createControl(const ui::ControlDesign& design, Control& control);
  Control* find(const ui::ControlRef& ref);
  void focusFirst();

  WindowContext& context_;
  QPointer<FormWidget> form_;
  // A deque, so that the names the events refer to never move.
  std::deque<Control> controls_;
  std::vector<QWidget*> tabOrder_;
  bool placed_ = false;
  bool destroyed_ = false;
};

}  // namespace qtui
