#pragma once

// The whole program through its real windows and dialogs, as the participant
// meets it: the screens found by their form's name, the dialogs answered.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLatin1String>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "qt/program.h"
#include "qt/qt_window_system.h"
#include "qt_helpers.h"
#include "support/temporary_directory.h"

namespace qt_testing {

// The shown top-level window of a screen, by its form's name.
inline QWidget* screen(const char* form) {
  const std::vector<QWidget*> shown = topLevelForms(form, Showing::Shown);
  return shown.empty() ? nullptr : shown.front();
}

// Every window on screen, dialogs included.
inline int shownWindows() {
  return static_cast<int>(topLevelForms(kAnyForm, Showing::Shown).size());
}

template <class W = QWidget>
W* control(QWidget* window, const char* name) {
  W* found = window ? window->findChild<W*>(QLatin1String(name)) : nullptr;
  EXPECT_NE(found, nullptr) << name;
  return found;
}

// Answers the modal dialogs that open, in order, as a participant would.
class ParticipantScript : public DialogScript {
 public:
  void typeName(const QString& name) {
    then([name](QWidget* dialog) {
      auto* edit = dialog->findChild<QLineEdit*>();
      ASSERT_NE(edit, nullptr);
      // QTest types Latin-1 only; other names are put in as a paste would.
      bool latin1 = true;
      for (QChar c : name) latin1 = latin1 && c.unicode() < 0x80;
      if (latin1) {
        QTest::keyClicks(edit, name);
      } else {
        edit->insert(name);
      }
      pressButton(dialog, "OK");
    });
  }
};

// The program as main puts it together, started by each test.
class RealProgram : public ::testing::Test {
 protected:
  void TearDown() override {
    program_.reset();
    // Ending the program outside the event loop leaves every later modal loop
    // returning at once, until the application's loop runs again; running it
    // once is harmless after any other end.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void writeBank(const std::string& bytes) { directory_.writeBank(bytes); }

  // With the real services, or with some of them replaced.
  void start(qtui::QuizProgram::Replacements replacements = {}) {
    program_ = std::make_unique<qtui::QuizProgram>(*qApp, replacements);
    program_->start();
    ASSERT_TRUE(eventually([] { return screen("Form1") != nullptr; }));
  }

  const qtui::QtWindowSystem& windows() const { return program_->windows(); }

  // What main returns: QuizProgram::run(), at once when the program has ended
  // already. A program that never ends leaves the loop after ten seconds with
  // kNeverEnded, which no end of the program gives.
  static constexpr int kNeverEnded = -100;
  int runToTheEnd() {
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(kNeverEnded); });
    safety.start(10000);
    return program_->run();
  }

  // From the title screen through both dialogs to the quiz screen.
  void registerAs(const QString& name) {
    ParticipantScript script;
    script.typeName(name);
    script.press(QStringLiteral("Да"));
    QTest::mouseClick(control<QPushButton>(screen("Form1"), "Command2"), Qt::LeftButton);
    EXPECT_TRUE(script.done());
    ASSERT_TRUE(eventually([] { return screen("Form4") != nullptr; }));
  }

  // The pause ends at once: the quiz screen's own timer, made short.
  static void endThePause(QWidget* quiz) {
    auto* timer = quiz->findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(timer->isActive());
    timer->setInterval(1);
    ASSERT_TRUE(eventually([timer] { return !timer->isActive(); }));
  }

  // The program reads its bank from the current directory; it goes last.
  testing_support::TemporaryDirectory directory_;
  std::unique_ptr<qtui::QuizProgram> program_;
};

}  // namespace qt_testing
