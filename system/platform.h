// The services the dialogue needs beyond its streams: the time of day, the pause and the random
// generator, with the real ones behind them.
#ifndef TORNAL_SYSTEM_PLATFORM_H_
#define TORNAL_SYSTEM_PLATFORM_H_

#include <cstdint>
#include <random>

namespace tornal {

struct TimeOfDay {
  std::uint16_t hours;       // 0..23
  std::uint16_t minutes;     // 0..59
  std::uint16_t seconds;     // 0..59
  std::uint16_t hundredths;  // 0..99
};

// Tests and fuzzers supply their own.
class Platform {
 public:
  virtual ~Platform() = default;
  virtual TimeOfDay Now() = 0;
  virtual void Pause(int milliseconds) = 0;
  // Called before every random equation.
  virtual void SeedRandom() = 0;
  // Uniform in 0..n-1. Requires: n >= 1.
  virtual int Random(int n) = 0;
};

// The real clock, sleep and generator.
class SystemPlatform final : public Platform {
 public:
  TimeOfDay Now() override;
  void Pause(int milliseconds) override;
  void SeedRandom() override;
  int Random(int n) override;

 private:
  std::mt19937_64 generator_;
};

}  // namespace tornal

#endif  // TORNAL_SYSTEM_PLATFORM_H_
