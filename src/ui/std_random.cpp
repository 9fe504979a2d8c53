#include "ui/std_random.h"

#include <bit>
#include <cstdint>

namespace ui {

void StdRandom::seed(float seed) { engine_.seed(std::bit_cast<std::uint32_t>(seed)); }

float StdRandom::next() {
  // The top 24 bits fit a float's mantissa exactly: 0 <= value <= 1 - 2^-24.
  constexpr float kScale = 1.0f / 16777216.0f;
  return static_cast<float>(engine_() >> 8) * kScale;
}

}  // namespace ui
