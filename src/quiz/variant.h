#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quiz {

// A value that is empty until first assigned, then holds a number or a text.
//  1. In arithmetic and in a comparison with a number, empty counts as 0.
//  2. Two numbers compare by value, whatever their width.
//  3. A number and a text are never equal.
//  4. As a table index it is made the nearest whole number: a number, or a text
//     that reads as one; empty gives 0; any other text is a type mismatch.
//  5. The Number text of empty is that of 0.
class Variant {
 public:
  Variant() = default;
  Variant(double number) : value_(number) {}  // NOLINT: numbers convert implicitly
  Variant(int number) : value_(static_cast<double>(number)) {}  // NOLINT
  explicit Variant(std::string text) : value_(std::move(text)) {}

  bool isEmpty() const { return std::holds_alternative<std::monostate>(value_); }
  bool isNumber() const { return std::holds_alternative<double>(value_); }
  bool isText() const { return std::holds_alternative<std::string>(value_); }

  // The value in arithmetic: empty is 0, a text must read as a number.
  double number() const;
  // Rule 4: the nearest whole number, for a table index.
  long long toIndex() const;
  // The value written plainly: a number in its shortest decimal form, never
  // with an exponent ("12", "2.5", "1000000", "0.0001"), a text unchanged,
  // empty as nothing.
  std::string plain() const;
  // The Number text: a blank before a non-negative number, the minus sign
  // before a negative one.
  std::string numberText() const;

  friend Variant operator+(const Variant& a, double b) { return Variant(a.number() + b); }
  friend Variant operator-(const Variant& a, double b) { return Variant(a.number() - b); }
  friend bool operator==(const Variant& a, const Variant& b);
  friend bool operator==(const Variant& a, double b) { return a == Variant(b); }
  friend bool operator<(const Variant& a, double b) { return a.number() < b; }
  friend bool operator<=(const Variant& a, double b) { return a.number() <= b; }
  friend bool operator>(const Variant& a, double b) { return a.number() > b; }

 private:
  std::variant<std::monostate, double, std::string> value_;
};

// An optional sign, digits with an optional decimal point and an optional
// exponent: "12", "-3", "2.5", "1e3". Nothing else, not even blanks.
std::optional<double> readNumber(std::string_view text);

// The shortest digits that read back as the same number, written without an
// exponent; -0 is "0".
std::string plainNumber(double value);

}  // namespace quiz
