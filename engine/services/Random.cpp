/*
 * Draws numbers from a seeded engine, so the same seed and the same calls give the same results.
 * SetSeed replaces the shared generator, so references from an earlier Main must not be kept.
 */
#include "engine/services/Random.hpp"

#include <algorithm>
#include <memory>

namespace engine {
namespace {
std::unique_ptr<Random> g_main;

uint64_t EntropySeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}
}  // namespace

Random& Random::Main() {
    if (!g_main) g_main = std::make_unique<Random>(EntropySeed());
    return *g_main;
}

void Random::SetSeed(uint64_t seed) { g_main = std::make_unique<Random>(seed); }

int Random::RangeInclusive(int min, int max) {
    if (max <= min) return min;
    // Our own mapping rather than std::uniform_int_distribution, whose output differs between
    // standard libraries: rejection keeps it unbiased.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
    // For 1 to 6 the span is 6 and the top 4 values are turned away, leaving a multiple of 6, so
    // each remainder is equally likely; remainder 4 gives 5.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t bits = m_engine();
    while (bits >= limit) bits = m_engine();
    return static_cast<int>(min + static_cast<int64_t>(bits % span));
}

int Random::RangeExclusive(int min, int max) { return max <= min ? min : RangeInclusive(min, max - 1); }

float Random::Value() {
    // 24 random bits over 2^24 steps: 0 and 1 both reachable.
    constexpr uint64_t kSteps = 1u << 24;
    return static_cast<float>(static_cast<double>(m_engine() % (kSteps + 1)) / kSteps);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // Rounding could land just above max, so std::min caps it; max itself can come out.
    return std::min(max, min + (max - min) * Value());
}

}  // namespace engine
