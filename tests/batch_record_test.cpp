#include "batch/batch_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/exact_number.h"

namespace tornal {
namespace {

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

// Values with exact short decimals, so that no rounding of theirs widens the radius.
CertifiedAnswer TwoRoots() {
  CertifiedAnswer answer{};
  answer.outcome = Outcome::kFallback;
  answer.solved.degree = 2;
  answer.count = 2;
  answer.roots[0] = {1.5L, 0.25L, 0.5L, 2, RootMethod::kSimultaneous, 'R', 0};
  answer.roots[1] = {-3, -0.0L, kInfinity, 1, RootMethod::kSimultaneous, 'E', 0};
  return answer;
}

CertifiedAnswer NoRoots(Outcome outcome) {
  CertifiedAnswer answer{};
  answer.outcome = outcome;
  return answer;
}

// The answer's record as the batch writes it.
void AppendAnswer(BatchFormat format, JsonNumbers numbers, std::string& text,
                  const RecordPlace& place, const CertifiedAnswer& answer, bool realOnly = false) {
  MakeRecordWriter(format, numbers)
      ->AppendAnswer(text, place, answer, WrittenRoots(answer.roots, answer.count, realOnly));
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
      {"TSV rows each with the file and the line",
       BatchFormat::kTsv,
       JsonNumbers::kNumber,
       {&file, 12345678901234567890ULL, &input},
       TwoRoots(),
       "a\\tb\\\\\\n\"c\xff\t12345678901234567890\tx^2\\t= "
       "1\xff\t2\tfallback\t1\t1.5\t0.25\t0.5\t2\tR"
       "\tSimul\t\n"
       "a\\tb\\\\\\n\"c\xff\t12345678901234567890\tx^2\\t= 1\xff\t2\tfallback\t2\t-3\t-0\tinf\t1\tE"
       "\tSimul\t\n"},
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
    AppendAnswer(c.format, c.numbers, text, c.place, c.answer);
    EXPECT_EQ(text, c.text);
    // After other records, as the rows of a window follow one another.
    std::string after = c.text;
    AppendAnswer(c.format, c.numbers, after, c.place, c.answer);
    EXPECT_EQ(after, c.text + c.text);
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

// A root's centre and radius as a record writes them.
struct WrittenDisc {
  std::string re, im, radius;
};

// The texts of the re, im and radius fields of a record of one root, in either format.
WrittenDisc ReadWrittenDisc(BatchFormat format, const std::string& record) {
  if (format == BatchFormat::kTsv) {
    std::vector<std::string> fields;
    std::istringstream in(record.substr(0, record.find('\n')));
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    if (fields.size() < 7) return {};
    return {fields[4], fields[5], fields[6]};
  }
  const auto value = [&record](const std::string& key) {
    const std::size_t at = record.find("\"" + key + "\":");
    if (at == std::string::npos) return std::string();
    const std::size_t start = at + key.size() + 3;
    return record.substr(start, record.find_first_of(",}", start) - start);
  };
  return {value("re"), value("im"), value("radius")};
}

// Whether the written disc holds the proven one: its radius less the proven radius is at least
// the distance between the centres, in exact arithmetic on the texts and the long doubles.
bool HoldsProvenDisc(const WrittenDisc& written, const CertifiedRoot& proven) {
  const ExactNumber re = ExactNumber::OfDecimal(written.re) - ExactNumber::OfLongDouble(proven.re);
  const ExactNumber im = ExactNumber::OfDecimal(written.im) - ExactNumber::OfLongDouble(proven.im);
  const ExactNumber slack =
      ExactNumber::OfDecimal(written.radius) - ExactNumber::OfLongDouble(proven.radius);
  return ExactNumber() <= slack && re * re + im * im <= slack * slack;
}

// The exact check itself, on hand-written discs at and just past the edge of holding.
TEST(BatchRecordTest, HoldsProvenDiscIsExact) {
  struct Case {
    WrittenDisc written;
    CertifiedRoot proven;
    bool holds;
  };
  const CertifiedRoot exact = {1.5L, 0.25L, 0.5L, 1, RootMethod::kSimultaneous, 'R', 0};
  const CertifiedRoot third = {1.0L / 3, 0, 0, 1, RootMethod::kFirstDegree, 'R', 0};
  const Case cases[] = {
      // The same disc, and one a little smaller.
      {{"1.5", "0.25", "0.5"}, exact, true},
      {{"1.5", "0.25", "0.49"}, exact, false},
      // Centres 0.05 apart (0.03 and 0.04): the radius must grow by the distance, not less.
      {{"1.53", "0.29", "0.55"}, exact, true},
      {{"1.53", "0.29", "0.549"}, exact, false},
      {{"1.47", "0.21", "0.55"}, exact, true},
      // 1/3 in long double is no 21-digit decimal: a zero radius around one never holds it.
      {{"0.333333333333333333342", "0", "0"}, third, false},
      {{"0.333333333333333333342", "0", "1e-21"}, third, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written.re + " " + c.written.im + " " + c.written.radius);
    EXPECT_EQ(HoldsProvenDisc(c.written, c.proven), c.holds);
  }
}

// The disc written holds the disc proven: the radius covers the rounding of the centre's
// digits and of its own, in both formats, from subnormals to the top of the range.
TEST(BatchRecordTest, RadiusHoldsTheRoundingOfTheDigits) {
  const long double one = 1;
  std::vector<CertifiedRoot> roots = {
      {1.0L / 3, 0, 0, 1, RootMethod::kFirstDegree, 'R', 0},
      {1.0L / 3, -2.0L / 7, 1e-19L, 1, RootMethod::kSimultaneous, 'R', 0},
      // Exact decimals: the proven radius as it is, or the next two-digit decimal above.
      {1.5L, 0.25L, 0.5L, 2, RootMethod::kSimultaneous, 'R', 0},
      {-3, -0.0L, 0, 1, RootMethod::kFirstDegree, 'R', 0},
      {0.1L, 0.2L, 0.099L, 1, RootMethod::kSimultaneous, 'R', 0},
      {1e300L / 3, -1e300L / 7, 1e280L, 1, RootMethod::kSimultaneous, 'E', 0},
      {std::ldexp(one, -16440) * 3, std::ldexp(one, -16445), 0, 1, RootMethod::kSimultaneous, 'E',
       0},
      {-std::numeric_limits<long double>::max() / 3, 1, 1e4900L, 1, RootMethod::kSimultaneous, 'E',
       0},
      {one + std::ldexp(one, -63), std::ldexp(one, -63), std::ldexp(one, -64), 1,
       RootMethod::kSimultaneous, 'R', 0},
  };
  // Seeded values with every significand and exponent, and radii from zero to far above them.
  std::mt19937_64 random(20260101);
  constexpr int kRandomRoots = 200;
  const auto draw = [&random](int lowest, int highest) {
    const long double fraction = static_cast<long double>(random() >> 1) / 0x1p63L;
    const int exponent = lowest + static_cast<int>(random() % (highest - lowest + 1));
    return (random() % 2 == 0 ? 1 : -1) * std::ldexp(fraction, exponent);
  };
  for (int k = 0; k < kRandomRoots; ++k) {
    const long double radius = k % 5 == 0 ? 0 : std::fabs(draw(-16445, 16000));
    roots.push_back(
        {draw(-16445, 16383), draw(-16445, 16383), radius, 1, RootMethod::kSimultaneous, 'E', 0});
  }
  for (const CertifiedRoot& root : roots) {
    CertifiedAnswer answer = NoRoots(Outcome::kSolved);
    answer.solved.degree = 1;
    answer.count = 1;
    answer.roots[0] = root;
    for (BatchFormat format : {BatchFormat::kTsv, BatchFormat::kJson}) {
      std::string text;
      AppendAnswer(format, JsonNumbers::kNumber, text, {nullptr, 1}, answer);
      SCOPED_TRACE(text);
      const WrittenDisc written = ReadWrittenDisc(format, text);
      ASSERT_FALSE(written.re.empty() || written.im.empty() || written.radius.empty());
      ASSERT_NE(written.radius, "inf");
      ASSERT_NE(written.radius, "null");
      EXPECT_TRUE(HoldsProvenDisc(written, root));
    }
  }
}

// The rows of an answer's roots, without the root's number, each as the writer writes it.
std::vector<std::string> RowsWithoutNumbers(const std::string& text) {
  std::vector<std::string> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::size_t start = 0;
    for (int field = 0; field < 3; ++field) start = line.find('\t', start) + 1;
    rows.push_back(line.erase(start, line.find('\t', start) - start));
  }
  return rows;
}

// The second root of a conjugate pair takes the first one's digits: its row is the row it
// would have alone, and so is a root's that only looks like a mirror image.
TEST(BatchRecordTest, MirrorImagesWriteAsEachRootAlone) {
  const long double third = 1.0L / 3;
  const std::vector<CertifiedRoot> roots = {
      {0.1L, third, 1e-19L, 1, RootMethod::kSimultaneous, 'R', 0},
      {0.1L, -third, 1e-19L, 1, RootMethod::kSimultaneous, 'R', 0},
      {-2, -0.5L, 0.5L, 2, RootMethod::kSecondDegree, 'R', 0},
      {-2, 0.5L, 0.5L, 2, RootMethod::kSecondDegree, 'R', 0},
      // Not mirror images: another radius, a real part of the other sign, a zero's sign.
      {-2, -0.5L, 0.25L, 2, RootMethod::kSecondDegree, 'R', 0},
      {2, 0.5L, 0.25L, 2, RootMethod::kSecondDegree, 'R', 0},
      {0.0L, 1e-30L, kInfinity, 1, RootMethod::kSimultaneous, 'E', 0},
      {-0.0L, -1e-30L, kInfinity, 1, RootMethod::kSimultaneous, 'E', 0},
      {3, 0.0L, 0, 1, RootMethod::kInteger, 'R', 0},
      {3, -0.0L, 0, 1, RootMethod::kInteger, 'R', 0},
  };
  CertifiedAnswer answer = NoRoots(Outcome::kSolved);
  answer.solved.degree = static_cast<std::uint8_t>(roots.size());
  answer.count = static_cast<int>(roots.size());
  std::copy(roots.begin(), roots.end(), answer.roots);
  for (const bool realOnly : {false, true}) {
    SCOPED_TRACE(realOnly ? "real roots only" : "every root");
    std::string text;
    AppendAnswer(BatchFormat::kTsv, JsonNumbers::kNumber, text, {nullptr, 1}, answer, realOnly);
    std::vector<std::string> alone;
    for (const CertifiedRoot& root : roots) {
      if (realOnly && root.im != 0) continue;
      CertifiedAnswer single = answer;
      single.count = 1;
      single.roots[0] = root;
      std::string row;
      AppendAnswer(BatchFormat::kTsv, JsonNumbers::kNumber, row, {nullptr, 1}, single, realOnly);
      alone.push_back(RowsWithoutNumbers(row).at(0));
    }
    EXPECT_EQ(RowsWithoutNumbers(text), alone);
  }
}

}  // namespace
}  // namespace tornal
