#pragma once

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "ui/design.h"
#include "ui/window.h"

class QCloseEvent;
class QEvent;
class QMoveEvent;
class QPaintEvent;
class QShowEvent;
class QTimer;

namespace qtui {

// The program's text as a widget shows it: every line break, whether CR LF, a
// lone CR or a lone LF, becomes a single "\n".
QString displayText(std::string_view text);

// The top-level widget of a screen's window. It passes the participant's
// clicks, the timer ticks and the close box on to the program until the window
// is destroyed; after that it stays silent.
class FormWidget final : public QWidget {
  Q_OBJECT

 public:
  explicit FormWidget(ui::WindowEvents& events);

  // Clicks on target (a text box, or the viewport of a multi-line one) count as
  // clicks on the control.
  void watchClicks(QWidget* target, QWidget* control, const ui::ControlRef& ref);
  void forwardClick(const QWidget* control, const ui::ControlRef& ref);
  void forwardTimer(const ui::ControlRef& ref);
  // From now on nothing reaches the program.
  void detach();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  struct ClickTarget {
    QWidget* target;
    QWidget* control;
    ui::ControlRef ref;
  };
  void noteFrameMargins();

  ui::WindowEvents* events_;
  std::vector<ClickTarget> clickTargets_;
  bool painted_ = false;
};

// One screen's window, rendered from its design table.
class QtWindow final : public ui::Window {
 public:
  QtWindow(const ui::ScreenDesign& design, ui::WindowEvents& events);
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

  // The top-level widget; null once it has been deleted.
  QWidget* widget() const { return form_.data(); }

 private:
  struct Control {
    std::string name;
    int index = -1;
    ui::ControlKind kind = ui::ControlKind::Label;
    bool multiLine = false;
    int intervalMs = 0;
    QWidget* widget = nullptr;  // none for a timer
    QTimer* timer = nullptr;

    ui::ControlRef ref() const { return {name, index}; }
  };

  void createControl(const ui::ControlDesign& design, Control& control);
  Control* find(const ui::ControlRef& ref);
  QSize outerPixels() const;
  void centre();
  void focusFirst();

  QPointer<FormWidget> form_;
  // A deque, so that the names the events refer to never move.
  std::deque<Control> controls_;
  std::vector<QWidget*> tabOrder_;
  bool placed_ = false;
  bool destroyed_ = false;
};

}  // namespace qtui
