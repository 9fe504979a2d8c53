#include "quiz/variant.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "quiz/blanks.h"
#include "ui/runtime_error.h"

namespace quiz {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void typeMismatch() { throw ui::RuntimeError("Несоответствие типов"); }

}  // namespace

// Checks the whole form by hand before from_chars converts it, because from_chars alone would also
// take "inf" or stop quietly at the "12" of "12abc". A point needs a digit on one side only: ".5"
// and "5." pass, "." and "1e" do not.
std::optional<double> readNumber(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < n && isDigit(text[i])) ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && isDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < n && isDigit(text[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != n) return std::nullopt;
  // from_chars takes no leading plus sign.
  std::string_view body = text;
  if (!body.empty() && body.front() == '+') body.remove_prefix(1);
  double value = 0;
  auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
  if (error != std::errc() || end != body.data() + body.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value == 0 ? 0.0 : value;  // no negative zero
}

std::string plainNumber(double value) {
  // No bank item reads as these; should arithmetic make one all the same, it is
  // still written as something a participant can read.
  if (std::isnan(value)) return "не число";
  if (std::isinf(value)) return value < 0 ? "-∞" : "∞";
  if (value == 0) value = 0;  // "-0" reads as 0
  // The shortest digits that read back come with an exponent ("-1.5e-07"); they
  // are laid out here with the point moved instead. The fixed form of to_chars
  // would not do: from 2^53 up it writes every digit of the exact binary value,
  // so a bank's 1e23 would show as 99999999999999991611392.
  char buffer[32];  // the longest is "-2.2250738585072014e-308"
  const char* end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
  std::string_view form(buffer, static_cast<std::size_t>(end - buffer));
  std::string text;
  if (form.front() == '-') {
    text += '-';
    form.remove_prefix(1);
  }
  const std::size_t e = form.find('e');
  std::string digits;
  for (char c : form.substr(0, e)) {
    if (c != '.') digits += c;
  }
  std::string_view exponentText = form.substr(e + 1);
  if (exponentText.front() == '+') exponentText.remove_prefix(1);  // from_chars takes no plus
  int exponent = 0;
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  // The digits before the point: the first digit's own and one for each power of ten.
  const long long whole = exponent + 1LL;
  const auto count = static_cast<long long>(digits.size());
  if (whole <= 0) {
    text += "0." + std::string(static_cast<std::size_t>(-whole), '0') + digits;
  } else if (whole >= count) {
    text += digits + std::string(static_cast<std::size_t>(whole - count), '0');
  } else {
    const auto point = static_cast<std::size_t>(whole);
    text += digits.substr(0, point) + "." + digits.substr(point);
  }
  return text;
}

double Variant::number() const {
  if (isEmpty()) return 0;
  if (const double* n = std::get_if<double>(&value_)) return *n;
  if (auto n = readNumber(trimBlanks(std::get<std::string>(value_)))) return *n;
  typeMismatch();
}

long long Variant::toIndex() const {
  const double value = number();
  // The negated test also catches NaN, and the limit keeps the cast below within range. In the
  // default rounding mode nearbyint takes halves to the even neighbour: 2.5 gives 2 and 3.5 gives
  // 4.
  if (!(std::fabs(value) < 1e15)) throw ui::RuntimeError("Переполнение");
  return static_cast<long long>(std::nearbyint(value));
}

std::string Variant::plain() const {
  if (isEmpty()) return {};
  if (const double* n = std::get_if<double>(&value_)) return plainNumber(*n);
  return std::get<std::string>(value_);
}

std::string Variant::numberText() const {
  const double value = number();
  return value < 0 ? plainNumber(value) : " " + plainNumber(value);
}

bool operator==(const Variant& a, const Variant& b) {
  if (a.isText() && b.isText())
    return std::get<std::string>(a.value_) == std::get<std::string>(b.value_);
  if (a.isText() || b.isText()) {
    // A number and a text are never equal; empty against a text is the empty text.
    const Variant& text = a.isText() ? a : b;
    const Variant& other = a.isText() ? b : a;
    return other.isEmpty() && std::get<std::string>(text.value_).empty();
  }
  // Reached with numbers and empties alone, so empty equals 0 and also equals another empty.
  return a.number() == b.number();
}

}  // namespace quiz
