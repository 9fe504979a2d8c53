// Screen hand-overs in one running program: from the click that leaves a screen
// to the first completed paint of the next screen's window.
//
//   handover_bench program [CYCLES]  the real program goes round its cycle: title
//       screen, registration, quiz screen, "Результат", results screen, "Начать
//       заново", title screen again
//   handover_bench floor [CYCLES]    the floor: a bare window is deleted and a new
//       bare one shows the same cached picture
//
// Prints the median of each hand-over in milliseconds and the peak resident
// memory; the program also prints how often the pictures were decoded.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "peak_memory.h"
#include "qt/pictures.h"
#include "qt/program.h"
#include "qt/qt_clock.h"
#include "qt/qt_window_system.h"
#include "quiz/bank_file.h"
#include "screens/startup.h"
#include "ui/std_random.h"

namespace {

// The pause after each hand-over, so that the X server and the deferred
// deletions are done before the next click and one hand-over's leftovers are
// not timed with the next.
constexpr int kSettleMs = 30;

// Registration answers at once, as a participant who types a name and says Yes;
// the dialogs themselves are not what is timed.
class InstantDialogs final : public ui::Dialogs {
 public:
  std::string inputBox(std::string_view /*prompt*/, std::string_view /*title*/) override {
    return "Участник";
  }
  ui::Answer askYesNo(std::string_view /*text*/) override { return ui::Answer::Yes; }
  void showError(std::string_view text) override {
    std::fprintf(stderr, "unexpected error: %.*s\n", static_cast<int>(text.size()), text.data());
    std::exit(1);
  }
};

// Calls back once the top-level window of the given name has finished its
// first paint. It watches the whole application, because the next screen's
// window only comes into being during the click. The Paint event reaches the
// window before it and its controls are drawn and put on the screen, so the
// moment is taken when control is back in the event loop.
class FirstPaint final : public QObject {
 public:
  FirstPaint() { qApp->installEventFilter(this); }

  void expect(const QString& form, std::function<void()> painted) {
    form_ = form;
    painted_ = std::move(painted);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (painted_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
      const auto* widget = static_cast<QWidget*>(watched);
      if (widget->isWindow() && widget->objectName() == form_) {
        QTimer::singleShot(0, this, std::exchange(painted_, nullptr));
      }
    }
    return false;
  }

 private:
  QString form_;
  std::function<void()> painted_;
};

// One hand-over: `leave` acts on the shown screen, and the time runs until the
// window named `next` has painted. `times` is null for a step not reported.
struct HandOver {
  std::function<void()> leave;
  QString next;
  std::vector<double>* times;
};

// Goes through the steps `cycles` times, one hand-over at a time, then leaves
// the event loop.
class Driver {
 public:
  Driver(std::vector<HandOver> steps, int cycles) : steps_(std::move(steps)), left_(cycles) {}

  // Starts once the first window, named `first`, has painted.
  void start(const QString& first) {
    watch_.expect(first, [this] { QTimer::singleShot(kSettleMs, [this] { next(); }); });
  }

  // The picture decodes that happened during hand-overs to `form`.
  int decodesDuring(const QString& form) const {
    int count = 0;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
      if (steps_[i].next == form) count += decodes_[i];
    }
    return count;
  }

 private:
  void next() {
    if (step_ == 0 && left_-- == 0) {
      QCoreApplication::exit(0);
      return;
    }
    const std::size_t current = step_;
    step_ = (step_ + 1) % steps_.size();
    const HandOver& handOver = steps_[current];
    const int decodesBefore = qtui::pictureDecodeCount();
    watch_.expect(handOver.next, [this, current, decodesBefore] {
      const double ms = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
      decodes_[current] += qtui::pictureDecodeCount() - decodesBefore;
      if (steps_[current].times) steps_[current].times->push_back(ms);
      QTimer::singleShot(kSettleMs, [this] { next(); });
    });
    clock_.start();
    handOver.leave();
  }

  std::vector<HandOver> steps_;
  std::vector<int> decodes_ = std::vector<int>(steps_.size());
  int left_;
  std::size_t step_ = 0;
  FirstPaint watch_;
  QElapsedTimer clock_;
};

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// The participant's click on a button of the shown screen.
void click(const char* form, const char* button) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() != QLatin1String(form) || !window->isVisible()) continue;
    if (auto* found = window->findChild<QPushButton*>(QLatin1String(button))) {
      found->click();
      return;
    }
  }
  std::fprintf(stderr, "no button %s on a shown %s\n", button, form);
  std::exit(1);
}

int runProgram(int cycles) {
  qtui::QtWindowSystem windows;
  InstantDialogs dialogs;
  qtui::QtClock clock;
  ui::StdRandom random;
  quiz::BankFiles files;
  qtui::QtProgramEnd end;
  screens::Program program(windows, end, {dialogs, clock, random, files});

  std::vector<double> toResults, toTitle;
  Driver driver({{[] { click("Form1", "Command2"); }, "Form4", nullptr},  // "Регистрация"
                 {[] { click("Form4", "Command2"); }, "Form5", &toResults},  // "Результат"
                 {[] { click("Form5", "Command1"); }, "Form1", &toTitle}},  // "Начать  заново"
                cycles);
  driver.start("Form1");
  program.start();
  const int decodesAtStart = qtui::pictureDecodeCount();
  if (QApplication::exec() != 0 || end.ended()) return 1;

  std::printf("program_results_ms %.3f\n", median(toResults));
  std::printf("program_title_ms %.3f\n", median(toTitle));
  // Only the title screen shows the title picture.
  std::printf("title_decodes %d\n", decodesAtStart + driver.decodesDuring("Form1"));
  std::printf("picture_decodes %d\n", qtui::pictureDecodeCount());
  std::printf("program_cycles_peak_kb %ld\n", bench::peakResidentKb());
  return 0;
}

// The size of a screen's image box, which overhangs its window by a few pixels.
constexpr QSize kImageBox{665, 449};

QPixmap cachedPicture(ui::Picture picture) {
  return qtui::picturePixmap(picture, (QSizeF(kImageBox) * qApp->devicePixelRatio()).toSize());
}

// A bare window of a screen's size that paints a picture from the cache.
class BareWindow final : public QWidget {
 public:
  BareWindow(const QString& name, ui::Picture picture) : pixmap_(cachedPicture(picture)) {
    setObjectName(name);
    setFixedSize(662, 450);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    move(screen.center() - rect().center());
    show();
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.drawPixmap(QRect(QPoint(), kImageBox), pixmap_);
  }

 private:
  QPixmap pixmap_;
};

int runFloor(int cycles) {
  QPointer<BareWindow> shown;
  const auto replaceWith = [&shown](const char* name, ui::Picture picture) {
    shown->deleteLater();
    shown = new BareWindow(QLatin1String(name), picture);
  };
  std::vector<double> toResults, toTitle;
  Driver driver({{[&] { replaceWith("Form5", ui::Picture::Background); }, "Form5", &toResults},
                 {[&] { replaceWith("Form1", ui::Picture::Title); }, "Form1", &toTitle}},
                cycles);
  driver.start("Form1");
  // Both pictures are in the cache before the first hand-over, as in the program.
  cachedPicture(ui::Picture::Background);
  shown = new BareWindow(QStringLiteral("Form1"), ui::Picture::Title);
  const int status = QApplication::exec();
  delete shown.data();
  if (status != 0) return 1;

  std::printf("floor_results_ms %.3f\n", median(toResults));
  std::printf("floor_title_ms %.3f\n", median(toTitle));
  std::printf("floor_cycles_peak_kb %ld\n", bench::peakResidentKb());
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  app.setApplicationName(QStringLiteral("Квизор"));
  const int cycles = argc > 2 ? std::atoi(argv[2]) : 50;
  if (argc > 1 && cycles > 0 && std::strcmp(argv[1], "program") == 0) return runProgram(cycles);
  if (argc > 1 && cycles > 0 && std::strcmp(argv[1], "floor") == 0) return runFloor(cycles);
  std::fputs("usage: handover_bench program|floor [CYCLES]\n", stderr);
  return 2;
}
