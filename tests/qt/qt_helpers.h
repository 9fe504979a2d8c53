#pragma once

// What the tests of the real widgets share: waiting for the event loop,
// finding the windows, and answering the modal dialogs as a participant would.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTextDocument>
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

// A text as Qt draws it in this format: markup rendered, plain text as it is.
inline QString rendered(const QString& text, Qt::TextFormat format) {
  if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text))) {
    return text;
  }
  QTextDocument document;
  if (format == Qt::MarkdownText) {
    document.setMarkdown(text);
  } else {
    document.setHtml(text);
  }
  return document.toPlainText();
}

// What the participant reads in a control or a message, rather than the string
// it was given: a label's or a message's text as its format renders it, a
// button's without the marks of its shortcut key, a one-line box's as it
// echoes, a multi-line box's characters.
inline QString shownText(const QWidget* widget) {
  if (const auto* edit = qobject_cast<const QPlainTextEdit*>(widget)) {
    return edit->document()->toPlainText();
  }
  if (const auto* line = qobject_cast<const QLineEdit*>(widget)) return line->displayText();
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    return rendered(label->text(), label->textFormat());
  }
  if (const auto* box = qobject_cast<const QMessageBox*>(widget)) {
    return rendered(box->text(), box->textFormat());
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    // "&&" shows one ampersand; a lone one underlines the next letter.
    const QString text = button->text();
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
      shown += text[i];
    }
    return shown;
  }
  ADD_FAILURE() << "no text shown in " << (widget ? widget->objectName().toStdString() : "null");
  return {};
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
