/*
 * Checks that the random source stays in range, spreads evenly and repeats itself for equal seeds.
 */
#include <gtest/gtest.h>

#include <array>

#include "ui/std_random.h"

namespace {

TEST(StdRandom, ValuesStayBelowOneAndEveryCandidateKeepsComing) {
  ui::StdRandom random;
  random.seed(50709.25f);
  std::array<int, 10> counts{};
  float highest = 0;
  for (int i = 0; i < 200000; ++i) {
    const float r = random.next();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    highest = std::max(highest, r);
    // Truncation picks the bin, so 0.37 counts in bin 3. The bounds asserted above keep the index
    // within 0 to 9.
    ++counts[static_cast<std::size_t>(static_cast<double>(r) * 10.0)];
  }
  EXPECT_GT(highest, 0.9999f);
  for (int count : counts) EXPECT_NEAR(count, 20000, 1000);
}

TEST(StdRandom, TheSameSeedGivesTheSameSequenceAndAnotherSeedAnother) {
  ui::StdRandom a, b;
  a.seed(100.5f);
  b.seed(100.5f);
  std::array<float, 8> first{}, second{};
  for (auto& v : first) v = a.next();
  for (auto& v : second) v = b.next();
  EXPECT_EQ(first, second);
  // Same whole part as before, so the fraction must count.
  b.seed(100.75f);
  for (auto& v : second) v = b.next();
  EXPECT_NE(first, second);
}

}  // namespace
