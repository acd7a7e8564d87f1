// A platform for in-process tests of the front end: a clock that advances by one hundredth
// per reading, recorded pauses, and random numbers from a script.
#ifndef TORNAL_TESTS_FAKE_PLATFORM_H_
#define TORNAL_TESTS_FAKE_PLATFORM_H_

#include <cstddef>
#include <vector>

#include "system/platform.h"

namespace tornal {

class FakePlatform : public Platform {
 public:
  TimeOfDay Now() override {
    const int t = clock++;
    return {static_cast<std::uint16_t>(9), static_cast<std::uint16_t>(5),
            static_cast<std::uint16_t>(3 + t / 100), static_cast<std::uint16_t>(t % 100)};
  }
  void Pause(int milliseconds) override { pauses.push_back(milliseconds); }
  void SeedRandom() override { ++seeds; }
  // Plays the script in a loop (0 when it is empty); each answer is reduced below n.
  int Random(int n) override {
    ranges.push_back(n);
    if (script.empty()) return 0;
    return script[draws++ % script.size()] % n;
  }

  int clock = 7;  // the first reading is 9:05:03.07
  std::vector<int> pauses;
  int seeds = 0;
  std::vector<int> script;
  std::size_t draws = 0;
  std::vector<int> ranges;  // the n of every Random(n)
};

}  // namespace tornal

#endif  // TORNAL_TESTS_FAKE_PLATFORM_H_
