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
};

struct ClassFigures {
  std::string name;
  int answers = 0;
  int failedAnswers = 0;
  long rows = 0;
  long isolationRows = 0;
  std::map<std::string, int> byKind;
  std::vector<std::string> failures;  // the first few failing answers, in full
};

struct ClassRun {
  ClassFigures figures;
  std::vector<Polynomial> equations;
  std::vector<std::unique_ptr<BatchReference>> references;
  std::vector<bool> kept;  // every answer of the equation kept its promises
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
bool WriteBatchSet(const std::string& path, const std::vector<ClassRun>& runs,
                   std::uint64_t seed, int count);

}  // namespace bench
}  // namespace tornal

#endif  // TORNAL_CHECKS_BATCH_CHECK_RUN_H_
