// Whatever stands in the current directory as WoprAn.txt, "Тест" gives a sound
// quiz or a clear message followed by the end of the program; never a crash or a hang.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>

#include "quiz/bank_file.h"
#include "quiz/question_bank.h"
#include "support/bank_messages.h"
#include "support/program_harness.h"
#include "support/temporary_directory.h"

namespace {

namespace fs = std::filesystem;
using testing_support::correctAnswerFault;
using testing_support::endsEarly;
using testing_support::kOpenFault;
using testing_support::kReadFault;
using testing_support::ProgramHarness;
using testing_support::soundBank;
using testing_support::tooLong;

// The temporary stream closes at the end of the statement, so the whole content is there to read
// before the program opens the file.
void writeFile(const std::string& bytes) { std::ofstream("WoprAn.txt", std::ios::binary) << bytes; }

// A fresh temporary directory as the current directory for one test.
class InTemporaryDirectory : public ::testing::Test {
 protected:
  testing_support::TemporaryDirectory directory_;
};

// One row of the table. The file is made by a function run inside the test body, because the rows
// are built before the temporary directory of a test exists.
struct Hostile {
  const char* name;
  std::function<void()> make;  // puts WoprAn.txt in the current directory
  std::string message;         // empty: a sound quiz
  // Google Test finds this through the argument's type and prints the name instead of the raw
  // bytes of the object.
  friend void PrintTo(const Hostile& c, std::ostream* os) { *os << c.name; }
};

// The fixture is already a ::testing::Test, so it adds just the parameter interface; TestWithParam
// would bring in a second Test base.
class HostileBank : public InTemporaryDirectory, public ::testing::WithParamInterface<Hostile> {};

TEST_P(HostileBank, GivesASoundQuizOrAClearMessageAndTheEnd) {
  const Hostile& c = GetParam();
  c.make();
  quiz::BankFiles files;
  ProgramHarness h(&files);
  h.registerAs("Оля");
  h.random.drawInOrder(testing_support::inOrder());
  auto pressing = std::async(std::launch::async, [&] { return h.current().click({"Command1"}); });
  // A bank opened as a pipe would wait for a writer for ever: one comes after a
  // bound, so that the test fails instead of hanging.
  if (pressing.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
    ADD_FAILURE() << "\"Тест\" waited for a writer";
    ::close(::open("WoprAn.txt", O_WRONLY | O_NONBLOCK));
  }
  ASSERT_TRUE(pressing.get());
  if (c.message.empty()) {
    EXPECT_TRUE(h.dialogs.errors().empty());
    EXPECT_EQ(h.current().text({"Text1"}).substr(0, 3), "1. ");
    EXPECT_TRUE(h.end.statuses.empty());
  } else {
    EXPECT_EQ(h.dialogs.errors(), (std::vector<std::string>{c.message}));
    EXPECT_EQ(h.end.statuses.size(), 1u);
    EXPECT_TRUE(h.windows.open().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileBank,
    ::testing::Values(
        Hostile{"Directory", [] { fs::create_directory("WoprAn.txt"); },
                kOpenFault + "это не обычный файл."},
        Hostile{"FifoWithoutWriter", [] { ASSERT_EQ(mkfifo("WoprAn.txt", 0600), 0); },
                kOpenFault + "это не обычный файл."},
        Hostile{"LinkToDevZero", [] { fs::create_symlink("/dev/zero", "WoprAn.txt"); },
                kOpenFault + "это не обычный файл."},
        Hostile{"LinkToDevUrandom", [] { fs::create_symlink("/dev/urandom", "WoprAn.txt"); },
                kOpenFault + "это не обычный файл."},
        Hostile{"LinkToABankElsewhere",
                [] {
                  fs::create_directory("banks");
                  std::ofstream("banks/history.txt", std::ios::binary) << soundBank();
                  fs::create_symlink("banks/history.txt", "WoprAn.txt");
                },
                ""},
        Hostile{"DanglingLink", [] { fs::create_symlink("nowhere", "WoprAn.txt"); },
                kOpenFault + "файл не найден."},
        Hostile{"LinkToItself", [] { fs::create_symlink("WoprAn.txt", "WoprAn.txt"); },
                kOpenFault + "слишком много символических ссылок на пути к файлу."},
        // A regular file whose reading fails: the first page of memory is never mapped.
        Hostile{"LinkToTheProgramsMemory",
                [] { fs::create_symlink("/proc/self/mem", "WoprAn.txt"); },
                kReadFault + "ошибка ввода-вывода."},
        Hostile{"Empty", [] { writeFile(""); }, endsEarly(1, 0)},
        Hostile{"AMillionShortItems",
                [] {
                  std::string bytes;
                  for (int i = 0; i < 1000000; ++i) bytes += "a,";
                  writeFile(bytes);
                },
                correctAnswerFault(1, "a")},
        Hostile{"SparseGigabyteWhoseFirstItemNeverEnds",
                [] {
                  const int fd = ::open("WoprAn.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
                  ASSERT_GE(fd, 0);
                  ASSERT_EQ(ftruncate(fd, off_t{1} << 30), 0);
                  ::close(fd);
                },
                tooLong(1, 1)},
        Hostile{"FirstItemOfTenMegabytes",
                [] { writeFile(std::string(10 << 20, 'x') + "," + soundBank()); }, tooLong(1, 1)},
        Hostile{"NulBytesInsideItems",
                [] {
                  std::string bank = soundBank();
                  bank.insert(2, std::string("\0\0", 2));
                  writeFile(bank);
                },
                ""},
        Hostile{"UndefinedByte98",
                [] {
                  std::string bank = soundBank();
                  bank.insert(2, "\x98");
                  writeFile(bank);
                },
                ""},
        Hostile{"UnterminatedQuoteAtTheEnd",
                [] { writeFile(testing_support::fiftyNineItems() + ",\"2"); }, ""},
        Hostile{"EndsInsideTheSixtiethItem",
                [] { writeFile(testing_support::fiftyNineItems() + ","); }, endsEarly(10, 59)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InTemporaryDirectory, AFileIsReadWhenItsPermissionsLetItBeRead) {
  // Only the file's own permissions are tried: the folder lets everyone in.
  fs::permissions(".", fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  const struct {
    const char* name;
    fs::perms perms;
    std::string error;
  } cases[] = {
      {"no permission at all", fs::perms::none, kOpenFault + "нет доступа."},
      {"write permission only",
       fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
       kOpenFault + "нет доступа."},
      {"read-only for everyone",
       fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(soundBank());
    fs::permissions("WoprAn.txt", c.perms);
    // Permissions deny nothing to root, so the reading runs as an ordinary user
    // in a child process when the tests run as root.
    EXPECT_EXIT(
        {
          if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(2);
          quiz::BankFiles files;
          const auto result = quiz::loadBank(files);
          std::fprintf(stderr, "message: \"%s\"", result.error.c_str());
          std::_Exit(result.error == c.error ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    fs::remove("WoprAn.txt");
  }
}

}  // namespace
