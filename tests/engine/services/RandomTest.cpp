/*
 * Checks that a seed fixes the sequence of random numbers and that each kind of range gives the
 * values its name promises. The first test reseeds the shared generator, while the second uses a
 * generator of its own.
 */
#include "engine/services/Random.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {
using engine::Random;

TEST(Random, SameSeedGivesTheSameSequence) {
    Random::SetSeed(1234);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(Random::Main().RangeInclusive(0, 1000));
    Random::SetSeed(1234);
    std::vector<int> second;
    for (int i = 0; i < 50; ++i) second.push_back(Random::Main().RangeInclusive(0, 1000));

    EXPECT_EQ(first, second);
}

TEST(Random, RangesReachExactlyTheEndsTheyInclude) {
    Random random(7);
    std::set<int> inclusive;
    std::set<int> exclusive;
    // Both start at the opposite end, so the first draw replaces them: 2.4 gives an offset of
    // about 0.4 for lowest and highest alike.
    float lowest = 1;
    float highest = 0;

    // With four possible values, 4000 draws make a missed one practically impossible.
    for (int i = 0; i < 4000; ++i) {
        inclusive.insert(random.RangeInclusive(0, 3));
        exclusive.insert(random.RangeExclusive(0, 3));
        const float value = random.Range(2.0f, 3.0f);
        lowest = std::min(lowest, value - 2.0f);
        highest = std::max(highest, value - 2.0f);
    }

    EXPECT_EQ(inclusive, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(exclusive, (std::set<int>{0, 1, 2}));
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LE(highest, 1.0f);
    EXPECT_EQ(random.RangeInclusive(5, 5), 5);
    EXPECT_EQ(random.RangeExclusive(5, 5), 5) << "an empty range gives its lower end";
    (void)random.RangeInclusive(INT32_MIN, INT32_MAX);  // the widest span: the sanitizers watch its arithmetic
}

}  // namespace
