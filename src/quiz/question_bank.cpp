#include "quiz/question_bank.h"

#include <iconv.h>

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "quiz/bank_file.h"
#include "quiz/blanks.h"

namespace quiz {

namespace {

constexpr int kItemCount = kRecordCount * kItemsPerRecord;
// Bytes read ahead of the reader; the rest of a large file stays unread.
constexpr std::size_t kReadAhead = 4096;
constexpr std::size_t kShownItemCharacters = 40;

std::string fileName() { return std::string(kBankFileName); }

std::string utf8Fault() {
  return "Файл вопросов " + fileName() +
         " сохранён в кодировке UTF-8. Сохраните его в кодировке Windows-1251.";
}

std::string readFault(const char* what) {
  return "Не удалось прочитать файл вопросов " + fileName() + ": " + what + ".";
}

std::string endsEarlyFault(int itemsRead) {
  return "Файл вопросов " + fileName() + " закончился раньше времени: в записи " +
         std::to_string(itemsRead / kItemsPerRecord + 1) + " не хватает пунктов (прочитано " +
         std::to_string(itemsRead) + " из " + std::to_string(kItemCount) + ").";
}

std::string tooLongFault(int item) {
  return "Ошибка в файле вопросов " + fileName() + ": запись " +
         std::to_string(item / kItemsPerRecord + 1) + ", пункт " +
         std::to_string(item % kItemsPerRecord + 1) + " длиннее 64 КБ.";
}

// A whole page of text in a message box helps no one: the item is shown by its start.
std::string shownItem(const std::string& text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (startsCharacter && ++characters > kShownItemCharacters) return text.substr(0, i) + "…";
  }
  return text;
}

std::string correctAnswerFault(int record, const std::string& text) {
  return "Ошибка в файле вопросов " + fileName() + ": запись " + std::to_string(record) +
         ", номер правильного ответа \"" + shownItem(text) +
         "\" — должно быть целое число от 1 до 4.";
}

bool isLineEnd(int c) { return c == '\r' || c == '\n'; }

// Windows-1251 to UTF-8 through the C library.
class Cp1251Decoder {
 public:
  Cp1251Decoder() : handle_(iconv_open("UTF-8", "CP1251")) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {
      const int error = errno;
      throw std::runtime_error(error == EINVAL ? "в системе нет перевода из кодировки Windows-1251"
                                               : systemErrorReason(error));
    }
  }
  ~Cp1251Decoder() { iconv_close(handle_); }
  Cp1251Decoder(const Cp1251Decoder&) = delete;
  Cp1251Decoder& operator=(const Cp1251Decoder&) = delete;

  std::string decode(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size());
    char* in = const_cast<char*>(bytes.data());  // iconv never writes its input
    std::size_t inLeft = bytes.size();
    char chunk[1024];
    while (inLeft > 0) {
      char* out = chunk;
      std::size_t outLeft = sizeof chunk;
      const std::size_t converted = iconv(handle_, &in, &inLeft, &out, &outLeft);
      const int error = errno;
      text.append(chunk, static_cast<std::size_t>(out - chunk));
      if (converted == static_cast<std::size_t>(-1) && error != E2BIG) {
        // 0x98 has no character in Windows-1251; the rest of the text still reads.
        text += "\xEF\xBF\xBD";
        ++in;
        --inLeft;
      }
    }
    return text;
  }

 private:
  iconv_t handle_;
};

// Follows the bytes read to tell a bank saved as UTF-8: Windows-1251 Russian text
// practically never happens to be valid UTF-8.
class Utf8Check {
 public:
  void feed(unsigned char byte) {
    if (!valid_) return;
    if (pending_ == 0) {
      low_ = 0x80;
      high_ = 0xBF;
      if (byte < 0x80) return;
      if (byte >= 0xC2 && byte <= 0xDF) {
        pending_ = 1;
      } else if (byte >= 0xE0 && byte <= 0xEF) {
        pending_ = 2;
        if (byte == 0xE0) low_ = 0xA0;   // no overlong forms
        if (byte == 0xED) high_ = 0x9F;  // no surrogates
      } else if (byte >= 0xF0 && byte <= 0xF4) {
        pending_ = 3;
        if (byte == 0xF0) low_ = 0x90;
        if (byte == 0xF4) high_ = 0x8F;  // nothing beyond U+10FFFF
      } else {
        valid_ = false;
      }
      return;
    }
    if (byte < low_ || byte > high_) {
      valid_ = false;
      return;
    }
    low_ = 0x80;
    high_ = 0xBF;
    if (--pending_ == 0) multiByte_ = true;
  }

  // A character cut off by the end of the file spoils the text; one cut off only
  // because the reading stopped there does not.
  bool isUtf8(bool atEndOfFile) const {
    return valid_ && multiByte_ && !(atEndOfFile && pending_ > 0);
  }

 private:
  bool valid_ = true;
  bool multiByte_ = false;
  int pending_ = 0;  // continuation bytes still expected
  unsigned char low_ = 0x80;
  unsigned char high_ = 0xBF;
};

// The source read through a small buffer, byte by byte.
class Input {
 public:
  explicit Input(ui::ByteSource& source) : source_(source) {}

  bool startsWithByteOrderMark() {
    while (end_ < 3 && !atEnd_) readMore();
    return end_ >= 3 && std::string_view(buffer_, 3) == "\xEF\xBB\xBF";
  }

  // The next byte, or -1 at the end of the file.
  int peek() {
    if (pos_ == end_ && !atEnd_) {
      pos_ = end_ = 0;
      readMore();
    }
    return pos_ < end_ ? static_cast<unsigned char>(buffer_[pos_]) : -1;
  }

  void skip() {
    utf8_.feed(static_cast<unsigned char>(buffer_[pos_]));
    ++pos_;
  }

  bool isUtf8() const { return utf8_.isUtf8(atEnd_); }

 private:
  void readMore() {
    const std::size_t count = source_.read(buffer_ + end_, sizeof buffer_ - end_);
    if (count == 0) atEnd_ = true;
    end_ += count;
  }

  ui::ByteSource& source_;
  char buffer_[kReadAhead];
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool atEnd_ = false;
  Utf8Check utf8_;
};

struct Item {
  std::string bytes;
  bool quoted = false;
};

enum class Outcome { Read, Missing, TooLong };

class ItemReader {
 public:
  explicit ItemReader(Input& input) : in_(input) {}

  Outcome next(Item& item) {
    scanned_ = 0;
    // CRLF is one line end: its LF belongs to the item that the CR ended.
    if (afterCr_ && in_.peek() == '\n') in_.skip();
    afterCr_ = false;

    int c = in_.peek();
    for (; isBlank(c) || isLineEnd(c); c = in_.peek()) {
      if (!take()) return Outcome::TooLong;
    }
    if (c < 0) return Outcome::Missing;

    if (c == '"') {
      item.quoted = true;
      if (!take()) return Outcome::TooLong;
      for (c = in_.peek(); c != '"'; c = in_.peek()) {
        if (c < 0) return Outcome::Read;
        if (!take()) return Outcome::TooLong;
        item.bytes += static_cast<char>(c);
      }
      if (!take()) return Outcome::TooLong;
      for (c = in_.peek(); c >= 0 && c != ',' && !isLineEnd(c); c = in_.peek()) {
        if (!take()) return Outcome::TooLong;
      }
    } else {
      for (; c >= 0 && c != ',' && !isLineEnd(c); c = in_.peek()) {
        if (!take()) return Outcome::TooLong;
        item.bytes += static_cast<char>(c);
      }
      while (!item.bytes.empty() && isBlank(item.bytes.back())) item.bytes.pop_back();
    }
    if (c >= 0) {
      in_.skip();  // the separator belongs to no item's length
      afterCr_ = c == '\r';
    }
    return Outcome::Read;
  }

 private:
  // Consumes the byte seen; false once the item is longer than any bank needs.
  bool take() {
    in_.skip();
    return ++scanned_ <= kMaxItemBytes;
  }

  Input& in_;
  std::size_t scanned_ = 0;
  bool afterCr_ = false;
};

struct DecodedItem {
  std::string text;
  bool quoted = false;
};

Variant questionValue(const DecodedItem& item) {
  if (item.quoted) return Variant(item.text);
  if (item.text.empty()) return Variant();
  if (auto number = readNumber(item.text)) return Variant(*number);
  return Variant(item.text);
}

std::optional<double> correctAnswer(const std::string& text) {
  const auto number = readNumber(trimBlanks(text));
  if (number && (*number == 1 || *number == 2 || *number == 3 || *number == 4)) return number;
  return std::nullopt;
}

}  // namespace

BankResult readBank(ui::ByteSource& source) {
  BankResult result;
  std::array<DecodedItem, kItemCount> items;
  try {
    Cp1251Decoder decoder;
    Input in(source);
    if (in.startsWithByteOrderMark()) {
      result.error = utf8Fault();
      return result;
    }
    ItemReader reader(in);
    std::string fault;
    for (int i = 0; i < kItemCount && fault.empty(); ++i) {
      Item item;
      switch (reader.next(item)) {
        case Outcome::Read:
          items[i] = {decoder.decode(item.bytes), item.quoted};
          break;
        case Outcome::Missing:
          fault = endsEarlyFault(i);
          break;
        case Outcome::TooLong:
          fault = tooLongFault(i);
          break;
      }
    }
    // A bank saved as UTF-8 breaks in all sorts of ways; the encoding is what to fix.
    if (in.isUtf8()) {
      result.error = utf8Fault();
      return result;
    }
    if (!fault.empty()) {
      result.error = fault;
      return result;
    }
  } catch (const std::runtime_error& e) {
    result.error = readFault(e.what());
    return result;
  }

  for (int r = 0; r < kRecordCount; ++r) {
    const DecodedItem* item = &items[r * kItemsPerRecord];
    BankRecord& record = result.bank.records[r];
    record.question = questionValue(item[0]);
    for (int a = 0; a < 4; ++a) record.answers[a] = item[1 + a].text;
    const auto correct = correctAnswer(item[5].text);
    if (!correct) {
      result.error = correctAnswerFault(r + 1, item[5].text);
      return result;
    }
    record.correct = Variant(*correct);
  }
  return result;
}

BankResult loadBank(ui::FileOpener& files) {
  ui::FileOpener::Result file = files.open(kBankFileName);
  if (!file.source) {
    BankResult result;
    result.error = "Не удалось открыть файл вопросов " + fileName() + ": " + file.reason + ".";
    return result;
  }
  BankResult result = readBank(*file.source);
  file.source.reset();  // the file is closed before the quiz goes on
  return result;
}

}  // namespace quiz
