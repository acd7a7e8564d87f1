#include "batch/batch_record.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

namespace tornal {
namespace {

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

// Values with exact short decimals, so that no rounding of theirs widens the radius.
CertifiedAnswer TwoRoots() {
  CertifiedAnswer answer{};
  answer.outcome = Outcome::kFallback;
  answer.solved.degree = 2;
  answer.count = 2;
  answer.roots[0] = {1.5L, 0.25L, 0.5L, 2, Method::kSimultaneous, 'R'};
  answer.roots[1] = {-3, -0.0L, kInfinity, 1, Method::kSimultaneous, 'E'};
  return answer;
}

CertifiedAnswer NoRoots(Outcome outcome) {
  CertifiedAnswer answer{};
  answer.outcome = outcome;
  return answer;
}

TEST(BatchRecordTest, WritesEachFormat) {
  const std::string file = "a\tb\\\n\"c\xff";
  const std::string input = "x^2\t= 1\xff";
  struct Case {
    const char* name;
    BatchFormat format;
    JsonNumbers numbers;
    RecordPlace place;
    CertifiedAnswer answer;
    std::string text;
  };
  const Case cases[] = {
      {"TSV roots, an infinite radius",
       BatchFormat::kTsv,
       JsonNumbers::kNumber,
       {nullptr, 7},
       TwoRoots(),
       "7\t2\tfallback\t1\t1.5\t0.25\t0.5\t2\tR\tSimul\t\n"
       "7\t2\tfallback\t2\t-3\t-0\tinf\t1\tE\tSimul\t\n"},
      {"TSV with the file escaped",
       BatchFormat::kTsv,
       JsonNumbers::kNumber,
       {&file, 7},
       NoRoots(Outcome::kNonzeroConstant),
       "a\\tb\\\\\\n\"c\xff\t7\t0\tconstant\t\t\t\t\t\t\t\t\n"},
      {"TSV with the line echoed",
       BatchFormat::kTsv,
       JsonNumbers::kNumber,
       {nullptr, 7, &input},
       NoRoots(Outcome::kZeroPolynomial),
       "7\tx^2\\t= 1\xff\t0\tzero\t\t\t\t\t\t\t\t\n"},
      {"JSON roots, an infinite radius",
       BatchFormat::kJson,
       JsonNumbers::kNumber,
       {nullptr, 7},
       TwoRoots(),
       "{\"line\":7,\"degree\":2,\"outcome\":\"fallback\",\"roots\":["
       "{\"re\":1.5,\"im\":0.25,\"radius\":0.5,\"multiplicity\":2,\"test\":\"R\","
       "\"method\":\"Simul\"},"
       "{\"re\":-3,\"im\":-0,\"radius\":null,\"multiplicity\":1,\"test\":\"E\","
       "\"method\":\"Simul\"}]}\n"},
      {"JSON values as strings",
       BatchFormat::kJson,
       JsonNumbers::kString,
       {nullptr, 7},
       TwoRoots(),
       "{\"line\":7,\"degree\":2,\"outcome\":\"fallback\",\"roots\":["
       "{\"re\":\"1.5\",\"im\":\"0.25\",\"radius\":\"0.5\",\"multiplicity\":2,"
       "\"test\":\"R\",\"method\":\"Simul\"},"
       "{\"re\":\"-3\",\"im\":\"-0\",\"radius\":null,\"multiplicity\":1,\"test\":\"E\","
       "\"method\":\"Simul\"}]}\n"},
      {"JSON with the file escaped",
       BatchFormat::kJson,
       JsonNumbers::kNumber,
       {&file, 7},
       NoRoots(Outcome::kZeroPolynomial),
       "{\"file\":\"a\\tb\\\\\\n\\\"c\xEF\xBF\xBD\",\"line\":7,\"degree\":0,"
       "\"outcome\":\"zero\",\"roots\":[]}\n"},
      {"JSON with the line echoed",
       BatchFormat::kJson,
       JsonNumbers::kNumber,
       {nullptr, 7, &input},
       NoRoots(Outcome::kNonzeroConstant),
       "{\"line\":7,\"input\":\"x^2\\t= 1\xEF\xBF\xBD\",\"degree\":0,"
       "\"outcome\":\"constant\",\"roots\":[]}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text;
    MakeRecordWriter(c.format, c.numbers)->AppendAnswer(text, c.place, c.answer);
    EXPECT_EQ(text, c.text);
  }
}

TEST(BatchRecordTest, WritesErrorsAndHeaders) {
  const std::string file = "f";
  const std::string input = "1 2 x";
  std::string tsv, json;
  const std::unique_ptr<RecordWriter> tsvWriter =
      MakeRecordWriter(BatchFormat::kTsv, JsonNumbers::kNumber);
  const std::unique_ptr<RecordWriter> jsonWriter =
      MakeRecordWriter(BatchFormat::kJson, JsonNumbers::kString);
  tsvWriter->AppendHeader(tsv, {true, false});
  tsvWriter->AppendError(tsv, {&file, 3}, "column 1: bad");
  tsvWriter->AppendHeader(tsv, {false, true});
  tsvWriter->AppendError(tsv, {nullptr, 4, &input}, "column 5: bad \"x\"");
  jsonWriter->AppendHeader(json, {true, true});
  jsonWriter->AppendError(json, {nullptr, 3}, "column 2: bad number \"1\x01\"");
  EXPECT_EQ(tsv,
            "file\tline\tdegree\toutcome\troot\tre\tim\tradius\tmultiplicity\ttest\tmethod"
            "\tmessage\n"
            "f\t3\t\terror\t\t\t\t\t\t\t\tcolumn 1: bad\n"
            "line\tinput\tdegree\toutcome\troot\tre\tim\tradius\tmultiplicity\ttest\tmethod"
            "\tmessage\n"
            "4\t1 2 x\t\terror\t\t\t\t\t\t\t\tcolumn 5: bad \"x\"\n");
  EXPECT_EQ(
      json,
      "{\"line\":3,\"outcome\":\"error\",\"message\":\"column 2: bad number \\\"1\\u0001\\\"\"}\n");
}

// The disc is around the value written: the rounding of the written parts widens it.
TEST(BatchRecordTest, RadiusHoldsTheRoundingOfTheDigits) {
  CertifiedAnswer answer = NoRoots(Outcome::kSolved);
  answer.solved.degree = 1;
  answer.count = 1;
  answer.roots[0] = {1.0L / 3, 0, 0, 1, Method::kFirstDegree, 'R'};
  std::string text;
  MakeRecordWriter(BatchFormat::kJson, JsonNumbers::kNumber)
      ->AppendAnswer(text, {nullptr, 1}, answer);
  const std::size_t at = text.find("\"radius\":");
  ASSERT_NE(at, std::string::npos);
  const long double radius = std::strtold(text.c_str() + at + 9, nullptr);
  EXPECT_GT(radius, 0);
  EXPECT_LE(radius, 1e-20L);
}

}  // namespace
}  // namespace tornal
