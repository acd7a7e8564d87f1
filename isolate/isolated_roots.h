// Every root of a polynomial with exact rational coefficients, isolated in a proven disc as
// narrow as asked, with its exact multiplicity, written as decimal text of any magnitude.
//
// What an isolation guarantees when `complete`:
//  - roots holds each distinct root once (kRealOnly: each real root), with its multiplicity;
//    the multiplicities of all the roots add up to the degree (kRealOnly: to the number of real
//    roots counted with multiplicity).
//  - each root lies in the closed disc of centre re + im·i and radius `radius`, the three
//    exactly the decimal numbers written, and no other root lies in that disc; the discs of
//    distinct roots are disjoint.
//  - radius <= 10^-digits · |root| (digits 0: radius <= 2^-64 · |root|); radius "0" where the
//    root is exactly re + im·i.
//  - a real root has real set and im exactly "0"; every other root comes beside its conjugate,
//    the one with positive imaginary part first, the two written as mirror images.
//  - the order is fixed: the real roots ascending, then the pairs by real part, then by
//    imaginary part.
// When not `complete` (the precision ceiling was reached first), roots is empty.
// The text is "0", fixed point when the leading digit's power of ten is from -4 to 20
// ("0.1", "-1.41421356237", "1000000"), otherwise one digit, the point and an exponent with no
// '+' ("1e5000", "-3.4e-9000"). Nothing here prints, exits or throws.
#ifndef TORNAL_ISOLATE_ISOLATED_ROOTS_H_
#define TORNAL_ISOLATE_ISOLATED_ROOTS_H_

#include <cstdint>
#include <string>
#include <vector>

namespace tornal {

// The largest number of decimal digits an isolation can be asked for.
constexpr int kMostIsolationDigits = 10000;

enum class RootSet : std::uint8_t { kAll, kRealOnly };

struct IsolatedRoot {
  std::string re;
  std::string im;
  std::string radius;
  int multiplicity;
  bool real;
};

struct IsolatedRoots {
  bool complete;
  std::vector<IsolatedRoot> roots;
};

// The isolation as the program's module offers it, so that the program starts without its
// libraries: the module file, built in isolate/ and installed beside the program's other
// modules, and its entry, which takes the coefficients as exact rationals in decimal text,
// "p/q" ("-3", "1/10"), lowest power first.
constexpr char kIsolateModuleRoom[] = "isolate";
constexpr char kIsolateModuleFile[] = "libtornal_isolate_module.so";
constexpr char kIsolateEntry[] = "TornalIsolateRoots";

struct IsolationRequest {
  std::vector<std::string> coefficients;
  int digits;
  RootSet which;
};

using IsolateEntry = void (*)(const IsolationRequest* request, IsolatedRoots* answer);

}  // namespace tornal

#endif  // TORNAL_ISOLATE_ISOLATED_ROOTS_H_
