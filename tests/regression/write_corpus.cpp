// Writes the regression corpus to the standard output: the benchmark sets, and random-mode
// equations of every degree from 5 to 30, each solved at both efforts by the engine as it is.
// Run it only to rebuild the corpus after a change of results that was meant.
#include <cstdint>
#include <iostream>
#include <vector>

#include "equation_sets/equation_sets.h"
#include "tests/regression/corpus_line.h"

namespace tornal {
namespace regression {
namespace {

constexpr int kRandomPerDegree = 50;
// The benchmark's own seeds: each random set here starts the benchmark's set of its degree.
constexpr std::uint64_t kRandomSeedBase = 0x5EED0000;

std::vector<bench::EquationSet> AllSets() {
  std::vector<bench::EquationSet> sets;
  for (int degree = 5; degree <= kMaxDegree; ++degree) {
    sets.push_back(bench::RandomSet(degree, kRandomPerDegree, kRandomSeedBase + degree));
  }
  for (const std::vector<bench::EquationSet>& group :
       {bench::ConstructedSets(), bench::DecimalSets(), bench::WorstCaseSets()}) {
    sets.insert(sets.end(), group.begin(), group.end());
  }
  return sets;
}

int Main() {
  for (const bench::EquationSet& set : AllSets()) {
    for (const Polynomial& P : set.equations) {
      std::cout << EquationText(CorpusEquation{set.name, P}) << kResultMark << ResultsText(P)
                << '\n';
    }
  }
  return std::cout.good() ? 0 : 1;
}

}  // namespace
}  // namespace regression
}  // namespace tornal

int main() { return tornal::regression::Main(); }
