/*
 * Puts the kind before the value; whatever is neither empty nor a number prints as text.
 */
#include "support/variant_printer.h"

namespace quiz {

void PrintTo(const Variant& value, std::ostream* os) {
  if (value.isEmpty()) {
    *os << "empty";
  } else if (value.isNumber()) {
    *os << "number " << value.plain();
  } else {
    *os << "text \"" << value.plain() << "\"";
  }
}

}  // namespace quiz
