#include "console/batch_record.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "console/batch_json_record.h"

namespace tornal {
namespace {

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

// Values with exact short decimals, so that no rounding of theirs widens the radius.
CertifiedAnswer TwoRoots() {
  CertifiedAnswer answer{};
  answer.outcome = Outcome::kFallback;
  answer.solved.degree = 2;
  answer.count = 2;
  answer.roots[0] = {1.5L, 0.25L, 0.5L, 2, RootMethod::kSimultaneous, 'R'};
  answer.roots[1] = {-3, -0.0L, kInfinity, 1, RootMethod::kSimultaneous, 'E'};
  return answer;
}

CertifiedAnswer NoRoots(Outcome outcome) {
  CertifiedAnswer answer{};
  answer.outcome = outcome;
  return answer;
}

TEST(BatchRecordTest, WritesEachFormat) {
  const std::string file = "a\tb\\\n\"c\xff";
  struct Case {
    const char* name;
    BatchFormat format;
    bool withFile;
    CertifiedAnswer answer;
    std::string text;
  };
  const Case cases[] = {
      {"TSV roots, an infinite radius", BatchFormat::kTsv, false, TwoRoots(),
       "7\t2\tfallback\t1\t1.5\t0.25\t0.5\t2\tR\tSimul\n"
       "7\t2\tfallback\t2\t-3\t-0\tinf\t1\tE\tSimul\n"},
      {"TSV with the file escaped", BatchFormat::kTsv, true, NoRoots(Outcome::kNonzeroConstant),
       "a\\tb\\\\\\n\"c\xff\t7\t0\tconstant\t\t\t\t\t\t\t\n"},
      {"JSON roots, an infinite radius", BatchFormat::kJson, false, TwoRoots(),
       "{\"line\":7,\"degree\":2,\"outcome\":\"fallback\",\"roots\":["
       "{\"re\":1.5,\"im\":0.25,\"radius\":0.5,\"multiplicity\":2,\"test\":\"R\","
       "\"method\":\"Simul\"},"
       "{\"re\":-3,\"im\":-0,\"radius\":null,\"multiplicity\":1,\"test\":\"E\","
       "\"method\":\"Simul\"}]}\n"},
      {"JSON with the file escaped", BatchFormat::kJson, true, NoRoots(Outcome::kZeroPolynomial),
       "{\"file\":\"a\\tb\\\\\\n\\\"c\xEF\xBF\xBD\",\"line\":7,\"degree\":0,"
       "\"outcome\":\"zero\",\"roots\":[]}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text;
    AppendAnswerRecord(text, c.format, {c.withFile ? &file : nullptr, 7}, c.answer);
    EXPECT_EQ(text, c.text);
  }
}

TEST(BatchRecordTest, WritesErrorsAndHeaders) {
  const std::string file = "f";
  std::string tsv, json;
  AppendHeader(tsv, BatchFormat::kTsv, true);
  AppendErrorRecord(tsv, BatchFormat::kTsv, {&file, 3}, "column 1: bad");
  AppendHeader(json, BatchFormat::kJson, true);
  AppendErrorRecord(json, BatchFormat::kJson, {nullptr, 3}, "column 2: bad number \"1\x01\"");
  EXPECT_EQ(tsv,
            "file\tline\tdegree\toutcome\troot\tre\tim\tradius\tmultiplicity\ttest\tmethod\n"
            "f\t3\t\terror\t\t\t\t\t\t\t\n");
  EXPECT_EQ(
      json,
      "{\"line\":3,\"outcome\":\"error\",\"message\":\"column 2: bad number \\\"1\\u0001\\\"\"}\n");
}

// The disc is around the value written: the rounding of the written parts widens it.
TEST(BatchRecordTest, RadiusHoldsTheRoundingOfTheDigits) {
  CertifiedAnswer answer = NoRoots(Outcome::kSolved);
  answer.solved.degree = 1;
  answer.count = 1;
  answer.roots[0] = {1.0L / 3, 0, 0, 1, RootMethod::kFirstDegree, 'R'};
  std::string text;
  AppendAnswerRecord(text, BatchFormat::kJson, {nullptr, 1}, answer);
  const std::size_t at = text.find("\"radius\":");
  ASSERT_NE(at, std::string::npos);
  const long double radius = std::strtold(text.c_str() + at + 9, nullptr);
  EXPECT_GT(radius, 0);
  EXPECT_LE(radius, 1e-20L);
}

TEST(BatchRecordTest, JsonStrings) {
  struct Case {
    std::string value;
    std::string json;
  };
  const Case cases[] = {
      {"", "\"\""},
      {"\"\\/", "\"\\\"\\\\/\""},
      {"\n\t\r\x1f\x7f", "\"\\n\\t\\u000d\\u001f\x7f\""},
      // Valid UTF-8 stays; every byte outside it becomes U+FFFD.
      {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\""},
      {"\xC3", "\"\xEF\xBF\xBD\""},
      {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::string text;
    AppendJsonString(text, c.value);
    EXPECT_EQ(text, c.json);
  }
}

}  // namespace
}  // namespace tornal
