#pragma once

// What the tests of the real widgets share: waiting for the event loop,
// finding the windows, and answering the modal dialogs as a participant would.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <deque>
#include <functional>
#include <utility>

#include "top_level_forms.h"

namespace qt_testing {

// QTRY_COMPARE returns void, which a gtest body cannot take.
template <class Predicate>
bool eventually(Predicate predicate, int milliseconds = 5000) {
  return QTest::qWaitFor(predicate, milliseconds);
}

// Clicks the dialog's button with this text.
inline void pressButton(QWidget* dialog, const QString& text) {
  for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
    if (button->text() == text) {
      // On a real display a dialog is laid out for good only once its window
      // is on the screen; a click before that may miss a button of no size.
      QPointer<QAbstractButton> target = button;
      EXPECT_TRUE(QTest::qWaitFor([&] {
        return !target || (dialog->windowHandle() && dialog->windowHandle()->isExposed() &&
                           !target->size().isEmpty());
      })) << "the dialog never showed its button "
          << text.toStdString();
      if (target) QTest::mouseClick(target, Qt::LeftButton);
      return;
    }
  }
  ADD_FAILURE() << "no button " << text.toStdString();
}

// Answers the modal dialogs that open, one step each, in order. A dialog that
// no step answers fails the test and is closed after a while, rather than
// holding the test in its modal loop.
class DialogScript {
 public:
  DialogScript() {
    QObject::connect(&poll_, &QTimer::timeout, [this] { look(); });
    poll_.start(5);
  }
  void press(const QString& button) {
    steps_.push_back([button](QWidget* dialog) { pressButton(dialog, button); });
  }
  void then(std::function<void(QWidget*)> step) { steps_.push_back(std::move(step)); }
  bool done() const { return steps_.empty(); }

 private:
  static constexpr int kUnansweredLimitMs = 10000;

  void look() {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) {
      unanswered_.invalidate();
      return;
    }
    if (dialog != last_ && !steps_.empty()) {
      last_ = dialog;
      unanswered_.invalidate();
      auto step = std::move(steps_.front());
      steps_.pop_front();
      step(dialog);
      return;
    }
    if (!unanswered_.isValid() || unansweredDialog_ != dialog) {
      unansweredDialog_ = dialog;
      unanswered_.start();
      return;
    }
    if (unanswered_.elapsed() < kUnansweredLimitMs) return;
    ADD_FAILURE() << "nothing answers the dialog \"" << dialog->windowTitle().toStdString() << "\"";
    unanswered_.invalidate();
    if (auto* modal = qobject_cast<QDialog*>(dialog)) {
      modal->reject();
    } else {
      dialog->close();
    }
  }

  QTimer poll_;
  QPointer<QWidget> last_;
  QPointer<QWidget> unansweredDialog_;
  QElapsedTimer unanswered_;
  std::deque<std::function<void(QWidget*)>> steps_;
};

}  // namespace qt_testing
