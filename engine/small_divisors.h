// The divisors of every integer up to kLargestTabledNumber, made once at compile time, and
// divisibility marks made from them. The exact methods' loops ask about the divisors of a
// few small integers per equation again and again; the table spares them the divisions.
#ifndef TORNAL_ENGINE_SMALL_DIVISORS_H_
#define TORNAL_ENGINE_SMALL_DIVISORS_H_

#include <cstdint>

namespace tornal {

constexpr std::int32_t kLargestTabledNumber = 1024;

namespace small_divisors_detail {

constexpr int CountAllDivisors() {
  int total = 0;
  for (int d = 1; d <= kLargestTabledNumber; ++d) total += kLargestTabledNumber / d;
  return total;
}

constexpr int kTabledDivisors = CountAllDivisors();

struct DivisorTable {
  // The divisors of n, increasing, are divisor[start[n]] .. divisor[start[n + 1] - 1].
  std::uint16_t start[kLargestTabledNumber + 2];
  std::uint16_t divisor[kTabledDivisors];
  // Bit d of below64[n]: d < 64 divides n.
  std::uint64_t below64[kLargestTabledNumber + 1];
};

// A sieve: d is appended to each of its multiples in turn, so every list increases.
constexpr DivisorTable MakeDivisorTable() {
  DivisorTable table{};
  std::uint16_t filled[kLargestTabledNumber + 1] = {};
  for (int d = 1; d <= kLargestTabledNumber; ++d) {
    for (int m = d; m <= kLargestTabledNumber; m += d) ++filled[m];
  }
  int next = 0;
  for (int n = 0; n <= kLargestTabledNumber; ++n) {
    table.start[n] = static_cast<std::uint16_t>(next);
    next += filled[n];
    filled[n] = 0;
  }
  table.start[kLargestTabledNumber + 1] = static_cast<std::uint16_t>(next);
  for (int d = 1; d <= kLargestTabledNumber; ++d) {
    for (int m = d; m <= kLargestTabledNumber; m += d) {
      table.divisor[table.start[m] + filled[m]++] = static_cast<std::uint16_t>(d);
      if (d < 64) table.below64[m] |= std::uint64_t{1} << d;
    }
  }
  return table;
}

inline constexpr DivisorTable kDivisorTable = MakeDivisorTable();

}  // namespace small_divisors_detail

// The divisors of n, increasing, n the last. Requires: 1 <= n <= kLargestTabledNumber.
struct TabledDivisors {
  const std::uint16_t* begin;
  const std::uint16_t* end;
};

inline TabledDivisors DivisorsOf(std::int32_t n) {
  using small_divisors_detail::kDivisorTable;
  return TabledDivisors{kDivisorTable.divisor + kDivisorTable.start[n],
                        kDivisorTable.divisor + kDivisorTable.start[n + 1]};
}

constexpr int kDivisorMarkWords = (kLargestTabledNumber + 1) / 64 + 1;

// Bit d of bits[] says whether d divides magnitude, for 1 <= d <= magnitude; bit magnitude + 1
// is clear, and stands for every d beyond.
struct DivisorMarks {
  std::int32_t magnitude;
  std::uint64_t bits[kDivisorMarkWords];
};

// Requires: 1 <= magnitude <= kLargestTabledNumber. Only the words up to magnitude + 1 are
// set: the first from the table at once, each other one from the few divisors of 64 and more,
// which increase, gathered in a register (a loop that only clears becomes a slow string store).
inline void MarkDivisors(std::int32_t magnitude, DivisorMarks& marks) {
  using small_divisors_detail::kDivisorTable;
  marks.magnitude = magnitude;
  marks.bits[0] = kDivisorTable.below64[magnitude];
  const int last = (magnitude + 1) / 64;
  if (last == 0) return;
  const TabledDivisors divisors = DivisorsOf(magnitude);
  const std::uint16_t* d = divisors.end;
  while (d[-1] >= 64) --d;
  int word = 1;
  std::uint64_t bits = 0;
  for (; d != divisors.end; ++d) {
    for (; word < *d / 64; ++word) {
      marks.bits[word] = bits;
      bits = 0;
    }
    bits |= std::uint64_t{1} << (*d % 64);
  }
  for (; word < last; ++word) {
    marks.bits[word] = bits;
    bits = 0;
  }
  marks.bits[last] = bits;
}

// Whether d divides the marked magnitude, without a branch. Requires: d >= 1.
inline bool Marked(const DivisorMarks& marks, std::int64_t d) {
  const auto bit = static_cast<std::uint64_t>(d <= marks.magnitude ? d : marks.magnitude + 1);
  return (marks.bits[bit / 64] >> (bit % 64) & 1) != 0;
}

// What divides an integer value: every d divides 0, the marks tell for a value within the
// table, and a division for any other.
struct IntegerDivisors {
  std::int64_t value;
  bool marked;
  DivisorMarks marks;  // only when marked
};

inline void KnowDivisors(std::int64_t value, IntegerDivisors& divisors) {
  divisors.value = value;
  const std::int64_t magnitude = value < 0 ? -value : value;
  divisors.marked = magnitude != 0 && magnitude <= kLargestTabledNumber;
  if (divisors.marked) MarkDivisors(static_cast<std::int32_t>(magnitude), divisors.marks);
}

// Requires: d >= 1.
inline bool Divides(const IntegerDivisors& divisors, std::int64_t d) {
  if (divisors.marked) return Marked(divisors.marks, d);
  return divisors.value % d == 0;
}

}  // namespace tornal

#endif  // TORNAL_ENGINE_SMALL_DIVISORS_H_
