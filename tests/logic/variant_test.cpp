/*
 * Pins down how a Variant behaves when it is empty, a number or a text: comparing, adding,
 * rounding to an index and being written out. The last test covers readNumber, the strict text
 * parser, on its own. Most cases sit in tables whose loop adds a trace, so a failure tells which
 * row broke.
 */
#include "quiz/variant.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ui/runtime_error.h"

namespace quiz {
namespace {

// Makes the literal a std::string first, so that "2" enters as text and not as a number.
Variant text(const char* value) { return Variant(std::string(value)); }

TEST(Variant, EmptyCountsAsZeroInArithmeticAndComparisons) {
  const Variant empty;
  EXPECT_TRUE(empty.isEmpty());
  EXPECT_EQ(empty.number(), 0);
  EXPECT_TRUE(empty == 0.0);
  EXPECT_FALSE(empty == 1.0);
  EXPECT_TRUE(empty < 1);
  EXPECT_FALSE(empty < 0);
  // Adding to an empty value yields a real number, not another empty value.
  const Variant sum = empty + 1;
  EXPECT_TRUE(sum.isNumber());
  EXPECT_EQ(sum.number(), 1);
  EXPECT_EQ((empty - 2).number(), -2);
}

TEST(Variant, NumbersCompareByValueWhateverTheirWidth) {
  EXPECT_TRUE(Variant(2) == Variant(2.0));
  EXPECT_TRUE(Variant(2.0) == 2);
  EXPECT_FALSE(Variant(2) == Variant(2.5));
  EXPECT_TRUE(Variant(-1) < 0);
}

TEST(Variant, NumberAndTextAreNeverEqualEvenWhenTheTextReadsAsTheNumber) {
  EXPECT_FALSE(text("2") == Variant(2));
  // Both operand orders are checked, since equality must be symmetric.
  EXPECT_FALSE(Variant(2) == text("2"));
  EXPECT_FALSE(text("2") == 2.0);
  EXPECT_TRUE(text("2") == text("2"));
  // Two texts compare by their characters: both read as 2, yet they differ.
  EXPECT_FALSE(text("2") == text("2.0"));
}

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text is read as a number first:
// " 4.7 " loses its blanks and rounds to 5, although readNumber itself refuses outer blanks.
TEST(Variant, IndexIsTheNearestWholeNumber) {
  const struct {
    const char* name;
    Variant value;
    long long index;
  } cases[] = {
      {"whole number", Variant(3), 3},
      {"fraction below a half", Variant(2.4), 2},
      {"fraction above a half", Variant(2.6), 3},
      {"half goes to the even number below", Variant(2.5), 2},
      {"half goes to the even number above", Variant(3.5), 4},
      {"negative", Variant(-1.6), -2},
      {"numeric text", text("7"), 7},
      {"numeric text with blanks and a fraction", text(" 4.7 "), 5},
      {"empty", Variant(), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value.toIndex(), c.index);
  }
}

TEST(Variant, IndexOfANonNumericTextIsATypeMismatch) {
  for (const char* value : {"abc", "", "1 2"}) {
    SCOPED_TRACE(value);
    // A plain try block instead of EXPECT_THROW, because the message is checked as well as the
    // type.
    try {
      (void)text(value).toIndex();
      ADD_FAILURE() << "no error";
    } catch (const ui::RuntimeError& e) {
      EXPECT_STREQ(e.what(), "Несоответствие типов");
    }
  }
  EXPECT_THROW((void)text("abc").number(), ui::RuntimeError);
  // A valid number can fail too: 1e300 does not fit the long long index.
  EXPECT_THROW((void)Variant(1e300).toIndex(), ui::RuntimeError);
}

// The blank stands where a minus sign would, so 5 gives " 5" and -2 gives "-2".
TEST(Variant, NumberTextPutsABlankBeforeNonNegativeNumbers) {
  EXPECT_EQ(Variant(5).numberText(), " 5");
  EXPECT_EQ(Variant(-2).numberText(), "-2");
  EXPECT_EQ(Variant(0).numberText(), " 0");
  EXPECT_EQ(Variant().numberText(), " 0");
  EXPECT_EQ(Variant(2.5).numberText(), " 2.5");
}

TEST(Variant, PlainWritesNumbersShortestAndTextsUnchanged) {
  EXPECT_EQ(Variant(12).plain(), "12");
  EXPECT_EQ(Variant(2.5).plain(), "2.5");
  EXPECT_EQ(Variant(1e3).plain(), "1000");
  // Negative zero must not show its sign.
  EXPECT_EQ(Variant(-0.0).plain(), "0");
  EXPECT_EQ(text(" 12 ").plain(), " 12 ");
  EXPECT_EQ(Variant().plain(), "");
}

// The whole text has to be a number: "12a" is refused, not read as 12. "1e400" is well formed but
// exceeds the range of a double, so it gives no number either.
TEST(ReadNumber, AcceptsSignDigitsPointAndExponentOnly) {
  const struct {
    const char* text;
    std::optional<double> number;
  } cases[] = {
      {"12", 12},
      {"-3", -3},
      {"+4", 4},
      {"2.5", 2.5},
      {".5", 0.5},
      {"5.", 5},
      {"1e3", 1000},
      {"2.5E-1", 0.25},
      {"1e+2", 100},
      {"-0", 0},
      {"", std::nullopt},
      {" 12", std::nullopt},
      {"12 ", std::nullopt},
      {"+", std::nullopt},
      {".", std::nullopt},
      {"e3", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1,5", std::nullopt},
      {"0x10", std::nullopt},
      {"--1", std::nullopt},
      {"12a", std::nullopt},
      {"1e400", std::nullopt},
  };
  for (const auto& c : cases) {
    // The quotes make leading and trailing blanks visible in a failure message.
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(readNumber(c.text), c.number);
  }
}

}  // namespace
}  // namespace quiz
