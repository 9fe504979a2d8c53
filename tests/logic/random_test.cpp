/*
 * Checks that ui::StdRandom draws evenly from [0, 1) and that the seed alone fixes the sequence.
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
    // Multiplying in double is exact here, so a value below 1 gives index 9 at most; 0.37 counts
    // in slot 3.
    ++counts[static_cast<std::size_t>(static_cast<double>(r) * 10.0)];
  }
  EXPECT_GT(highest, 0.9999f);
  // 200000 draws over ten slots average 20000 each, and 5 per cent either way is allowed.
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
  b.seed(100.75f);
  for (auto& v : second) v = b.next();
  EXPECT_NE(first, second);
}

}  // namespace

TEST(StdRandom, TheEndsOfTheRangeAreZeroAndTheLastFractionBelowOne) {
  // Seeds found to give the engine's lowest and highest 24-bit outcome early
  // on: the range is [0, 1), with 1 itself never drawn.
  struct Row {
    const char* name;
    float seed;
    int draw;
    float value;
  };
  // 16777216 is 2 to the power 24, so the highest value is the largest float below 1.
  for (const Row& row : {Row{"lowest", 8034.75f, 167, 0.0f},
                         Row{"highest", 254.75f, 542, 1.0f - 1.0f / 16777216.0f}}) {
    SCOPED_TRACE(row.name);
    ui::StdRandom random;
    random.seed(row.seed);
    float value = -1;
    for (int i = 0; i < row.draw; ++i) value = random.next();
    EXPECT_EQ(value, row.value);
    EXPECT_LT(value, 1.0f);
  }
}
