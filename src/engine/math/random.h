#pragma once

#include <cstdint>
#include <utility>

namespace tessory {

// A seeded random source that gives the same numbers on every platform.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  // From min up to but not including max; min when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // From 0 up to but not including 1.
  float Value();

  template <class List>
  auto&& Pick(List&& list) {
    return list[Range(0, static_cast<int>(list.size()))];
  }

  template <class List>
  void Shuffle(List& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) std::swap(list[i], list[Range(i, count)]);
  }

 private:
  uint64_t Next();

  uint64_t state_;
};

// The run's source for what decides the game.
Random& Rng();
// The run's source for what only shows, so that changing an effect never changes a seeded game.
Random& EffectRng();

}  // namespace tessory
