/*
 * Checks the path from the raw bytes of a question bank to ten decoded records or one error
 * message, and the file access beneath it. The parser tests build banks as strings, mostly from
 * record() and records(), pass them through readBank and compare the records or the exact message.
 * Small byte sources stand in for files that never end, that fail halfway or that report when they
 * are closed. The BankFilesTest cases use real files, links, pipes and devices in a temporary
 * directory, and the last tests fix the Russian wording of system errors that ends up in the
 * messages.
 */
#include "quiz/question_bank.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "quiz/bank_file.h"
#include "support/bank_messages.h"
#include "support/memory_source.h"
#include "support/temporary_directory.h"

namespace quiz {
namespace {

using testing_support::correctAnswerFault;
using testing_support::endsEarly;
using testing_support::kOpenFault;
using testing_support::kReadFault;
using testing_support::MemorySource;
using testing_support::tooLong;

// Runs the reader over bytes held in memory. The chunk size goes to the source, so one bank can be
// tried with its bytes split differently between reads; the source is gone when this returns, and
// the result has to stand without it.
BankResult readBytes(std::string bytes, std::size_t chunkSize = 0) {
  MemorySource source(std::move(bytes), chunkSize);
  return readBank(source);
}

// Record n of the bank the tests start from: quoted texts, the correct answer bare.
std::string record(int n) {
  // The right answer cycles through 1 to 4: record 5 has 1 again and record 10 has (10 - 1) % 4 +
  // 1 = 2. expectRecordsOneToTen and bankItems repeat this formula and these texts, so the three
  // must change together.
  const std::string k = std::to_string(n);
  return "\"Question " + k + "\",\"A" + k + "\",\"B" + k + "\",\"C" + k + "\",\"D" + k + "\"," +
         std::to_string((n - 1) % 4 + 1) + "\n";
}

// Records first to last, one a line.
std::string records(int first, int last) {
  // Both ends are included: records(2, 10) gives the nine records that follow a hand-written first
  // one.
  std::string text;
  for (int n = first; n <= last; ++n) text += record(n);
  return text;
}

// Repeats a whole string, which a Cyrillic letter needs: it takes two bytes in UTF-8, and the
// string constructor that takes a count repeats a single char.
std::string repeat(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    // The search goes on after the inserted text. Replacing "\n" with "\r\n" would otherwise find
    // the new "\n" again and never end.
    at += to.size();
  }
  return text;
}

// Puts the kind of a value before its text, so that a comparison tells the number 12 from the text
// "12", and an item left out ("empty") from a quoted empty one ("text " with nothing after it).
std::string describe(const Variant& value) {
  if (value.isEmpty()) return "empty";
  return (value.isNumber() ? "number " : "text ") + value.plain();
}

void expectRecordsOneToTen(const BankResult& result) {
  // On an error this leaves only the helper, not the calling test; the records are then not
  // compared, and the message appears as the one failure.
  ASSERT_EQ(result.error, "");
  for (int n = 1; n <= kRecordCount; ++n) {
    SCOPED_TRACE("record " + std::to_string(n));
    const BankRecord& r = result.bank.records[n - 1];
    const std::string k = std::to_string(n);
    EXPECT_EQ(describe(r.question), "text Question " + k);
    EXPECT_EQ(r.answers, (std::array<std::string, 4>{"A" + k, "B" + k, "C" + k, "D" + k}));
    EXPECT_EQ(describe(r.correct), "number " + std::to_string((n - 1) % 4 + 1));
  }
}

const char kUtf8Fault[] =
    "Файл вопросов WoprAn.txt сохранён в кодировке UTF-8. Сохраните его в кодировке "
    "Windows-1251.";

// The bank is written out in full here, so this test still holds the format if record() and the
// code that checks its output are changed together.
TEST(QuestionBank, ReadsTenRecordsOfQuotedTextsAndBareNumbers) {
  const BankResult result = readBytes(
      "\"Question 1\",\"A1\",\"B1\",\"C1\",\"D1\",1\n"
      "\"Question 2\",\"A2\",\"B2\",\"C2\",\"D2\",2\n"
      "\"Question 3\",\"A3\",\"B3\",\"C3\",\"D3\",3\n"
      "\"Question 4\",\"A4\",\"B4\",\"C4\",\"D4\",4\n"
      "\"Question 5\",\"A5\",\"B5\",\"C5\",\"D5\",1\n"
      "\"Question 6\",\"A6\",\"B6\",\"C6\",\"D6\",2\n"
      "\"Question 7\",\"A7\",\"B7\",\"C7\",\"D7\",3\n"
      "\"Question 8\",\"A8\",\"B8\",\"C8\",\"D8\",4\n"
      "\"Question 9\",\"A9\",\"B9\",\"C9\",\"D9\",1\n"
      "\"Question 10\",\"A10\",\"B10\",\"C10\",\"D10\",2\n");
  expectRecordsOneToTen(result);
}

TEST(QuestionBank, ReadsTheSameRecordsWhateverTheLinesAndChunks) {
  const std::string lines = records(1, 10);
  std::string twoALine;
  for (int n = 1; n <= kRecordCount; ++n) {
    // The line end of each odd record becomes a comma, which puts records 1 and 2 on one line, 3
    // and 4 on the next, and so on.
    twoALine += n % 2 == 1 ? replaceAll(record(n), "\n", ",") : record(n);
  }
  // All of these hold the same sixty items. A line end separates items just as a comma does, but
  // blank lines, and a line end that follows a comma, add no empty item.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"CRLF", replaceAll(lines, "\n", "\r\n")},
      {"lone CR", replaceAll(lines, "\n", "\r")},
      {"empty and blank lines", "\r\n\n" + replaceAll(lines, "\n", "\n\n \t\r\n\r\r\n")},
      {"a line end after each comma", replaceAll(lines, ",", ",\r\n")},
      {"each item on its own line", replaceAll(lines, ",", "\n")},
      {"two records a line", twoALine},
      {"all on one line", replaceAll(lines, "\n", ",")},
      {"no line end after the sixtieth item", lines.substr(0, lines.size() - 1)},
      // The 9 would be a fault if anything after the sixtieth item were read.
      {"seventy items", lines + "\"x\",\"x\",\"x\",\"x\",\"x\",9,\"x\",\"x\",\"x\",\"x\"\n"},
  };
  for (const auto& c : cases) {
    // Small chunks split CRLF pairs and quoted texts between two reads, so the reader has to carry
    // its state over from one read to the next.
    for (std::size_t chunkSize : {0, 1, 7}) {
      SCOPED_TRACE(std::string(c.name) + ", chunks of " + std::to_string(chunkSize));
      expectRecordsOneToTen(readBytes(c.bytes, chunkSize));
    }
  }
}

TEST(QuestionBank, StopsReadingAtTheSixtiethItem) {
  const std::string bank = records(1, 10);
  std::string tail;
  while (tail.size() < 1000000) tail += "\"more\",\"and more\",5\r\n";
  MemorySource source(bank + tail);
  expectRecordsOneToTen(readBank(source));
  // The reader may fetch ahead, but no more than 4096 bytes past the sixty items, although a
  // million bytes follow.
  EXPECT_LE(source.bytesHandedOut(), bank.size() + 4096);
}

TEST(QuestionBank, ReadsEachItemAsWritten) {
  // Quotes decide the kind: a bare 12 is a number, a quoted one is text. A doubled quote is no
  // escape: in "a""b" the second quote closes the item, the rest up to the comma is skipped, and
  // "a" remains. In "Q,a,\n,b,c,1" the line end after the comma is passed over and the next comma
  // then closes an empty item, which gives the answers a, nothing, b and c.
  const struct {
    const char* name;
    // This and the expected question are std::string because one case holds a NUL byte, where a
    // plain C string would end. That case gives its lengths by hand, 14 bytes for the line and 8
    // for the question, and they must follow any change to its text.
    std::string line;  // record 1
    std::string question;
    std::array<std::string, 4> answers;
  } cases[] = {
      {"quoted texts keep commas and line ends",
       "\"Who, where?\",\"a,b\",\"x\r\ny\",\",\",\"\n\",1\n",
       "text Who, where?",
       {"a,b", "x\r\ny", ",", "\n"}},
      {"a bare number question is a number", "12,a,b,c,d,1\n", "number 12", {"a", "b", "c", "d"}},
      {"a bare exponent question is a number",
       "1e3,a,b,c,d,1\n",
       "number 1000",
       {"a", "b", "c", "d"}},
      {"a quoted number question stays text",
       "\"12\",a,b,c,d,1\n",
       "text 12",
       {"a", "b", "c", "d"}},
      {"a bare non-number question is text", "12a,a,b,c,d,1\n", "text 12a", {"a", "b", "c", "d"}},
      {"a bare empty question stays empty", ",a,b,c,d,1\n", "empty", {"a", "b", "c", "d"}},
      {"a quoted empty question is the empty text",
       "\"\",a,b,c,d,1\n",
       "text ",
       {"a", "b", "c", "d"}},
      {"blanks around bare items are dropped, inner ones kept",
       " \t 12 \t, two  words ,\tb\t,c  ,   d,1\n",
       "number 12",
       {"two  words", "b", "c", "d"}},
      {"blanks inside quotes are kept",
       "\" Q \",\" a\t\",b,c,d,1\n",
       "text  Q ",
       {" a\t", "b", "c", "d"}},
      {"a quote inside a bare item is a character",
       "Say \"hi\",a\"b,c\",d,e,1\n",
       "text Say \"hi\"",
       {"a\"b", "c\"", "d", "e"}},
      {"text after a closing quote is skipped",
       "\"Q\" junk,\"a\"\"b\",\"c\" ,d,e,1\n",
       "text Q",
       {"a", "c", "d", "e"}},
      {"commas with nothing between give empty items", "Q,,,\"\",,1\n", "text Q", {"", "", "", ""}},
      {"an empty item may start on the next line", "Q,a,\n,b,c,1\n", "text Q", {"a", "", "b", "c"}},
      {"a NUL byte is a character",
       std::string("Q\0R,a,b,c,d,1\n", 14),
       std::string("text Q\0R", 8),
       {"a", "b", "c", "d"}},
      // 0x98 is the one byte without a character in Windows-1251.
      {"an undefined byte becomes the replacement character",
       "Q,a\x98z,b,c,d,1\n",
       "text Q",
       {"a\xEF\xBF\xBDz", "b", "c", "d"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BankResult result = readBytes(c.line + records(2, 10));
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(describe(result.bank.records[0].question), c.question);
    EXPECT_EQ(result.bank.records[0].answers, c.answers);
    // Record 2 must come out intact: an item wrongly split or merged in record 1 would shift
    // everything after it.
    EXPECT_EQ(describe(result.bank.records[1].question), "text Question 2");
  }
}

TEST(QuestionBank, TakesCorrectAnswersThatAreWholeNumbersOneToFour) {
  // The value decides, not the spelling: a sign, a fraction of zero, an exponent, quotes, and
  // blanks or tabs around the digits are all accepted. 0.4e1 is 4.
  const struct {
    const char* item;
    int number;
  } cases[] = {
      {"4", 4},   {"  1\t", 1}, {"\"2\"", 2}, {"\" 2 \"", 2}, {"\"\t3 \"", 3},
      {"2.0", 2}, {"+3", 3},    {"0.4e1", 4}, {"\"1\" x", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    const BankResult result =
        readBytes(records(1, 2) + "Q,a,b,c,d," + c.item + "\n" + records(4, 10));
    ASSERT_EQ(result.error, "");
    // The item stands in record 3, at index 2. Even when quoted it must be stored as a number,
    // unlike a quoted question, which stays text.
    EXPECT_EQ(describe(result.bank.records[2].correct), "number " + std::to_string(c.number));
  }
}

// The message shows the item as it was read, with the blanks and line ends a quoted text keeps.
// Blanks around a quoted digit are allowed, but a CR or LF there makes the answer invalid.
TEST(QuestionBank, RefusesACorrectAnswerThatIsNotOneToFourNamingRecordAndItem) {
  // The "empty" item brings its own comma. A lone blank before the line end would be passed over,
  // and the question of record 4 would be read as the right answer of record 3.
  const struct {
    const char* name;
    std::string item;
    std::string shown;
  } cases[] = {
      {"five", "5", "5"},
      {"zero", "0", "0"},
      {"negative", "-1", "-1"},
      {"fraction", "2.5", "2.5"},
      {"empty", " ,", ""},
      {"quoted five", "\" 5 \"", " 5 "},
      {"quoted line end", "\"2\r\n\"", "2\r\n"},
      {"quoted CR after the digit", "\"2\r\"", "2\r"},
      {"digit and text", "2 x", "2 x"},
      {"word", "\xE4\xE2\xE0", "два"},  // "два"
      {"long text", std::string(41, 'x'), std::string(40, 'x') + "…"},
      // 41 times "я": cut after forty letters, not forty bytes
      {"long Russian text", std::string(41, '\xFF'), repeat("я", 40) + "…"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BankResult result =
        readBytes(records(1, 2) + "Q,a,b,c,d," + c.item + "\n" + records(4, 10));
    EXPECT_EQ(result.error, correctAnswerFault(3, c.shown));
  }
}

TEST(QuestionBank, ReportsTheFirstFaultyRecord) {
  // Records 5 and 7 are both wrong, and the message must name only the earlier one.
  const BankResult result =
      readBytes(records(1, 4) + "Q,a,b,c,d,0\n" + records(6, 6) + "Q,a,b,c,d,7\n" + records(8, 10));
  EXPECT_EQ(result.error, correctAnswerFault(5, "0"));
}

TEST(QuestionBank, TellsWhichRecordLacksItemsWhenTheFileEndsEarly) {
  // The second number is the count of complete items: three records and "Q,a,b" make 3 * 6 + 3 =
  // 21, so record 4 is short. An unclosed quote takes the rest of the file as one item, commas
  // included, hence 9 * 6 + 1 = 55. A comma followed only by blanks and line ends does not begin a
  // sixtieth item.
  const struct {
    const char* name;
    std::string bytes;
    std::string error;
  } cases[] = {
      {"fifty-nine items", records(1, 9) + "\"Question 10\",\"A10\",\"B10\",\"C10\",\"D10\"\r\n",
       endsEarly(10, 59)},
      {"a comma after the fifty-ninth item", records(1, 9) + "Q,a,b,c,d, \t\n\n",
       endsEarly(10, 59)},
      {"an empty file", "", endsEarly(1, 0)},
      {"only blank lines", "\r\n \t\n\r", endsEarly(1, 0)},
      {"a quote that is never closed", records(1, 9) + "\"Question 10,A10,B10,C10,D10,4\n",
       endsEarly(10, 55)},
      {"record 4 cut short", records(1, 3) + "Q,a,b\n", endsEarly(4, 21)},
  };
  for (const auto& c : cases) {
    for (std::size_t chunkSize : {0, 1}) {
      SCOPED_TRACE(std::string(c.name) + ", chunks of " + std::to_string(chunkSize));
      EXPECT_EQ(readBytes(c.bytes, chunkSize).error, c.error);
    }
  }
}

// The sixty items of records(1, 10), one by one.
std::vector<std::string> bankItems() {
  // The position in this list gives the place in the bank: index i is item i % 6 + 1 of record i /
  // 6 + 1. Index 53, for example, is item 6 of record 9, its right answer.
  std::vector<std::string> items;
  for (int n = 1; n <= kRecordCount; ++n) {
    const std::string k = std::to_string(n);
    for (const std::string& item :
         {"\"Question " + k + "\"", "\"A" + k + "\"", "\"B" + k + "\"", "\"C" + k + "\"",
          "\"D" + k + "\"", std::to_string((n - 1) % 4 + 1)}) {
      items.push_back(item);
    }
  }
  return items;
}

// The first count items of the bank, one record a line.
std::string firstItems(std::size_t count, const std::vector<std::string>& items = bankItems()) {
  std::string bytes;
  for (std::size_t i = 0; i < count; ++i) {
    bytes += items[i];
    // A separator follows the last item as well. firstItems(5) therefore ends in a comma and
    // firstItems(6) in a line end, and neither may count as the start of another item.
    bytes += (i + 1) % kItemsPerRecord == 0 ? "\n" : ",";
  }
  return bytes;
}

// The bank with item i (0 to 59) written as given.
std::string withItem(std::size_t i, std::string item) {
  // The text goes in exactly as given, so a caller that wants a quoted item must include the
  // quotes.
  std::vector<std::string> items = bankItems();
  items[i] = std::move(item);
  return firstItems(items.size(), items);
}

TEST(QuestionBank, NamesTheRecordAndItemAtFaultAtEveryBoundaryOfWholeRecords) {
  // One byte more than the longest item allowed, the smallest size that must be refused.
  const std::string overLimit(kMaxItemBytes + 1, 'x');
  const struct {
    const char* name;
    std::string bytes;
    // The messages are written out in full instead of being built by the helpers used elsewhere,
    // so a wrong record number in a helper cannot hide the same mistake in the reader. After 5
    // items record 1 is still incomplete (5 / 6 + 1 = 1); after 6 the missing item is the first of
    // record 2 (6 / 6 + 1 = 2).
    const char* error;
  } cases[] = {
      {"ends after 0 items", firstItems(0),
       "Файл вопросов WoprAn.txt закончился раньше времени: в записи 1 не хватает пунктов "
       "(прочитано 0 из 60)."},
      {"ends after 5 items", firstItems(5),
       "Файл вопросов WoprAn.txt закончился раньше времени: в записи 1 не хватает пунктов "
       "(прочитано 5 из 60)."},
      {"ends after 6 items", firstItems(6),
       "Файл вопросов WoprAn.txt закончился раньше времени: в записи 2 не хватает пунктов "
       "(прочитано 6 из 60)."},
      {"ends after 7 items", firstItems(7),
       "Файл вопросов WoprAn.txt закончился раньше времени: в записи 2 не хватает пунктов "
       "(прочитано 7 из 60)."},
      {"ends after 11 items", firstItems(11),
       "Файл вопросов WoprAn.txt закончился раньше времени: в записи 2 не хватает пунктов "
       "(прочитано 11 из 60)."},
      {"ends after 12 items", firstItems(12),
       "Файл вопросов WoprAn.txt закончился раньше времени: в записи 3 не хватает пунктов "
       "(прочитано 12 из 60)."},
      {"ends after 59 items", firstItems(59),
       "Файл вопросов WoprAn.txt закончился раньше времени: в записи 10 не хватает пунктов "
       "(прочитано 59 из 60)."},
      {"correct answer 7 in record 1", withItem(5, "7"),
       "Ошибка в файле вопросов WoprAn.txt: запись 1, номер правильного ответа \"7\" — должно "
       "быть целое число от 1 до 4."},
      {"correct answer 7 in record 2", withItem(11, "7"),
       "Ошибка в файле вопросов WoprAn.txt: запись 2, номер правильного ответа \"7\" — должно "
       "быть целое число от 1 до 4."},
      {"correct answer 7 in record 9", withItem(53, "7"),
       "Ошибка в файле вопросов WoprAn.txt: запись 9, номер правильного ответа \"7\" — должно "
       "быть целое число от 1 до 4."},
      {"correct answer 7 in record 10", withItem(59, "7"),
       "Ошибка в файле вопросов WoprAn.txt: запись 10, номер правильного ответа \"7\" — должно "
       "быть целое число от 1 до 4."},
      {"the first item over 64 KB", withItem(0, overLimit),
       "Ошибка в файле вопросов WoprAn.txt: запись 1, пункт 1 длиннее 64 КБ."},
      {"the sixth item over 64 KB", withItem(5, overLimit),
       "Ошибка в файле вопросов WoprAn.txt: запись 1, пункт 6 длиннее 64 КБ."},
      {"the seventh item over 64 KB", withItem(6, overLimit),
       "Ошибка в файле вопросов WoprAn.txt: запись 2, пункт 1 длиннее 64 КБ."},
      {"the sixtieth item over 64 KB", withItem(59, overLimit),
       "Ошибка в файле вопросов WoprAn.txt: запись 10, пункт 6 длиннее 64 КБ."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(readBytes(c.bytes).error, c.error);
  }
  // The complete list must be a sound bank, or the cases above could fail for reasons other than
  // the item they change.
  expectRecordsOneToTen(readBytes(firstItems(60)));
}

TEST(QuestionBank, AnUnclosedQuoteOfTheSixtiethItemRunsToTheEndOfTheFile) {
  // The comma inside "d,e" separates nothing, so 54 + 5 = 59 items stand before the open quote.
  // The end of the file completes the sixtieth, and its 4 is accepted.
  const BankResult result = readBytes(records(1, 9) + "Q,a,b,c,\"d,e\",\"4");
  ASSERT_EQ(result.error, "");
  EXPECT_EQ(result.bank.records[9].answers, (std::array<std::string, 4>{"a", "b", "c", "d,e"}));
  EXPECT_EQ(describe(result.bank.records[9].correct), "number 4");
}

TEST(QuestionBank, RefusesAnItemOverSixtyFourKilobytesWithoutReadingOn) {
  // The limit that bank authors are told of, whatever the reader calls it.
  ASSERT_EQ(kMaxItemBytes, 65536u);
  const std::string before = records(1, 1) + "Q,a,";  // record 2, item 3 comes next
  const std::string atLimit(kMaxItemBytes, 'x');
  const std::string overLimit(kMaxItemBytes + 1, 'x');
  const std::string tail = ",c,d,1\n" + records(3, 10);
  const std::string fault = tooLong(2, 3);
  // The limit covers everything read for an item, not just the text kept. Quotes count, so 65534
  // letters in quotes just fit and 65535 do not. Blanks and line ends in front count, and so does
  // text skipped after a closing quote: "b" with its quotes and 65536 more bytes is 65539.
  const struct {
    const char* name;
    std::string item;
    std::string error;
  } cases[] = {
      {"bare item at the limit", atLimit, ""},
      {"quoted item at the limit with its quotes", "\"" + atLimit.substr(2) + "\"", ""},
      {"bare item one byte over", overLimit, fault},
      {"quoted item one byte over with its quotes", "\"" + atLimit.substr(1) + "\"", fault},
      {"blanks and line ends before the item count", std::string(kMaxItemBytes, ' ') + "\n\rx",
       fault},
      {"text skipped after the closing quote counts", "\"b\"" + atLimit, fault},
      {"ten megabytes", std::string(10 << 20, 'x'), fault},
      {"a quote never closed", "\"" + std::string(10 << 20, 'x'), fault},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemorySource source(before + c.item + tail);
    EXPECT_EQ(readBank(source).error, c.error);
    // The reader must give up at the first byte over the limit, with at most 4096 bytes fetched
    // ahead, instead of going through ten megabytes first. The accepted cases keep within this
    // bound too, since the tail after the item is much shorter than 4096 bytes.
    EXPECT_LE(source.bytesHandedOut(), before.size() + kMaxItemBytes + 1 + 4096);
  }
}

TEST(QuestionBank, CountsCrlfAsOneLineEndInAnItemsLength) {
  const std::string atLimit(kMaxItemBytes, 'x');
  // CRLF ends item 3 as a whole and leaves nothing to charge to item 4. With LF CR, the LF ends
  // item 3 and the CR is a second line end in front of item 4: 1 + 65536 bytes, one too many.
  const struct {
    const char* lineEnd;
    std::string error;
  } cases[] = {
      {"\r\n", ""},
      {"\n\r", tooLong(2, 4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lineEnd[0] == '\r' ? "CRLF" : "LF CR");
    // The line end after item 3 is skipped in front of item 4, which is at the limit.
    EXPECT_EQ(
        readBytes(records(1, 1) + "Q,a,b" + c.lineEnd + atLimit + ",d,1\n" + records(3, 10)).error,
        c.error);
  }
}

// Like /dev/zero: NUL bytes without end.
class ZeroSource final : public ui::ByteSource {
 public:
  // Fills every request completely and never returns 0, the sign of the end of a file, so only the
  // reader's own length limit can stop the reading.
  std::size_t read(char* buffer, std::size_t size) override {
    std::fill_n(buffer, size, '\0');
    handedOut += size;
    return size;
  }
  std::size_t handedOut = 0;
};

TEST(QuestionBank, EndlessInputEndsInTheLengthFault) {
  ZeroSource source;
  // A NUL byte is an ordinary character and separates nothing, so all the input is one item that
  // never ends, the first of record 1.
  EXPECT_EQ(readBank(source).error, tooLong(1, 1));
  EXPECT_LE(source.handedOut, kMaxItemBytes + 1 + 4096);
}

// A bank in Windows-1251 and the same bank saved as UTF-8: "Столица России?",
// "Москва", "Петербург", "Казань", "Сочи", 1 in record 1.
const char kRussianRecord1251[] =
    "\"\xD1\xF2\xEE\xEB\xE8\xF6\xE0 \xD0\xEE\xF1\xF1\xE8\xE8?\",\"\xCC\xEE\xF1\xEA\xE2\xE0\","
    "\"\xCF\xE5\xF2\xE5\xF0\xE1\xF3\xF0\xE3\",\"\xCA\xE0\xE7\xE0\xED\xFC\",\"\xD1\xEE\xF7\xE8\","
    "1\r\n";
// This source file is itself UTF-8, so the text can stand here as it is, while its Windows-1251
// twin has to be spelled in byte escapes.
const char kRussianRecordUtf8[] =
    "\"Столица России?\",\"Москва\",\"Петербург\",\"Казань\",\"Сочи\",1\r\n";

TEST(QuestionBank, DecodesWindows1251RussianToUtf8) {
  const BankResult result = readBytes(kRussianRecord1251 + records(2, 10));
  ASSERT_EQ(result.error, "");
  const BankRecord& r = result.bank.records[0];
  EXPECT_EQ(describe(r.question), "text Столица России?");
  EXPECT_EQ(r.answers, (std::array<std::string, 4>{"Москва", "Петербург", "Казань", "Сочи"}));
}

TEST(QuestionBank, RefusesABankSavedAsUtf8) {
  const std::string utf8Bank = kRussianRecordUtf8 + records(2, 10);
  // The encoding fault takes precedence over every other one: too few items, a wrong right answer
  // or an item over the limit would only mislead someone whose real problem is the encoding. A
  // byte order mark settles the matter alone, even before Windows-1251 text. A letter cut in two
  // by the length limit still counts as UTF-8, unlike one cut by the end of the file, as the next
  // test shows.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"Russian text", utf8Bank},
      {"Russian text in a short file", kRussianRecordUtf8 + records(2, 9)},
      {"Russian text and a correct answer fault",
       kRussianRecordUtf8 + records(2, 9) + "Q,a,b,c,d,0\n"},
      {"Russian text in the sixtieth item at the end", records(1, 9) + "Q,a,b,c,d,\"Сочи"},
      {"Russian text cut off inside a letter by an item over 64 KB",
       kRussianRecordUtf8 + repeat("я", 40000)},
      {"byte order mark before Windows-1251 text",
       "\xEF\xBB\xBF" + std::string(kRussianRecord1251) + records(2, 10)},
      {"byte order mark before ASCII", "\xEF\xBB\xBF" + records(1, 10)},
      {"byte order mark alone", "\xEF\xBB\xBF"},
  };
  for (const auto& c : cases) {
    for (std::size_t chunkSize : {0, 1}) {
      SCOPED_TRACE(std::string(c.name) + ", chunks of " + std::to_string(chunkSize));
      EXPECT_EQ(readBytes(c.bytes, chunkSize).error, kUtf8Fault);
    }
  }
}

TEST(QuestionBank, TakesWindows1251TextThatOnlyLooksLikeUtf8InPart) {
  // "Р«" is D0 AB, a valid UTF-8 letter on its own. The lone D0 after the closing quote of
  // the last item is a UTF-8 letter cut off by the end of the file, so not UTF-8 after all.
  const BankResult cutOff = readBytes(records(1, 9) + "\xD0\xAB,a,b,c,d,\"1\"\xD0");
  ASSERT_EQ(cutOff.error, "");
  EXPECT_EQ(describe(cutOff.bank.records[9].question), "text Р«");
  // Here the pair D0 AB is valid UTF-8 but the Russian text of record 1 is not, and one invalid
  // sequence is enough to take the whole bank as Windows-1251.
  const BankResult mixed = readBytes(kRussianRecord1251 + records(2, 9) + "\xD0\xAB,a,b,c,d,1\n");
  EXPECT_EQ(mixed.error, "");
}

// Windows-1251 letters from 0xC0 up are the lead bytes of UTF-8, and some of its
// punctuation (« » № Ё) are its continuation bytes: a bank is refused as UTF-8
// only when every byte read is valid UTF-8 and one character at least takes more
// than one byte.
TEST(QuestionBank, TellsWindows1251FromUtf8ByTheWholeTextRead) {
  const auto startingWith = [](std::string question) {
    return question + ",a,b,c,d,1\r\n" + records(2, 10);
  };
  // The text ends right after the closing quote, without a line end, so bytes added to it still
  // belong to the sixtieth item. They are skipped as text but still count when the encoding is
  // judged.
  const std::string endingWith = records(1, 9) + "Q,a,b,c,d,\"1\"";
  // Counting continuation bytes is not enough to recognize UTF-8. After E0 the second byte must be
  // at least A0, after ED at most 9F, after F0 at least 90 and after F4 at most 8F; C0, C1 and F5
  // upwards never occur. The cases with these bytes break exactly those rules, so they must be
  // read as Windows-1251 letters.
  const struct {
    const char* name;
    std::string bytes;
    std::string read;  // record 1's question as read, or the message
  } cases[] = {
      {"a letter that leads two bytes before ASCII", startingWith("\xDF?"), "text Я?"},
      {"a letter that leads three bytes before ASCII", startingWith("\xE6!"), "text ж!"},
      {"a letter that leads four bytes before ASCII", startingWith("\xF2?"), "text т?"},
      {"two letters, the second no continuation", startingWith("\xE4\xE0"), "text да"},
      {"А and Б lead only overlong forms", startingWith("\xC0\xBB \xC1\xBB"), "text А» Б»"},
      {"а before two bytes of an overlong form", startingWith("\xE0\x9A\x9A"), "text аљљ"},
      {"н before two bytes of a surrogate", startingWith("\xED\xB3\xB3"), "text ніі"},
      {"р before three bytes of an overlong form", startingWith("\xF0\x8A\x8A\x8A"), "text рЉЉЉ"},
      {"ф before three bytes beyond U+10FFFF", startingWith("\xF4\x90\x90\x90"), "text фђђђ"},
      {"х and later lead nothing", startingWith("\xF5\xBB\xBB\xBB"), "text х»»»"},
      {"a guillemet before a letter and its pair", startingWith("\xAB\xDF\xBB"), "text «Я»"},
      {"п» at the start of the file without the third byte of a mark", startingWith("\xEF\xBB x"),
       "text п» x"},
      {"a file of п» alone", "\xEF\xBB", endsEarly(1, 1)},
      {"a valid pair in otherwise Windows-1251 text",
       kRussianRecord1251 + records(2, 9) + "\xD0\xAB,a,b,c,d,1\n", "text Столица России?"},
      {"ending in a lead byte", endingWith + "\xD0", "text Question 1"},
      {"ending inside a three-byte character", endingWith + "\xE0\xA0", "text Question 1"},
      // Nothing after the sixtieth item is read, whatever it holds.
      {"UTF-8 after the sixtieth item", records(1, 10) + kRussianRecordUtf8, "text Question 1"},
      // "Р«" alone cannot be told from a UTF-8 "Ы"; the one a Russian quiz holds wins.
      {"a valid pair in otherwise ASCII text", startingWith("\xD0\xAB"), kUtf8Fault},
      {"a three-byte character in otherwise ASCII text", startingWith("\xE2\x84\x96"), kUtf8Fault},
      {"a four-byte character in otherwise ASCII text", startingWith("\xF0\x9F\x98\x80"),
       kUtf8Fault},
      {"Я» is a valid pair", startingWith("\xDF\xBB"), kUtf8Fault},
      {"a mark of UTF-8 after the start", startingWith("Q\xEF\xBB\xBF"), kUtf8Fault},
  };
  for (const auto& c : cases) {
    for (std::size_t chunkSize : {0, 1}) {
      SCOPED_TRACE(std::string(c.name) + ", chunks of " + std::to_string(chunkSize));
      const BankResult result = readBytes(c.bytes, chunkSize);
      // One column serves both outcomes: a described question begins with its kind, such as "text
      // ", so it cannot be mistaken for a message.
      EXPECT_EQ(result.ok() ? describe(result.bank.records[0].question) : result.error, c.read);
    }
  }
}

class FailingSource final : public ui::ByteSource {
 public:
  std::size_t read(char* buffer, std::size_t size) override {
    // The first read succeeds and the second throws, so the failure comes in the middle of a bank
    // that was sound so far. The exception carries its reason as text, in the form the read test
    // on /proc/self/mem expects of a real file.
    if (failed_) throw std::runtime_error(systemErrorReason(EIO));
    failed_ = true;
    const std::string start = records(1, 3);
    // Never copies more than the caller's buffer can hold.
    const std::size_t count = std::min(size, start.size());
    start.copy(buffer, count);
    return count;
  }

 private:
  bool failed_ = false;
};

TEST(QuestionBank, ReportsAReadFailureWithItsReason) {
  FailingSource source;
  // The three records already read do not soften the result: the outcome is the message alone,
  // with the exception's text between the fixed beginning and a full stop.
  EXPECT_EQ(readBank(source).error, kReadFault + "ошибка ввода-вывода.");
}

class TrackedSource final : public ui::ByteSource {
 public:
  TrackedSource(std::string bytes, bool& destroyed)
      : bytes_(std::move(bytes)), destroyed_(destroyed) {}
  // Sets the caller's flag when the source is destroyed, which is how a test sees that the file
  // was closed. The flag is held by reference and must outlive the source.
  ~TrackedSource() override { destroyed_ = true; }
  std::size_t read(char* buffer, std::size_t size) override { return bytes_.read(buffer, size); }

 private:
  MemorySource bytes_;
  bool& destroyed_;
};

class OneFileOpener final : public ui::FileOpener {
 public:
  Result open(std::string_view name) override {
    opened = name;
    // The source can be handed out once. Opening again, or without having set one, finds a null
    // pointer and reports a missing file, which the second LoadBank test relies on.
    if (!source) return {nullptr, "файл не найден"};
    return {std::move(source), {}};
  }
  std::unique_ptr<ui::ByteSource> source;
  std::string opened;
};

TEST(LoadBank, ReadsWoprAnTxtAndClosesItBeforeReturning) {
  OneFileOpener files;
  bool destroyed = false;
  files.source = std::make_unique<TrackedSource>(records(1, 10), destroyed);
  const BankResult result = loadBank(files);
  EXPECT_EQ(files.opened, "WoprAn.txt");
  // The opener is still alive here, but it has given its source away, so the flag can only be set
  // if loadBank itself let go of the source before returning.
  EXPECT_TRUE(destroyed);
  expectRecordsOneToTen(result);
}

TEST(LoadBank, GivesTheReasonWhenTheFileDoesNotOpen) {
  OneFileOpener files;
  EXPECT_EQ(loadBank(files).error, kOpenFault + "файл не найден.");
}

class BankFilesTest : public ::testing::Test {
 protected:
  // Gives the full path of a name inside this test's own directory.
  std::string path(const char* name) const { return (directory_.path() / name).string(); }

  testing_support::TemporaryDirectory directory_;
};

TEST_F(BankFilesTest, RefusesWhatIsNotARegularFile) {
  std::filesystem::create_directory(path("folder"));
  std::filesystem::create_symlink("/dev/zero", path("zeros"));
  const struct {
    const char* name;
    const char* reason;
  } cases[] = {
      {"missing", "файл не найден"},
      {"folder", "это не обычный файл"},
      {"zeros", "это не обычный файл"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BankFiles files;
    const BankFiles::Result file = files.open(path(c.name));
    EXPECT_EQ(file.source, nullptr);
    // The reason has no full stop; the message built around it adds one, as the LoadBank test
    // above shows.
    EXPECT_EQ(file.reason, c.reason);
  }
}

// Opening a pipe waits for a writer, and opening a device may act on it (a tape
// rewinds): what is not a regular file is refused from what its name leads to,
// before anything is opened.
TEST_F(BankFilesTest, NeverOpensWhatIsNotARegularFile) {
  std::filesystem::create_directory(path("folder"));
  ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
  // A relative link target is looked up from the folder that holds the link, so this leads to the
  // pipe beside it.
  std::filesystem::create_symlink("pipe", path("link to pipe"));
  std::filesystem::create_symlink("folder", path("link to folder"));
  // A device of its own, so that no other program's use of /dev/zero is seen here.
  const bool device = mknod(path("zeros").c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0;
  // Kept at once, because later calls may overwrite errno before the reason is printed.
  const int mknodError = errno;
  if (device) std::filesystem::create_symlink("zeros", path("link to zeros"));
  for (const char* name :
       {"pipe", "link to pipe", "folder", "link to folder", "zeros", "link to zeros"}) {
    SCOPED_TRACE(name);
    // Making a device usually takes privileges. Without them the two names that need it are
    // reported as not tried, and the other four are still checked.
    if (!device && std::string_view(name).ends_with("zeros")) {
      std::cout << "no device could be made (" << std::strerror(mknodError) << "): " << name
                << " not tried\n";
      continue;
    }
    const int events = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(events, 0);
    // The watch has to be in place before the open starts, or an open could pass unnoticed.
    // Setting it does not itself raise an open event.
    ASSERT_GE(inotify_add_watch(events, path(name).c_str(), IN_OPEN), 0);  // what the link leads to

    // Runs on another thread, so that this one can stop waiting after the time limit if the open
    // blocks.
    auto opening = std::async(std::launch::async, [&] { return BankFiles().open(path(name)); });
    // An open that waits for a pipe's writer would wait for ever: one comes after a
    // bound, so that the test fails instead of hanging.
    if (opening.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
      ADD_FAILURE() << "the open waited for a writer";
      ::close(::open(path("pipe").c_str(), O_WRONLY | O_NONBLOCK));
    }
    const BankFiles::Result file = opening.get();
    EXPECT_EQ(file.source, nullptr);
    EXPECT_EQ(file.reason, "это не обычный файл");

    // Room for one event with the longest possible file name. With a smaller buffer the read could
    // fail with EINVAL, and an open would not show up as an event.
    char event[sizeof(inotify_event) + NAME_MAX + 1];
    const ssize_t seen = ::read(events, event, sizeof event);
    // Saved before the checks below, which may change errno themselves.
    const int error = errno;
    EXPECT_EQ(seen, -1) << "opened";
    // On this non-blocking descriptor EAGAIN means that no event is waiting, so nothing was
    // opened. Any other error would leave that question unanswered.
    EXPECT_EQ(error, EAGAIN);
    ::close(events);
  }
  // No reader holds the pipe open: a writer that would not wait finds none.
  errno = 0;
  EXPECT_EQ(::open(path("pipe").c_str(), O_WRONLY | O_NONBLOCK), -1);
  EXPECT_EQ(errno, ENXIO);
}

TEST_F(BankFilesTest, FollowsALinkToARegularFile) {
  std::ofstream(path("bank.txt"), std::ios::binary) << "Q,a";
  std::filesystem::create_symlink("bank.txt", path("link"));
  // The opener is a temporary and is gone after this line, so the source it returned must keep
  // working without it.
  BankFiles::Result file = BankFiles().open(path("link"));
  ASSERT_NE(file.source, nullptr) << file.reason;
  char buffer[8];
  // The read finishes before the string is built from the buffer, and its return value limits the
  // string to the bytes that were filled.
  EXPECT_EQ(std::string(buffer, file.source->read(buffer, sizeof buffer)), "Q,a");
}

TEST_F(BankFilesTest, GivesTheSystemsReasonInRussian) {
  std::ofstream(path("bank.txt")) << "Q";
  // The link names itself, so following it never reaches a file and the system gives up with
  // ELOOP.
  std::filesystem::create_symlink("loop", path("loop"));
  const struct {
    const char* name;
    std::string path;
    const char* reason;
  } cases[] = {
      {"missing file", path("missing"), "файл не найден"},
      {"a file where a folder should be", path("bank.txt") + "/WoprAn.txt",
       "одна из частей пути к файлу — не папка"},
      {"a name over 255 bytes", path(std::string(256, 'x').c_str()), "слишком длинное имя файла"},
      {"a link to itself", path("loop"), "слишком много символических ссылок на пути к файлу"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BankFiles files;
    const BankFiles::Result file = files.open(c.path);
    EXPECT_EQ(file.source, nullptr);
    EXPECT_EQ(file.reason, c.reason);
  }
}

TEST_F(BankFilesTest, AReadFailureGivesItsReasonInRussian) {
  // The process's own memory is a regular file whose first page is never mapped,
  // so reading it from the start fails.
  BankFiles files;
  // Opening succeeds here and only reading fails, so the error has to arrive as an exception from
  // read, not as a reason from open.
  BankFiles::Result file = files.open("/proc/self/mem");
  ASSERT_NE(file.source, nullptr) << file.reason;
  char buffer[16];
  try {
    (void)file.source->read(buffer, sizeof buffer);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "ошибка ввода-вывода");
  }
}

TEST_F(BankFilesTest, ReadsARegularFileToItsEnd) {
  const std::string bytes = std::string("\xD1\xEE\xF7\xE8,\0\r\n", 7) + std::string(10000, 'x');
  std::ofstream(path("bank.txt"), std::ios::binary) << bytes;
  BankFiles files;
  BankFiles::Result file = files.open(path("bank.txt"));
  ASSERT_NE(file.source, nullptr) << file.reason;
  std::string back;
  char buffer[3000];
  // A return value of 0 marks the end of the file. The 10007 bytes need at least four reads of up
  // to 3000, and NUL, CR and bytes above 7F must come through unchanged.
  while (const std::size_t count = file.source->read(buffer, sizeof buffer))
    back.append(buffer, count);
  EXPECT_EQ(back, bytes);
}

TEST(SystemErrorReason, NamesEachReasonInRussian) {
  // Several numbers share a phrase where a reader could do nothing different about them, such as
  // the lost connections to a disk. A number without a phrase of its own falls back to a general
  // one that includes it, as 4242 and 0 do.
  const struct {
    int error;
    std::string reason;
  } cases[] = {
      {ENOENT, "файл не найден"},
      {EACCES, "нет доступа"},
      {EPERM, "нет доступа"},
      {ENOTDIR, "одна из частей пути к файлу — не папка"},
      {ENAMETOOLONG, "слишком длинное имя файла"},
      {ELOOP, "слишком много символических ссылок на пути к файлу"},
      {EISDIR, "это папка, а не файл"},
      {EMFILE, "программа открыла слишком много файлов"},
      {ENFILE, "в системе открыто слишком много файлов"},
      {ENOMEM, "не хватает памяти"},
      {EOVERFLOW, "файл слишком большой"},
      {EFBIG, "файл слишком большой"},
      {ENXIO, "нет такого устройства или адреса"},
      {ENODEV, "нет такого устройства"},
      {ENOMEDIUM, "в устройстве нет носителя"},
      {EMEDIUMTYPE, "неподходящий тип носителя"},
      {ETXTBSY, "файл занят"},
      {EBUSY, "файл или устройство заняты"},
      {EROFS, "файловая система доступна только для чтения"},
      {ENOSPC, "на диске нет места"},
      {EDQUOT, "превышена дисковая квота"},
      {EAGAIN, "файл временно недоступен"},
      {EWOULDBLOCK, "файл временно недоступен"},
      {EINTR, "операция прервана"},
      {EIO, "ошибка ввода-вывода"},
      {EBADF, "неверный дескриптор файла"},
      {EFAULT, "неверный адрес в памяти"},
      {EINVAL, "недопустимый аргумент"},
      {EOPNOTSUPP, "операция не поддерживается"},
      {EUCLEAN, "файловая система повреждена"},
      {ENOKEY, "нет ключа для расшифровки файла"},
      {ESTALE, "сведения о файле на сетевом диске устарели"},
      {ETIMEDOUT, "диск, на котором лежит файл, не ответил вовремя"},
      {ENOTCONN, "нет связи с диском, на котором лежит файл"},
      {ENOLINK, "нет связи с диском, на котором лежит файл"},
      {EHOSTDOWN, "нет связи с диском, на котором лежит файл"},
      {ECONNRESET, "нет связи с диском, на котором лежит файл"},
      {EREMOTEIO, "нет связи с диском, на котором лежит файл"},
      {EDOM, "системная ошибка " + std::to_string(EDOM)},  // no file operation reports it
      {4242, "системная ошибка 4242"},
      {0, "системная ошибка 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(systemErrorReason(c.error), c.reason);
  }
}

TEST(SystemErrorReason, EveryNumberGivesALowerCaseRussianPhrase) {
  // The reason follows a colon and is followed by the message's full stop.
  for (int error = 0; error < 200; ++error) {
    SCOPED_TRACE(error);
    const std::string reason = systemErrorReason(error);
    // The first two bytes are read below, so a shorter reason has to end the test here.
    ASSERT_GE(reason.size(), 2u);
    // Looks for Latin letters, which would show that an English system text had slipped through.
    // The bytes are taken as unsigned because isalpha is undefined for negative values.
    EXPECT_EQ(std::count_if(reason.begin(), reason.end(),
                            [](unsigned char c) { return std::isalpha(c); }),
              0)
        << reason;
    // Cyrillic capitals are D0 81 and D0 90 to D0 AF in UTF-8.
    const auto lead = static_cast<unsigned char>(reason[0]);
    const auto next = static_cast<unsigned char>(reason[1]);
    // The reason continues a sentence, so it must not start with a capital: "файл" begins with D1
    // 84 and passes, while "Файл" begins with D0 A4 and fails.
    EXPECT_FALSE(lead == 0xD0 && (next == 0x81 || (next >= 0x90 && next <= 0xAF))) << reason;
    EXPECT_NE(reason.back(), '.') << reason;
  }
}

}  // namespace
}  // namespace quiz
