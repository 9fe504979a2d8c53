// The question bank reader: a sound bank read from memory, and WoprAn.txt loaded
// through the program's own file opener, small and as the start of a 1 GiB file.
// The large files are sparse, so they cost no disk; they live in a temporary
// folder that is removed afterwards.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <iconv.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "quiz/bank_file.h"
#include "quiz/question_bank.h"

namespace {

namespace fs = std::filesystem;

constexpr off_t kLargeFileBytes = off_t{1} << 30;

std::string toCp1251(const std::string& utf8) {
  const iconv_t convert = iconv_open("CP1251", "UTF-8");
  std::string bytes(utf8.size(), '\0');  // never longer than its UTF-8
  char* in = const_cast<char*>(utf8.data());
  char* out = bytes.data();
  std::size_t inLeft = utf8.size();
  std::size_t outLeft = bytes.size();
  if (convert == reinterpret_cast<iconv_t>(-1) ||
      iconv(convert, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
    std::perror("iconv");
    std::exit(1);
  }
  iconv_close(convert);
  bytes.resize(bytes.size() - outLeft);
  return bytes;
}

// Ten records of the usual layout, one to a line, in Windows-1251.
std::string soundBank() {
  std::string text;
  for (int r = 1; r <= 10; ++r) {
    text += "\"Вопрос " + std::to_string(r) + ": столица России, не так ли?\",\"Москва\"," +
            "\"Санкт-Петербург\",\"Казань\",\"Новосибирск\"," + std::to_string(r % 4 + 1) + "\r\n";
  }
  return toCp1251(text);
}

// The bank's bytes handed out in whatever pieces the reader asks for.
class MemorySource final : public ui::ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : rest_(bytes) {}

  std::size_t read(char* buffer, std::size_t size) override {
    const std::size_t count = std::min(size, rest_.size());
    std::memcpy(buffer, rest_.data(), count);
    rest_.remove_prefix(count);
    return count;
  }

 private:
  std::string_view rest_;
};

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

void readSoundBankInMemory(benchmark::State& state) {
  const std::string bank = soundBank();
  for (auto _ : state) {
    MemorySource source(bank);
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
  const std::string bank = soundBank();
  writeBank(folder / "sound", bank, static_cast<off_t>(bank.size()));
  // Everything after the sixtieth item is never read, however much there is.
  writeBank(folder / "large", bank, kLargeFileBytes);
  // One item that never ends: the reader gives up after 64 KiB.
  writeBank(folder / "endless", "", kLargeFileBytes);

  benchmark::RegisterBenchmark("readBank/sound_bank_in_memory", readSoundBankInMemory)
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
