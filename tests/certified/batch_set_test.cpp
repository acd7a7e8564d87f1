// The batch's promises on the committed batch set (written by checks/batch_check from Arb's roots
// of the exact equations of its hardest classes): the built program answers every equation
// plainly, with --digits and with --real at both efforts, and every record is checked without
// FLINT, in exact decimal arithmetic: every disc of distinct roots holding exactly one reference
// root, the discs apart, exact multiplicities in as many rows, radius 0 only at an exact root,
// no infinite radius, every radius within --digits, --real giving exactly the real roots.
//
// A reference root is a decimal with an upper bound on its distance from the root, so a disc is
// taken to hold it only where |centre - decimal| + bound <= radius, and not to hold it only
// where |centre - decimal| > radius + bound; squared, both compare exactly. A disc of radius 0
// must make the equation exactly 0 and lie in one reference ball only, which then holds it as
// its root. Anything undecided fails, so the check errs only towards failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "checks/batch_records.h"
#include "tests/exact_number.h"
#include "tests/program_runner.h"

namespace tornal {
namespace {

using bench::BatchRecord;
using bench::BatchRow;

// Enough failures to show what is wrong, without drowning the log.
constexpr int kReportedFailures = 10;
// The exponent taken for 0: below every other.
constexpr long kZeroExponent = LONG_MIN / 4;
// A run of the whole set, with the isolation on some equations of thousands of bits.
constexpr int kRunMs = 120000;

// A decimal as text, its exact value and the exponent of its leading digit.
struct Decimal {
  std::string text;
  ExactNumber value;
  long exponent = kZeroExponent;
};

Decimal ReadDecimal(const std::string& text) {
  Decimal d{text, ExactNumber::OfDecimal(text), kZeroExponent};
  long before = 0;
  long first = -1;
  long seen = 0;
  bool point = false;
  std::size_t i = 0;
  for (; i < text.size() && text[i] != 'e'; ++i) {
    if (text[i] == '.') point = true;
    if (text[i] < '0' || text[i] > '9') continue;
    if (first < 0 && text[i] != '0') first = seen;
    ++seen;
    if (!point) ++before;
  }
  if (first >= 0) d.exponent = before - 1 - first + (i < text.size() ? std::atol(&text[i + 1]) : 0);
  return d;
}

struct Root {
  Decimal re, im, bound;
  int multiplicity = 0;
  bool real = false;
};

struct Equation {
  std::string set;
  int degree = 0;
  std::string line;  // the coefficients, as the program reads them
  std::vector<ExactNumber> coefficients;  // highest power first
  std::vector<Root> roots;
};

bool ReadSet(const std::string& path, int& digits, std::vector<Equation>& equations) {
  std::ifstream file(path);
  std::string text;
  while (std::getline(file, text)) {
    std::istringstream in(text);
    std::string tag;
    if (!(in >> tag) || tag[0] == '#') continue;
    if (tag == "D" && in >> digits) continue;
    if (tag == "E") {
      Equation e;
      if (!(in >> e.set >> e.degree)) return false;
      std::getline(in, e.line);
      std::istringstream words(e.line);
      std::string word;
      while (words >> word) {
        char* end = nullptr;
        const long double c = std::strtold(word.c_str(), &end);
        if (*end != '\0') return false;
        e.coefficients.push_back(ExactNumber::OfLongDouble(c));
      }
      if (static_cast<int>(e.coefficients.size()) != e.degree + 1) return false;
      equations.push_back(e);
      continue;
    }
    std::string re, im, bound, kind;
    Root r;
    if (tag != "R" || equations.empty() || !(in >> re >> im >> bound >> r.multiplicity >> kind))
      return false;
    r.re = ReadDecimal(re);
    r.im = ReadDecimal(im);
    r.bound = ReadDecimal(bound);
    r.real = kind == "real";
    equations.back().roots.push_back(r);
  }
  return !equations.empty() && digits > 0;
}

ExactNumber Square(const ExactNumber& x) { return x * x; }

// Some part of a - b proven, from the leading digits only, to be larger in magnitude than a
// number below 2·10^(reach + 1): |x - y| >= 0.9·10^M once M, the larger exponent, is 2 above the
// other.
bool FarApart(const Decimal& x, const Decimal& y, long reach) {
  const long high = std::max(x.exponent, y.exponent);
  const long low = std::min(x.exponent, y.exponent);
  return high != kZeroExponent && high >= low + 2 && high >= reach + 2;
}

// |a - b|² as exact numbers.
ExactNumber DistanceSquared(const Decimal& are, const Decimal& aim, const Decimal& bre,
                            const Decimal& bim) {
  return Square(are.value - bre.value) + Square(aim.value - bim.value);
}

bool IsZero(const ExactNumber& x) { return x <= ExactNumber() && ExactNumber() <= x; }

// P(re + im·i) == 0 exactly, by Horner's rule.
bool ExactRoot(const Equation& e, const Decimal& re, const Decimal& im) {
  ExactNumber u;
  ExactNumber v;
  for (const ExactNumber& c : e.coefficients) {
    const ExactNumber t = u * re.value - v * im.value + c;
    v = u * im.value + v * re.value;
    u = t;
  }
  return IsZero(u) && IsZero(v);
}

struct Disc {
  const BatchRow* row;
  Decimal re, im, radius;
  std::vector<int> rows;
  int root = -1;
};

class RecordCheck {
 public:
  RecordCheck(const Equation& e, int digits, bool real) : e_(e), digits_(digits), real_(real) {}

  // What is wrong with the record; empty when nothing is.
  std::string Fault(const BatchRecord& r) {
    if (r.outcome != "solved" && r.outcome != "fallback") return "outcome " + r.outcome;
    if (r.degree != e_.degree) return "degree " + std::to_string(r.degree);
    std::map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < r.roots.size(); ++i) {
      const BatchRow& row = r.roots[i];
      if (row.radius.empty()) return "an infinite radius at " + row.re + " " + row.im;
      const std::string key = row.re + " " + row.im + " " + row.radius;
      if (index.emplace(key, discs_.size()).second)
        discs_.push_back({&row, ReadDecimal(row.re), ReadDecimal(row.im), ReadDecimal(row.radius),
                          {}, -1});
      discs_[index[key]].rows.push_back(static_cast<int>(i));
    }
    std::vector<int> owners(e_.roots.size(), 0);
    for (Disc& d : discs_) {
      const std::string fault = Locate(d);
      if (!fault.empty()) return d.row->re + " " + d.row->im + " radius " + d.row->radius + ": " + fault;
      if (++owners[d.root] > 1) return "a root in two discs: " + e_.roots[d.root].re.text;
    }
    for (std::size_t a = 0; a < discs_.size(); ++a) {
      for (std::size_t b = a + 1; b < discs_.size(); ++b) {
        if (!Apart(discs_[a], discs_[b]))
          return "discs not proven apart: " + discs_[a].row->re + " " + discs_[b].row->re;
      }
    }
    int wanted = 0;
    for (std::size_t j = 0; j < e_.roots.size(); ++j) {
      if (real_ && !e_.roots[j].real) continue;
      wanted += e_.roots[j].multiplicity;
      if (owners[j] == 0) return "no disc holds " + e_.roots[j].re.text + " " + e_.roots[j].im.text;
    }
    if (static_cast<int>(r.roots.size()) != wanted)
      return std::to_string(r.roots.size()) + " rows for " + std::to_string(wanted) + " roots";
    return "";
  }

 private:
  bool Outside(const Disc& d, const Root& m) const {
    const long reach = std::max(d.radius.exponent, m.bound.exponent);
    if (FarApart(d.re, m.re, reach) || FarApart(d.im, m.im, reach)) return true;
    return !(DistanceSquared(d.re, d.im, m.re, m.im) <=
             Square(d.radius.value + m.bound.value));
  }

  bool Inside(const Disc& d, const Root& m) const {
    return m.bound.value <= d.radius.value &&
           DistanceSquared(d.re, d.im, m.re, m.im) <= Square(d.radius.value - m.bound.value);
  }

  bool Apart(const Disc& a, const Disc& b) const {
    const long reach = std::max(a.radius.exponent, b.radius.exponent);
    if (FarApart(a.re, b.re, reach) || FarApart(a.im, b.im, reach)) return true;
    return !(DistanceSquared(a.re, a.im, b.re, b.im) <= Square(a.radius.value + b.radius.value));
  }

  // r·10^N + bound <= |root|, which r <= 10^-N·|root| follows from.
  bool WithinDigits(const Disc& d, const Root& m) const {
    ExactNumber scale = ExactNumber::OfDecimal("1e" + std::to_string(digits_));
    const long top = std::max(m.re.exponent, m.im.exponent);
    if (std::max(d.radius.exponent + digits_, m.bound.exponent) + 2 <= top) return true;
    return Square(d.radius.value * scale + m.bound.value) <=
           Square(m.re.value) + Square(m.im.value);
  }

  std::string Locate(Disc& d) {
    const bool exact = d.radius.exponent == kZeroExponent;
    if (exact && !ExactRoot(e_, d.re, d.im)) return "radius 0 at a value that is not a root";
    std::vector<int> held;
    for (std::size_t j = 0; j < e_.roots.size(); ++j) {
      const Root& m = e_.roots[j];
      const bool in = exact ? DistanceSquared(d.re, d.im, m.re, m.im) <= Square(m.bound.value)
                            : !Outside(d, m);
      if (in) held.push_back(static_cast<int>(j));
    }
    if (held.size() != 1) return "not proven to hold one root but " + std::to_string(held.size());
    const Root& m = e_.roots[held[0]];
    if (!exact && !Inside(d, m)) return "not proven to hold " + m.re.text + " " + m.im.text;
    d.root = held[0];
    if (static_cast<int>(d.rows.size()) != m.multiplicity ||
        d.row->multiplicity != m.multiplicity)
      return std::to_string(d.rows.size()) + " rows of multiplicity " +
             std::to_string(d.row->multiplicity) + " for an exact " +
             std::to_string(m.multiplicity);
    if (real_ && (d.row->im != "0" || !m.real)) return "not real";
    if (digits_ > 0 && !exact && !WithinDigits(d, m)) return "wider than --digits";
    return "";
  }

  const Equation& e_;
  const int digits_;
  const bool real_;
  std::vector<Disc> discs_;
};

TEST(BatchSet, EveryRecordKeepsThePromises) {
  int digits = 0;
  std::vector<Equation> equations;
  ASSERT_TRUE(ReadSet(TORNAL_BATCH_SET, digits, equations));
  std::string input;
  for (const Equation& e : equations) input += e.line + "\n";
  int failures = 0;
  for (const char* effort : {"--effort=0", "--effort=1"}) {
    for (int mode = 0; mode < 3; ++mode) {
      // Threads of the program's own, for a fast suite.
      std::vector<std::string> args = {"--batch", "--format=json", "--json-numbers=string",
                                       "--jobs=4", effort};
      if (mode == 1) args.push_back("--digits=" + std::to_string(digits));
      if (mode == 2) args.push_back("--real");
      const ProgramRun run = RunTornal(args, input, kRunMs);
      ASSERT_TRUE(run.exited && run.status == 0) << effort << " mode " << mode << run.err;
      std::istringstream out(run.out);
      std::string line;
      for (const Equation& e : equations) {
        ASSERT_TRUE(std::getline(out, line)) << "no record for " << e.line;
        BatchRecord record;
        std::string error;
        std::string fault;
        if (!bench::ReadBatchRecord(line, record, error)) fault = error;
        if (fault.empty())
          fault = RecordCheck(e, mode == 1 ? digits : 0, mode == 2).Fault(record);
        if (!fault.empty() && ++failures <= kReportedFailures)
          ADD_FAILURE() << e.set << " " << effort << " " << (mode == 1 ? "--digits" : mode == 2 ? "--real" : "")
                        << ":" << e.line << "\n  " << fault;
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace tornal
