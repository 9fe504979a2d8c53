// The question bank reader: the tests' sound bank read from memory, and WoprAn.txt loaded
// through the program's own file opener, small and as the start of a 1 GiB file.
// The large files are sparse, so they cost no disk; they live in a temporary
// folder that is removed afterwards.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "quiz/bank_file.h"
#include "quiz/question_bank.h"
#include "support/memory_source.h"
#include "support/program_harness.h"

namespace {

namespace fs = std::filesystem;

constexpr off_t kLargeFileBytes = off_t{1} << 30;

// WoprAn.txt in `folder`: `start`, then NUL bytes up to `size` without a
// single block written for them.
void writeBank(const fs::path& folder, const std::string& start, off_t size) {
  fs::create_directory(folder);
  const std::string name = (folder / std::string(quiz::kBankFileName)).string();
  const int file = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (file < 0 || ::write(file, start.data(), start.size()) != static_cast<ssize_t>(start.size()) ||
      ::ftruncate(file, size) != 0 || ::close(file) != 0) {
    std::perror(name.c_str());
    std::exit(1);
  }
}

void readBankInMemory(benchmark::State& state, const std::string& bank) {
  for (auto _ : state) {
    testing_support::MemorySource source(bank);
    quiz::BankResult result = quiz::readBank(source);
    if (!result.ok()) {
      state.SkipWithError(result.error.c_str());
      break;
    }
    benchmark::DoNotOptimize(result);
  }
}

// loadBank on the WoprAn.txt of `folder`, which must give a message holding
// `fault`, or the ten records when `fault` is empty.
void loadBankIn(benchmark::State& state, const fs::path& folder, const std::string& fault) {
  fs::current_path(folder);
  quiz::BankFiles files;
  for (auto _ : state) {
    quiz::BankResult result = quiz::loadBank(files);
    const bool expected =
        fault.empty() ? result.ok() : result.error.find(fault) != std::string::npos;
    if (!expected) {
      state.SkipWithError(result.ok() ? "the bank was read" : result.error.c_str());
      break;
    }
    benchmark::DoNotOptimize(result);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  std::string pattern = (fs::temp_directory_path() / "kvizor-bank-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    return 1;
  }
  const fs::path folder = pattern;
  const fs::path home = fs::current_path();
  const std::string bank = testing_support::soundBank();
  writeBank(folder / "sound", bank, static_cast<off_t>(bank.size()));
  // Everything after the sixtieth item is never read, however much there is.
  writeBank(folder / "large", bank, kLargeFileBytes);
  // One item that never ends: the reader gives up after 64 KiB.
  writeBank(folder / "endless", "", kLargeFileBytes);

  benchmark::RegisterBenchmark("readBank/sound_bank_in_memory", readBankInMemory, bank)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("loadBank/sound_bank_file", loadBankIn, folder / "sound",
                               std::string())
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("loadBank/1GiB_file_sound_start", loadBankIn, folder / "large",
                               std::string())
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("loadBank/1GiB_file_endless_item", loadBankIn, folder / "endless",
                               std::string("длиннее 64 КБ"))
      ->Unit(benchmark::kMicrosecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  fs::current_path(home);
  fs::remove_all(folder);
  return 0;
}
