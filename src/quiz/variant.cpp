/*
 * Implements a value that is empty, a number or a text, with the conversions the quiz needs for
 * arithmetic, table indexes and display. Arithmetic and indexes go through number(), which reads a
 * text with readNumber and throws when that fails, while plain() and numberText() write numbers
 * through plainNumber.
 */
#include "quiz/variant.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "ui/runtime_error.h"

namespace quiz {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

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
  if (value == 0) value = 0;  // "-0" reads as 0
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)error;
  return std::string(buffer, end);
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
