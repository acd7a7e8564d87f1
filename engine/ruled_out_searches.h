// Which exact searches would find nothing in the remainder, told without running them: the
// modular root sieve rules a kind of root out, and bounds on the searches' arithmetic show
// that none of their tests could pass a value that is not a root. A search ruled out for the
// remainder would leave it, and everything the searches after it see, as it is.
#ifndef TORNAL_ENGINE_RULED_OUT_SEARCHES_H_
#define TORNAL_ENGINE_RULED_OUT_SEARCHES_H_

#include <cstdint>

#include "engine/working_solve.h"

namespace tornal {

class RuledOutSearches {
 public:
  explicit RuledOutSearches(std::int32_t integerScanLimit) : integerScanLimit_(integerScanLimit) {}

  // Whether the integer scan and the rational search would append nothing.
  bool Rational(const WorkingSolve& work) { return VerdictFor(work).rational; }
  // Whether the Gauss search would append nothing.
  bool Gauss(const WorkingSolve& work) { return VerdictFor(work).gauss; }

 private:
  struct Verdict {
    bool rational;
    bool gauss;
  };
  // Worked out again only after a root changed the remainder: until then it stays as it was
  // when the verdict was made, or was not made of exact integers and so has no verdict.
  const Verdict& VerdictFor(const WorkingSolve& work);

  std::int32_t integerScanLimit_;
  int madeAtCount_ = -1;  // RT.count when the verdict was made; -1 before
  Verdict verdict_{false, false};
};

}  // namespace tornal

#endif  // TORNAL_ENGINE_RULED_OUT_SEARCHES_H_
