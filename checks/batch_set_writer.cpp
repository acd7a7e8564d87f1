// The suite's set: equations of the hardest classes that kept every promise, with their roots,
// each a decimal of some 64 digits and an upper bound on its distance from the root. The suite
// checks a row of radius 0 by evaluating the equation there exactly, which is slow for exact
// roots of thousands of digits, so equations with such roots are left out, as are the ones of
// many roots in long decimals.
#include <arb.h>
#include <flint/fmpz.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "checks/batch_check_run.h"
#include "checks/check_discs.h"

namespace tornal {
namespace bench {
namespace {

// The classes of the set, and equations of each: fewer of the two whose isolation is slowest,
// to keep the suite fast.
struct SetClass {
  const char* name;
  int equations;
};
constexpr SetClass kSetClasses[] = {
    {"wide", 12},  {"leading", 12},         {"near", 30},   {"multiple", 30},
    {"irrational", 30}, {"shift", 30}, {"complex-cluster", 24}, {"dyadic", 20},
    {"certify/repeated", 24}};
// The longest exact root a row of radius 0 may give in the set.
constexpr std::size_t kLongestExact = 120;
// Digits of a written root: its bound stays far below the narrowest radius of --digits=30.
constexpr long kRootDigits = 64;
// Longest line of roots kept: the set stays small.
constexpr std::size_t kLongestRoots = 3000;
constexpr long kPrec = 512;

// An upper bound on x >= 0 as a short decimal: the integer ceil(x / 10^s) and "e" s.
std::string DecimalAbove(const arb_t x) {
  arf_t u;
  arf_init(u);
  arb_get_ubound_arf(u, x, kPrec);
  std::string text = "0";
  if (!arf_is_zero(u)) {
    const long e2 = arf_abs_bound_lt_2exp_si(u);
    const long scale = static_cast<long>(std::floor((e2 - 1) * 0.30102999566398)) - 2;
    arb_t t;
    arb_t power;
    arb_init(t);
    arb_init(power);
    arb_set_arf(t, u);
    arb_ui_pow_ui(power, 10, static_cast<unsigned long>(std::labs(scale)), kPrec);
    if (scale >= 0) {
      arb_div(t, t, power, kPrec);
    } else {
      arb_mul(t, t, power, kPrec);
    }
    arf_t top;
    arf_init(top);
    arb_get_ubound_arf(top, t, kPrec);
    fmpz_t n;
    fmpz_init(n);
    arf_get_fmpz(n, top, ARF_RND_CEIL);
    char* digits = fmpz_get_str(nullptr, 10, n);
    text = std::string(digits) + "e" + std::to_string(scale);
    flint_free(digits);
    fmpz_clear(n);
    arf_clear(top);
    arb_clear(t);
    arb_clear(power);
  }
  arf_clear(u);
  return text;
}

// A part of a root as a decimal, exactly 0 where Arb gave it exactly 0.
std::string Part(const arb_t x) {
  if (arb_is_zero(x)) return "0";
  char* s = arb_get_str(x, kRootDigits, ARB_STR_NO_RADIUS);
  std::string text(s);
  flint_free(s);
  return text;
}

// The line of root j: "R re im bound multiplicity real|complex".
std::string RootLine(const ClassRun& run, int i, int j) {
  const BatchReference& ref = *run.references[i];
  const std::string re = Part(acb_realref(ref.Root(j)));
  const std::string im = Part(acb_imagref(ref.Root(j)));
  std::string bound;
  {
    acb_t written;
    arb_t distance;
    acb_init(written);
    arb_init(distance);
    arb_set_str(acb_realref(written), re.c_str(), kPrec);
    arb_set_str(acb_imagref(written), im.c_str(), kPrec);
    acb_sub(written, written, ref.Root(j), kPrec);
    acb_abs(distance, written, kPrec);
    bound = DecimalAbove(distance);
    acb_clear(written);
    arb_clear(distance);
  }
  return "R " + re + " " + im + " " + bound + " " + std::to_string(ref.Multiplicity(j)) +
         (ref.Real(j) ? " real" : " complex");
}

}  // namespace

bool WriteBatchSet(const std::string& path, const std::vector<ClassRun>& runs,
                   std::uint64_t seed, int count) {
  std::ofstream file(path);
  file << "# Equations with their roots as Arb gave them, written by checks/batch_check (seed "
       << seed << ", " << count << " per class), every answer of which kept its promises.\n"
       << "# D digits: the --digits the set is answered with\n"
       << "# E class degree coefficients (hexadecimal, highest power first)\n"
       << "# R re im bound multiplicity real|complex: one line per distinct root, bound an upper\n"
       << "#   bound on the distance from re + im·i (0: the root exactly)\n"
       << "D " << kSetDigits << "\n";
  for (const auto& [name, wanted] : kSetClasses) {
    const auto run = std::find_if(runs.begin(), runs.end(),
                                  [&](const ClassRun& r) { return r.figures.name == name; });
    if (run == runs.end()) continue;
    int written = 0;
    for (std::size_t i = 0; i < run->equations.size() && written < wanted; ++i) {
      bool shortExact = true;
      for (std::size_t j = 0; j < run->exactRe[i].size(); ++j) {
        shortExact = shortExact && run->exactRe[i][j].size() <= kLongestExact &&
                     run->exactIm[i][j].size() <= kLongestExact;
      }
      if (!run->kept[i] || !shortExact) continue;
      std::string roots;
      for (int j = 0; j < run->references[i]->Count(); ++j)
        roots += RootLine(*run, static_cast<int>(i), j) + "\n";
      if (roots.size() > kLongestRoots) continue;
      const Polynomial& P = run->equations[i];
      file << "E " << name << " " << int{P.degree} << " " << HexEquation(P) << "\n" << roots;
      ++written;
    }
  }
  return static_cast<bool>(file);
}

}  // namespace bench
}  // namespace tornal
