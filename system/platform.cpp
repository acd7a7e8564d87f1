#include "system/platform.h"

#include <time.h>

#include <chrono>
#include <thread>

namespace tornal {

TimeOfDay SystemPlatform::Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  TimeOfDay t;
  t.hours = static_cast<std::uint16_t>(local.tm_hour);
  t.minutes = static_cast<std::uint16_t>(local.tm_min);
  // A leap second shows as 60; the times line keeps two columns either way.
  t.seconds = static_cast<std::uint16_t>(local.tm_sec);
  t.hundredths = static_cast<std::uint16_t>(now.tv_nsec / 10000000);
  return t;
}

void SystemPlatform::Pause(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// The device and the nanosecond clock together: two equations drawn within the same
// hundredth of a second still get different coefficients.
void SystemPlatform::SeedRandom() {
  std::random_device device;
  const auto ticks = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  std::seed_seq seed{device(), device(), static_cast<std::uint32_t>(ticks),
                     static_cast<std::uint32_t>(ticks >> 32)};
  generator_.seed(seed);
}

int SystemPlatform::Random(int n) {
  std::uniform_int_distribution<int> draw(0, n - 1);
  return draw(generator_);
}

}  // namespace tornal
