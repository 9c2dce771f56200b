#pragma once

#include <cstdint>
#include <span>

namespace engine {

/// A seeded generator (xoshiro128**). The engine owns one, seeded by the host, so a run repeats for a seed.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);

    std::uint32_t Next();
    /// Uniform in [0, 1).
    float Value();
    /// Uniform in [min, max]; a reversed range is swapped.
    float Range(float min, float max);
    /// Uniform integer in [min, max) (max exclusive); returns min when the range is empty.
    int Range(int min, int max);
    bool Chance(float probability) { return Value() < probability; }

    template <class T>
    T& Pick(std::span<T> items) {
        return items[static_cast<size_t>(Range(0, static_cast<int>(items.size())))];
    }
    template <class T>
    void Shuffle(std::span<T> items) {
        for (size_t i = items.size(); i > 1; --i) {
            size_t j = static_cast<size_t>(Range(0, static_cast<int>(i)));
            std::swap(items[i - 1], items[j]);
        }
    }

private:
    std::uint32_t s[4];
};

}  // namespace engine
