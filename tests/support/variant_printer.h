#pragma once

#include <ostream>

#include "quiz/variant.h"

// How a failing check shows a Variant. Found by argument-dependent lookup, so it
// lives in the Variant's namespace; every test that compares Variants includes it.
namespace quiz {

// Its kind and its value: "empty", "number 12" or "text \"12\"".
void PrintTo(const Variant& value, std::ostream* os);

}  // namespace quiz
