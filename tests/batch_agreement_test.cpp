// tornal --batch beside the dialogue on every equation of the regression corpus that the
// cascade solves: the batch lists every root once; the values the dialogue's exact methods
// found come with their tags (or Polsh where the polish moved them); every complex pair is
// together, exact conjugates with one radius; and each test letter is the dialogue's test
// applied to the value the batch writes, read back from its text, which is the certified
// value bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "answer/answer.h"
#include "answer/verification_letter.h"
#include "batch/batch.h"
#include "tests/regression/corpus_line.h"

namespace tornal {
namespace {

struct ReadRoot {
  long double re;
  long double im;
  std::string radius;
  char test;
  std::string method;
};

struct ReadRecord {
  std::string outcome;
  std::vector<ReadRoot> roots;
};

// The text after key in object from at on, up to the next delimiter.
std::string ValueAfter(const std::string& object, const std::string& key, std::size_t& at) {
  at = object.find(key, at);
  if (at == std::string::npos) return {};
  at += key.size();
  const std::size_t end = object.find_first_of(",}\"", at);
  return object.substr(at, end - at);
}

// A record as the batch writes it, its numbers read back by strtold.
ReadRecord ReadJsonRecord(const std::string& object) {
  ReadRecord record;
  std::size_t at = 0;
  record.outcome = ValueAfter(object, "\"outcome\":\"", at);
  for (;;) {
    ReadRoot root;
    const std::string re = ValueAfter(object, "{\"re\":", at);
    if (at == std::string::npos) break;
    root.re = std::strtold(re.c_str(), nullptr);
    root.im = std::strtold(ValueAfter(object, "\"im\":", at).c_str(), nullptr);
    root.radius = ValueAfter(object, "\"radius\":", at);
    root.test = ValueAfter(object, "\"test\":\"", at)[0];
    root.method = ValueAfter(object, "\"method\":\"", at);
    record.roots.push_back(root);
  }
  return record;
}

bool IsExactMethod(RootMethod method) {
  return method == RootMethod::kInteger || method == RootMethod::kRational ||
         method == RootMethod::kGauss;
}

// The equation in decreasing powers, every coefficient in hexadecimal: its exact bits.
std::string CoefficientLine(const Polynomial& equation) {
  std::string line;
  for (int i = equation.degree; i >= 0; --i) {
    char number[64];
    std::snprintf(number, sizeof number, "%La", equation.coef[i]);
    (line += number) += i > 0 ? " " : "";
  }
  return line;
}

TEST(BatchAgreementTest, SolvedCorpusEquationsWithTheDialoguesExactRoots) {
  std::ifstream corpus(TORNAL_REGRESSION_CORPUS);
  ASSERT_TRUE(corpus) << "cannot read " << TORNAL_REGRESSION_CORPUS;
  std::vector<Polynomial> equations;
  std::string input;
  for (std::string line; std::getline(corpus, line);) {
    regression::CorpusEquation entry;
    ASSERT_TRUE(ReadEquationText(line.substr(0, line.find(regression::kResultMark)), entry));
    equations.push_back(entry.equation);
    input += CoefficientLine(entry.equation) + "\n";
  }
  ASSERT_FALSE(equations.empty());
  for (Effort effort : {Effort::kLow, Effort::kHigh}) {
    const std::string level = effort == Effort::kLow ? "0" : "1";
    SCOPED_TRACE("effort " + level);
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = RunBatch({"--batch", "--format=json", "--effort=" + level}, {in, out, err});
    EXPECT_EQ(status, 0) << err.str();
    std::istringstream records(out.str());
    int solved = 0;
    for (std::size_t i = 0; i < equations.size(); ++i) {
      std::string object;
      ASSERT_TRUE(std::getline(records, object)) << "no record for line " << i + 1;
      const Answer dialogue = AnswerEquation(equations[i], effort);
      if (dialogue.outcome != Outcome::kSolved) continue;
      ++solved;
      SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + CoefficientLine(equations[i]));
      const ReadRecord batch = ReadJsonRecord(object);
      EXPECT_EQ(batch.outcome, "solved");
      // Where 64 bits fall short of a record's promises, the exact isolation answers instead,
      // every root of it; its own tests hold it to them.
      if (!batch.roots.empty() && batch.roots[0].method == "Isoln") {
        for (const ReadRoot& root : batch.roots) EXPECT_EQ(root.method, "Isoln") << object;
        continue;
      }
      ASSERT_EQ(batch.roots.size(), static_cast<std::size_t>(dialogue.count)) << object;
      const Polynomial reversed = ReversedEquation(dialogue.solved);
      const CertifiedAnswer certified = CertifyEquation(equations[i], effort);
      bool seen[kMaxDegree] = {};
      int exactInDialogue = 0;
      for (int k = 0; k < dialogue.count; ++k) {
        exactInDialogue += IsExactMethod(dialogue.roots[k].method);
      }
      int exactInBatch = 0;
      for (int k = 0; k < dialogue.count; ++k) {
        // The digits give back the certified value itself.
        EXPECT_TRUE(batch.roots[k].re == certified.roots[k].re &&
                    batch.roots[k].im == certified.roots[k].im &&
                    std::signbit(batch.roots[k].re) == std::signbit(certified.roots[k].re))
            << "root " << k + 1 << ": " << object;
        // Every root once.
        const int from = certified.roots[k].from;
        ASSERT_TRUE(from >= 0 && from < dialogue.count && !seen[from]) << "root " << k + 1;
        seen[from] = true;
        // An exact method's tag stands only on a value the dialogue has with that tag.
        const RootMethod method = certified.roots[k].method;
        exactInBatch += IsExactMethod(method) || method == RootMethod::kPolished;
        if (IsExactMethod(method)) {
          bool found = false;
          for (int j = 0; j < dialogue.count && !found; ++j) {
            const AnsweredRoot& same = dialogue.roots[j];
            found = same.method == method && same.re == batch.roots[k].re &&
                    same.im == batch.roots[k].im;
          }
          EXPECT_TRUE(found) << "root " << k + 1 << ": " << object;
        }
        EXPECT_EQ(batch.roots[k].method, MethodTag(method)) << "root " << k + 1;
        // A complex pair in consecutive slots, the positive imaginary part first.
        if (batch.roots[k].im > 0) {
          ASSERT_LT(k + 1, dialogue.count) << object;
          EXPECT_TRUE(batch.roots[k + 1].re == batch.roots[k].re &&
                      batch.roots[k + 1].im == -batch.roots[k].im &&
                      batch.roots[k + 1].radius == batch.roots[k].radius)
              << "root " << k + 2 << ": " << object;
        } else if (batch.roots[k].im < 0) {
          EXPECT_TRUE(k > 0 && batch.roots[k - 1].im > 0) << "root " << k + 1 << ": " << object;
        }
        EXPECT_EQ(batch.roots[k].test, VerificationLetter(dialogue.solved, reversed,
                                                          batch.roots[k].re, batch.roots[k].im))
            << "root " << k + 1 << ": " << object;
      }
      EXPECT_EQ(exactInBatch, exactInDialogue) << object;
    }
    EXPECT_GT(solved, 0);
  }
}

}  // namespace
}  // namespace tornal
