#pragma once

#include <random>

#include "ui/services.h"

namespace ui {

// The program's pseudo-random numbers: a Mersenne twister reseeded from the
// bit pattern of the seed, giving 24-bit fractions, so a value is never 1.
class StdRandom final : public Random {
 public:
  void seed(float seed) override;
  float next() override;

 private:
  std::mt19937 engine_{0};
};

}  // namespace ui
