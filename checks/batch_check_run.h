// The runs of batch_check: the references of every equation, the program as a child on chunks
// of equations in every mode, the records checked, the figures per class; and the writer of the
// suite's set.
#ifndef TORNAL_CHECKS_BATCH_CHECK_RUN_H_
#define TORNAL_CHECKS_BATCH_CHECK_RUN_H_

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "checks/batch_promises.h"
#include "equation_sets/equation_sets.h"

namespace tornal {
namespace bench {

struct RunSettings {
  std::string program;
  int jobs = 4;
  int chunk = 50;
  double referenceSeconds = 60;  // per equation; past it the equation is skipped
};

// The broken promises an answer is counted under, once each however many rows break it.
enum class Breach {
  kOutside,       // a disc that holds no root, a radius 0 off the root
  kSeveral,       // a disc holding several roots, a root in two discs or in none
  kOverlap,       // discs of distinct roots that meet as written
  kMultiplicity,  // not the exact squarefree factorisation's
  kDigits,        // a radius above 10^-N of the root's modulus under --digits=N
  kRealSet,       // under --real, a root that is not real, or a real root missing
  kUndecided,     // the check could not decide with the reference's accuracy
  kRecord,        // a record unreadable, missing, of the wrong line, degree or row count
};
constexpr int kBreaches = static_cast<int>(Breach::kRecord) + 1;

struct ClassFigures {
  std::string name;
  int equations = 0;
  int skipped = 0;  // the reference did not finish within its time
  int answers = 0;
  int incompleteAnswers = 0;  // an error, or a row without a radius
  int brokenAnswers = 0;      // some promise broken
  int finerAnswers = 0;       // checked again against a finer reference
  int byBreach[kBreaches] = {};
  long rows = 0;
  long isolationRows = 0;
  double referenceSeconds = 0;  // summed over the threads
  double programSeconds = 0;    // the children and their checks, summed over the threads
  std::map<std::string, int> byKind;
  std::vector<std::string> failures;  // the first few broken or incomplete answers, in full
};

struct ClassRun {
  ClassFigures figures;
  std::vector<Polynomial> equations;
  std::vector<int> checked;  // the equations whose reference is complete
  std::vector<std::unique_ptr<BatchReference>> references;
  std::vector<bool> kept;  // every answer of the equation was checked and kept its promises
  // Per equation and reference root, the value a row of radius 0 gave it exactly, if any.
  std::vector<std::vector<std::string>> exactRe;
  std::vector<std::vector<std::string>> exactIm;
};

std::vector<ClassRun> CheckClasses(const std::vector<EquationSet>& sets,
                                   const RunSettings& settings);

// The digits the suite's set is checked with.
constexpr int kSetDigits = 30;

// Writes the equations of the hardest classes that kept every promise, with their reference
// roots; false where the file cannot be written.
bool WriteBatchSet(const std::string& path, const std::vector<ClassRun>& runs, std::uint64_t seed,
                   int count);

}  // namespace bench
}  // namespace tornal

#endif  // TORNAL_CHECKS_BATCH_CHECK_RUN_H_
