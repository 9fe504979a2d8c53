/*
 * Pins down how a value that is empty, a number or a text behaves when compared, calculated with,
 * turned into an index or written out. Most tests walk a table of named cases, and SCOPED_TRACE
 * puts the case's name into a failure. The conversions lean on one another: readNumber is tested
 * alone at the end, and also serves to check that plain() loses nothing.
 */
#include "quiz/variant.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "support/variant_printer.h"
#include "ui/runtime_error.h"

namespace quiz {
namespace {

// Goes through std::string so that the value is held as a text even when it reads as a number, as
// "2" does.
Variant text(const char* value) { return Variant(std::string(value)); }

// Arithmetic on Empty yields a real number, not another Empty: Empty + 1 is the number 1.
TEST(Variant, EmptyCountsAsZeroInArithmeticAndComparisons) {
  const Variant empty;
  EXPECT_TRUE(empty.isEmpty());
  EXPECT_EQ(empty.number(), 0);
  EXPECT_EQ(empty, 0.0);
  EXPECT_NE(empty, 1.0);
  EXPECT_TRUE(empty < 1);
  EXPECT_FALSE(empty < 0);
  const Variant sum = empty + 1;
  EXPECT_TRUE(sum.isNumber());
  EXPECT_EQ(sum.number(), 1);
  EXPECT_EQ((empty - 2).number(), -2);
}

TEST(Variant, NumbersCompareByValueWhateverTheirWidth) {
  EXPECT_EQ(Variant(2), Variant(2.0));
  EXPECT_EQ(Variant(2.0), 2);
  EXPECT_NE(Variant(2), Variant(2.5));
  EXPECT_TRUE(Variant(-1) < 0);
}

TEST(Variant, NumberAndTextAreNeverEqualEvenWhenTheTextReadsAsTheNumber) {
  EXPECT_NE(text("2"), Variant(2));
  EXPECT_NE(Variant(2), text("2"));
  EXPECT_NE(text("2"), 2.0);
  EXPECT_EQ(text("2"), text("2"));
  // Two texts are compared as written, so "2" and "2.0" differ although they read as the same
  // number.
  EXPECT_NE(text("2"), text("2.0"));
  // Empty is 0 against a number and the empty text against a text, never both.
  EXPECT_NE(Variant(0), text(""));
  EXPECT_NE(text(""), Variant(0));
  // Equality is therefore not transitive: Empty equals both 0 and the empty text, yet those two
  // differ from each other.
  EXPECT_EQ(Variant(), text(""));
}

// Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Adding a half and cutting off
// would give 3 for the first.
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

// An empty text is an error here, whereas an Empty value gives index 0. Blanks are tolerated
// around a number but not inside it.
TEST(Variant, IndexOfANonNumericTextIsATypeMismatch) {
  for (const char* value : {"abc", "", "1 2"}) {
    SCOPED_TRACE(value);
    try {
      (void)text(value).toIndex();
      // Reached only if the conversion did not throw. The try block stands in for EXPECT_THROW
      // because the message is checked too.
      ADD_FAILURE() << "no error";
    } catch (const ui::RuntimeError& e) {
      EXPECT_STREQ(e.what(), "Несоответствие типов");
    }
  }
  EXPECT_THROW((void)text("abc").number(), ui::RuntimeError);
  // A valid number can still fail as an index: 1e300 lies far beyond the range of a 64-bit
  // integer, about 9.2e18.
  EXPECT_THROW((void)Variant(1e300).toIndex(), ui::RuntimeError);
}

// The blank stands where a minus would. Negative zero counts as non-negative, and a numeric text
// is converted first, so "1e6" becomes " 1000000" while plain() leaves it as it is.
TEST(Variant, NumberTextPutsABlankBeforeNonNegativeNumbers) {
  const struct {
    const char* name;
    Variant value;
    const char* numberText;
  } cases[] = {
      {"positive", Variant(5), " 5"},
      {"negative", Variant(-2), "-2"},
      {"zero", Variant(0), " 0"},
      {"negative zero", Variant(-0.0), " 0"},
      {"empty", Variant(), " 0"},
      {"fraction", Variant(2.5), " 2.5"},
      {"large", Variant(1e6), " 1000000"},
      {"tiny negative", Variant(-0.0001), "-0.0001"},
      {"text written with an exponent", text("1e6"), " 1000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value.numberText(), c.numberText);
  }
}

// No exponent is ever written: the shortest digits that identify the number are padded with zeros.
// 1e23 thus reads as 1 and 23 zeros, although the nearest double is slightly less. Empty gives no
// text at all, unlike the " 0" of numberText().
TEST(Variant, PlainWritesNumbersInShortestDecimalFormAndTextsUnchanged) {
  const auto zeros = [](std::size_t count) { return std::string(count, '0'); };
  const struct {
    const char* name;
    Variant value;
    std::string plain;
  } cases[] = {
      {"whole number", Variant(12), "12"},
      {"fraction", Variant(2.5), "2.5"},
      {"negative fraction", Variant(-2.5), "-2.5"},
      {"zero", Variant(0.0), "0"},
      {"negative zero", Variant(-0.0), "0"},
      {"read from an exponent", Variant(1e3), "1000"},
      {"a million", Variant(1e6), "1000000"},
      {"a ten-thousandth", Variant(0.0001), "0.0001"},
      {"a ten-millionth", Variant(1e-7), "0.0000001"},
      {"the shortest digits that read back, not more", Variant(0.1 + 0.2), "0.30000000000000004"},
      {"a third", Variant(1.0 / 3), "0.3333333333333333"},
      {"beyond the exact whole numbers", Variant(1e23), "1" + zeros(23)},
      {"the largest number", Variant(std::numeric_limits<double>::max()),
       "17976931348623157" + zeros(292)},
      {"the largest negative number", Variant(std::numeric_limits<double>::lowest()),
       "-17976931348623157" + zeros(292)},
      {"the smallest normal number", Variant(std::numeric_limits<double>::min()),
       "0." + zeros(307) + "22250738585072014"},
      {"the largest subnormal number",
       Variant(-std::nextafter(std::numeric_limits<double>::min(), 0.0)),
       "-0." + zeros(307) + "2225073858507201"},
      {"the smallest subnormal number", Variant(-std::numeric_limits<double>::denorm_min()),
       "-0." + zeros(323) + "5"},
      {"infinity", Variant(std::numeric_limits<double>::infinity()), "∞"},
      {"negative infinity", Variant(-std::numeric_limits<double>::infinity()), "-∞"},
      {"not a number", Variant(std::numeric_limits<double>::quiet_NaN()), "не число"},
      {"text", text(" 12 "), " 12 "},
      {"text written with an exponent", text("1e6"), "1e6"},
      {"empty", Variant(), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value.plain(), c.plain);
  }
}

TEST(Variant, PlainFormOfEveryMagnitudeReadsBackAsTheSameNumberInFewDigits) {
  // Every binary exponent, with the fewest and the most mantissa bits set and
  // one pattern between, both signs: subnormals, the largest numbers and all
  // the lengths of form between them. Seventeen significant digits tell any two
  // doubles apart, so a form that needs more is not the shortest.
  for (std::uint64_t exponent = 0; exponent < 2047; ++exponent) {
    for (std::uint64_t mantissa : {0x0ULL, 0x1ULL, 0x5A5A5A5A5A5A5ULL, 0xFFFFFFFFFFFFFULL}) {
      for (std::uint64_t sign : {0x0ULL, 0x1ULL}) {
        // Assembles an IEEE double: sign in bit 63, exponent from bit 52, mantissa below. Sign 0,
        // exponent 1023 and mantissa 0 make 1.0.
        const double value = std::bit_cast<double>(sign << 63 | exponent << 52 | mantissa);
        const std::string plain = Variant(value).plain();
        ASSERT_EQ(plain.find_first_not_of("-.0123456789"), std::string::npos) << plain;
        // An unreadable form gives an empty optional, which equals no number. Negative zero passes
        // because "0" reads back as 0.0, which compares equal to it.
        ASSERT_EQ(readNumber(plain), value) << plain;
        std::string significant;
        for (char c : plain) {
          if (c >= '0' && c <= '9' && (c != '0' || !significant.empty())) significant += c;
        }
        // Leading zeros were never collected and trailing ones go here, so 0.0001 and 1000000 both
        // leave "1". For zero nothing was collected: npos + 1 wraps to 0 and erasing from there is
        // harmless.
        significant.erase(significant.find_last_not_of('0') + 1);
        ASSERT_LE(significant.size(), 17u) << plain;
      }
    }
  }
}

// Blanks are refused here although toIndex() takes " 4.7 ". A number too large for a double, such
// as 1e400, gives nothing rather than infinity.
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
    // The quotes make leading and trailing blanks visible in a failure, telling " 12" from "12 ".
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(readNumber(c.text), c.number);
  }
}

}  // namespace
}  // namespace quiz
