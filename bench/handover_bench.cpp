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
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench_support.h"
#include "qt/pictures.h"
#include "qt/program.h"
#include "top_level_forms.h"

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

// One hand-over: `leave` acts on the shown screen, and the time runs until the
// window named `next` has painted. `times` is null for a step not reported.
struct HandOver {
  std::function<void()> leave;
  QString next;
  std::vector<double>* times;
};

// Goes through the steps `cycles` times, one hand-over at a time, then leaves
// the event loop. `decodes` tells how many pictures have been decoded so far.
class Driver {
 public:
  Driver(std::vector<HandOver> steps, int cycles, std::function<int()> decodes)
      : steps_(std::move(steps)), left_(cycles), decodeCount_(std::move(decodes)) {}

  // Starts once the first window, named `first`, has painted.
  void start(const QString& first) {
    watch_.expect(first, [this] { QTimer::singleShot(kSettleMs, [this] { next(); }); });
  }

  // Whether every cycle ran, rather than the program ending on its own.
  bool finished() const { return finished_; }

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
      finished_ = true;
      QCoreApplication::exit(0);
      return;
    }
    const std::size_t current = step_;
    step_ = (step_ + 1) % steps_.size();
    const HandOver& handOver = steps_[current];
    const int decodesBefore = decodeCount_();
    watch_.expect(handOver.next, [this, current, decodesBefore] {
      const double ms = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
      decodes_[current] += decodeCount_() - decodesBefore;
      if (steps_[current].times) steps_[current].times->push_back(ms);
      QTimer::singleShot(kSettleMs, [this] { next(); });
    });
    clock_.start();
    handOver.leave();
  }

  std::vector<HandOver> steps_;
  std::vector<int> decodes_ = std::vector<int>(steps_.size());
  int left_;
  std::function<int()> decodeCount_;
  std::size_t step_ = 0;
  bool finished_ = false;
  bench::FirstPaint watch_;
  QElapsedTimer clock_;
};

// The participant's click on a button of the shown screen.
void click(const char* form, const char* button) {
  for (QWidget* window : qt_testing::topLevelForms(form, qt_testing::Showing::Shown)) {
    if (auto* found = window->findChild<QPushButton*>(QLatin1String(button))) {
      found->click();
      return;
    }
  }
  std::fprintf(stderr, "no button %s on a shown %s\n", button, form);
  std::exit(1);
}

int runProgram(QApplication& app, int cycles) {
  InstantDialogs dialogs;
  qtui::QuizProgram program(app, {.dialogs = &dialogs});
  std::vector<double> toResults, toTitle;
  Driver driver({{[] { click("Form1", "Command2"); }, "Form4", nullptr},  // "Регистрация"
                 {[] { click("Form4", "Command2"); }, "Form5", &toResults},  // "Результат"
                 {[] { click("Form5", "Command1"); }, "Form1", &toTitle}},  // "Начать  заново"
                cycles, [&program] { return program.windows().pictureDecodes(); });
  driver.start("Form1");
  program.start();
  const int decodesAtStart = program.windows().pictureDecodes();
  const int status = program.run();
  if (status != 0 || !driver.finished()) return 1;

  std::printf("program_results_ms %.3f\n", bench::median(toResults));
  std::printf("program_title_ms %.3f\n", bench::median(toTitle));
  // Only the title screen shows the title picture.
  std::printf("title_decodes %d\n", decodesAtStart + driver.decodesDuring("Form1"));
  std::printf("picture_decodes %d\n", program.windows().pictureDecodes());
  std::printf("program_cycles_peak_kb %ld\n", bench::peakResidentKb());
  return 0;
}

int runFloor(int cycles) {
  qtui::Pictures pictures;
  QPointer<bench::BareWindow> shown;
  const auto replaceWith = [&shown, &pictures](const char* name, ui::Picture picture) {
    shown->deleteLater();
    shown = new bench::BareWindow(QLatin1String(name), pictures, picture);
  };
  std::vector<double> toResults, toTitle;
  Driver driver({{[&] { replaceWith("Form5", ui::Picture::Background); }, "Form5", &toResults},
                 {[&] { replaceWith("Form1", ui::Picture::Title); }, "Form1", &toTitle}},
                cycles, [&pictures] { return pictures.decodes(); });
  driver.start("Form1");
  // Both pictures are in the cache before the first hand-over, as in the program.
  bench::cachedPicture(pictures, ui::Picture::Background);
  shown = new bench::BareWindow(QStringLiteral("Form1"), pictures, ui::Picture::Title);
  const int status = QApplication::exec();
  delete shown.data();
  if (status != 0) return 1;

  std::printf("floor_results_ms %.3f\n", bench::median(toResults));
  std::printf("floor_title_ms %.3f\n", bench::median(toTitle));
  std::printf("floor_cycles_peak_kb %ld\n", bench::peakResidentKb());
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const int cycles = argc > 2 ? std::atoi(argv[2]) : 50;
  if (argc > 1 && cycles > 0 && std::strcmp(argv[1], "program") == 0) {
    return runProgram(app, cycles);
  }
  if (argc > 1 && cycles > 0 && std::strcmp(argv[1], "floor") == 0) {
    // As in the program, the last window to close does not end it.
    app.setQuitOnLastWindowClosed(false);
    return runFloor(cycles);
  }
  std::fputs("usage: handover_bench program|floor [CYCLES]\n", stderr);
  return 2;
}
