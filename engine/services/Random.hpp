#pragma once
// Random: the one source of game randomness. Seeded once (--seed) so headless runs repeat to the
// byte; unseeded it starts from the operating system's entropy. Each range says which ends it
// includes, so a caller picks the one its rule gives. Main thread only.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed) : m_engine(seed) {}

    // The game's source.
    static Random& Main();
    static void SetSeed(uint64_t seed);

    // min..max, both included (max < min gives min).
    [[nodiscard]] int RangeInclusive(int min, int max);
    // min..max-1, max excluded (max <= min gives min).
    [[nodiscard]] int RangeExclusive(int min, int max);
    // min..max, both ends included.
    [[nodiscard]] float Range(float min, float max);
    // 0..1, both ends included.
    [[nodiscard]] float Value();
    // Raw 64 bits.
    [[nodiscard]] uint64_t Next() { return m_engine(); }

private:
    std::mt19937_64 m_engine;
};

}  // namespace engine
