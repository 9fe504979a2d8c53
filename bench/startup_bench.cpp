// Start-up: from the moment the program is exec'd to the first completed paint
// of the title screen "Тестирование", and the peak resident memory by then.
//
//   startup_bench [RUNS]               RUNS start-ups of the program and as many
//                                      of the floor, interleaved; prints medians
//   startup_bench --child program|floor  one start-up (what the launcher execs)
//
// The floor is the least any Qt program can do to put the same picture on the
// screen: one fixed-size window that paints the title photograph, decoded
// straight to the shown size.

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "bench_support.h"
#include "qt/pictures.h"
#include "qt/program.h"
#include "top_level_forms.h"

namespace {

// The launcher's clock reading right before exec, in nanoseconds.
constexpr const char* kExecTimeVariable = "KVIZOR_BENCH_EXEC_NS";

long long monotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// Prints the time since exec and the peak memory, then leaves the event loop.
void reportStartUp() {
  const long long elapsed = monotonicNs() - std::atoll(std::getenv(kExecTimeVariable));
  std::printf("%.3f %ld\n", static_cast<double>(elapsed) / 1e6, bench::peakResidentKb());
  std::fflush(stdout);
  QCoreApplication::exit(0);
}

// Exactly the start-up of main, watched until the title screen has painted.
int startProgram(int argc, char* argv[]) {
  QApplication app(argc, argv);
  bench::FirstPaint watch;
  watch.expect(QStringLiteral("Form1"), reportStartUp);
  qtui::QuizProgram program(app);
  program.start();
  if (qt_testing::topLevelForms("Form1", qt_testing::Showing::Shown).empty()) {
    std::fputs("the title screen did not appear\n", stderr);
    return 1;
  }
  return program.run();
}

int startFloor(int argc, char* argv[]) {
  QApplication app(argc, argv);
  bench::FirstPaint watch;
  watch.expect(QStringLiteral("Form1"), reportStartUp);
  qtui::Pictures pictures;
  bench::BareWindow window(QStringLiteral("Form1"), pictures, ui::Picture::Title);
  return app.exec();
}

struct StartUp {
  double ms = 0;
  long residentKb = 0;
};

// Forks, takes the time and execs this binary as `mode`; reads back its report.
StartUp startOnce(const char* mode) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) std::exit(1);
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    setenv(kExecTimeVariable, std::to_string(monotonicNs()).c_str(), 1);
    execl("/proc/self/exe", "startup_bench", "--child", mode, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeEnds[1]);
  std::string report;
  char chunk[256];
  for (ssize_t n; (n = read(pipeEnds[0], chunk, sizeof chunk)) > 0;) report.append(chunk, n);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  StartUp result;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      std::sscanf(report.c_str(), "%lf %ld", &result.ms, &result.residentKb) != 2) {
    std::fprintf(stderr, "the %s start-up failed\n", mode);
    std::exit(1);
  }
  return result;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 3 && std::strcmp(argv[1], "--child") == 0) {
    if (!std::getenv(kExecTimeVariable)) return 2;  // only the launcher starts a child
    if (std::strcmp(argv[2], "program") == 0) return startProgram(argc, argv);
    if (std::strcmp(argv[2], "floor") == 0) return startFloor(argc, argv);
    return 2;
  }
  const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
  if (runs < 1) return 2;

  // The first start-up of each pays for loading the libraries from disk.
  startOnce("program");
  startOnce("floor");
  std::vector<double> programMs, floorMs;
  std::vector<long> programKb, floorKb;
  for (int i = 0; i < runs; ++i) {
    const StartUp program = startOnce("program");
    const StartUp floor = startOnce("floor");
    programMs.push_back(program.ms);
    programKb.push_back(program.residentKb);
    floorMs.push_back(floor.ms);
    floorKb.push_back(floor.residentKb);
  }
  std::printf("startup_program_ms %.2f\n", bench::median(programMs));
  std::printf("startup_floor_ms %.2f\n", bench::median(floorMs));
  std::printf("rss_program_kb %.0f\n", bench::median(programKb));
  std::printf("rss_floor_kb %.0f\n", bench::median(floorKb));
  return 0;
}
