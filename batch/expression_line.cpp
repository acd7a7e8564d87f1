// Reads the expression form by recursive descent, a sum of terms, a term a product of
// factors, a factor a number, x or a sum in parentheses with an optional power, each sum and
// product done at once in exact rational arithmetic. Every operation is first weighed by the
// heights of its operands, so that no line costs more than a bound.
#include "batch/expression_line.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "batch/line_text.h"
#include "batch/message_quote.h"
#include "exact/exact_number.h"
#include "exact/exact_polynomial.h"
#include "exact/exact_text.h"
#include "number_text/numbers.h"
#include "number_text/quote.h"

namespace tornal {
namespace {

// Parentheses within parentheses; bounds the depth of the reader's recursion.
constexpr int kMaxNesting = 100;
// The size of any one value, its coefficients' count times their height, in bits: 2 MiB.
constexpr std::size_t kMaxValueBits = std::size_t{1} << 24;
// What a line may cost in all, in bits handled, about a second's work: an addition handles
// its operands' bits, a product, a power or the reading of a number kMultiplyWeight times
// the bits of its result, multiplying large numbers costing more a bit than adding them.
constexpr std::size_t kMaxLineCost = std::size_t{1} << 31;
constexpr std::size_t kMultiplyWeight = 8;

// U+2212 MINUS SIGN, which typesetting and word processors write.
constexpr std::string_view kMinusSign = "\xE2\x88\x92";

// The superscript digits 0 to 9 in UTF-8.
constexpr std::string_view kSuperscripts[] = {
    "\xE2\x81\xB0", "\xC2\xB9",     "\xC2\xB2",     "\xC2\xB3",     "\xE2\x81\xB4",
    "\xE2\x81\xB5", "\xE2\x81\xB6", "\xE2\x81\xB7", "\xE2\x81\xB8", "\xE2\x81\xB9",
};

// The sign a zero coefficient gets: as adding up each side's terms in long double in the
// order written would give it, -0 only where every term was a -0.
enum class ZeroSign : unsigned char { kUnwritten, kNegative, kOther };

// A factor, or the product of a term's factors so far.
struct Product {
  ExactPolynomial value;
  bool negative = false;    // an odd count of minus signs, those in parentheses aside
  bool monomial = true;     // numbers and powers of x only, no parentheses
  int power = 0;            // the power of x a monomial has, up to the line's highest degree
  bool bareNumber = false;  // a number without a power, which x may follow without '*'
};

// A sum of terms, one exact coefficient for each power, so that a term costs only the
// coefficients it has, however many terms came before it; as long as its highest power.
struct CoefficientSums {
  std::vector<ExactNumber> coef;

  ExactNumber& At(long power) {
    if (coef.size() <= static_cast<std::size_t>(power)) coef.resize(power + 1);
    return coef[power];
  }
};

// The bits of count, the length of a polynomial a product's height grows by.
std::size_t BitsOf(std::size_t count) {
  std::size_t bits = 0;
  for (; count > 0; count >>= 1) ++bits;
  return bits;
}

// The decimal digits of a power.
int DigitsOf(int power) { return static_cast<int>(std::to_string(power).size()); }

// v[index], v grown with `fill` to hold it.
template <typename T>
T& Grown(std::vector<T>& v, int index, T fill) {
  if (v.size() <= static_cast<std::size_t>(index))
    v.resize(static_cast<std::size_t>(index) + 1, fill);
  return v[static_cast<std::size_t>(index)];
}

class ExpressionReader {
 public:
  ExpressionReader(std::string_view line, int maxDegree)
      : line_(line),
        maxDegree_(maxDegree),
        lengthBits_(BitsOf(static_cast<std::size_t>(maxDegree) + 1)) {}

  // The right side's terms are taken from the left's as they come.
  EquationLine Read() {
    i_ = AfterBlanks(line_, 0);
    CoefficientSums equation;
    if (!ReadSum(0, kLeft, equation)) return LineError(std::move(message_));
    if (At("=")) {
      ++i_;
      SkipBlanks();
      if (!ReadSum(0, kRight, equation)) return LineError(std::move(message_));
      if (!AtEnd()) return LineError(Expected("+, - or the end of the line"));
    } else if (!AtEnd()) {
      return LineError(Expected("+, - or ="));
    }
    return Rounded(equation);
  }

 private:
  enum Side { kLeft, kRight, kInParentheses };

  bool At(std::string_view text) const { return line_.compare(i_, text.size(), text) == 0; }
  bool AtEnd() const { return i_ == line_.size() || line_[i_] == '#'; }
  void SkipBlanks() { i_ = AfterBlanks(line_, i_); }

  // The length of a sign at the current column, 0 when there is none.
  std::size_t SignLength() const {
    if (i_ < line_.size() && IsSign(line_[i_])) return 1;
    return At(kMinusSign) ? kMinusSign.size() : 0;
  }

  // The superscript digit at i, if one is there, and its length.
  std::optional<int> SuperscriptAt(std::size_t i, std::size_t& length) const {
    for (int digit = 0; digit <= 9; ++digit) {
      if (line_.compare(i, kSuperscripts[digit].size(), kSuperscripts[digit]) == 0) {
        length = kSuperscripts[digit].size();
        return digit;
      }
    }
    return std::nullopt;
  }

  // What stands at the current column, for a message: a word, a run of superscript digits,
  // one character (all the bytes of a valid UTF-8 one) or the end of the line.
  std::string Found() const {
    if (i_ == line_.size()) return "the end of the line";
    std::size_t end = WordEnd(line_, i_);
    std::size_t length = 0;
    if (end == i_ && SuperscriptAt(i_, length)) {
      while (SuperscriptAt(end, length)) end += length;
    } else if (end == i_) {
      const std::size_t sequence = Utf8SequenceLength(std::string(line_.substr(i_, 4)), 0);
      end = i_ + (sequence == 0 ? 1 : sequence);
    }
    return QuoteForMessage(std::string(line_.substr(i_, end - i_)));
  }

  std::string Expected(const std::string& what) const {
    return ColumnMessage(i_, "expected " + what + ", found " + Found());
  }

  std::nullopt_t Fail(std::string message) {
    message_ = std::move(message);
    return std::nullopt;
  }

  // Charges the line with an operation whose result is at most size bits and which costs
  // cost; false, with the message, when that is more than a value or the line may take.
  bool Afford(std::size_t size, std::size_t cost, std::size_t column) {
    if (size > kMaxValueBits || cost > kMaxLineCost - spent_) {
      Fail(ColumnMessage(column, "the exact values grow past the bound of one line"));
      return false;
    }
    spent_ += cost;
    return true;
  }

  // Terms with '+' or '-' between them, added to sums (taken from them on the right side);
  // every term takes at least one character. Stops after the blanks that follow.
  bool ReadSum(int depth, Side side, CoefficientSums& sums) {
    bool subtract = false;
    for (;;) {
      const std::size_t column = i_;
      std::optional<Product> term = ReadTerm(depth);
      if (!term) return false;
      if (subtract) Negate(*term);
      if (side != kInParentheses) Record(*term, side);
      for (long power = 0; power <= term->value.Degree(); ++power) {
        if (term->value.CoefficientIsZero(power)) continue;
        const ExactNumber coef = term->value.Coefficient(power);
        ExactNumber& sum = sums.At(power);
        const std::size_t size = sum.Bits() + coef.Bits() + 1;
        if (!Afford(size, size, column)) return false;
        if (side == kRight) {
          sum -= coef;
        } else {
          sum += coef;
        }
      }
      SkipBlanks();
      const std::size_t sign = SignLength();
      if (sign == 0) return true;
      subtract = line_[i_] != '+';
      i_ += sign;
      SkipBlanks();
    }
  }

  // Factors with '*' between them, or none before a '(' or before an x after a bare number;
  // every factor takes at least one character.
  std::optional<Product> ReadTerm(int depth) {
    std::optional<Product> term = ReadSignedFactor(depth);
    if (!term) return std::nullopt;
    bool afterBareNumber = term->bareNumber;
    for (;;) {
      SkipBlanks();
      std::size_t column = i_;
      std::optional<Product> factor;
      if (At("*") && !At("**")) {
        ++i_;
        SkipBlanks();
        column = i_;
        factor = ReadSignedFactor(depth);
      } else if (At("(") || (afterBareNumber && At("x"))) {
        factor = ReadFactor(depth);
      } else {
        return term;
      }
      if (!factor) return std::nullopt;
      afterBareNumber = factor->bareNumber;
      if (!Multiply(*term, *factor, column)) return std::nullopt;
    }
  }

  std::optional<Product> ReadSignedFactor(int depth) {
    const std::size_t sign = SignLength();
    const bool negative = sign > 0 && line_[i_] != '+';
    i_ += sign;
    if (sign > 0) SkipBlanks();
    std::optional<Product> factor = ReadFactor(depth);
    if (factor && negative) Negate(*factor);
    return factor;
  }

  // A number, x or a sum in parentheses, with an optional power: "^" or "**" and decimal
  // digits, or superscript digits.
  std::optional<Product> ReadFactor(int depth) {
    std::optional<Product> base = ReadPrimary(depth);
    if (!base) return std::nullopt;
    SkipBlanks();
    const std::size_t column = i_;
    std::size_t length = 0;
    std::optional<int> power;
    if (At("^") || At("**")) {
      i_ += At("^") ? 1 : 2;
      SkipBlanks();
      power = ReadPower();
    } else if (SuperscriptAt(i_, length)) {
      power = ReadSuperscriptPower();
    } else {
      return base;
    }
    if (!power) return Fail(Expected("a power from 0 to " + std::to_string(maxDegree_)));
    if (!Raise(*base, *power, column)) return std::nullopt;
    return base;
  }

  std::optional<Product> ReadPrimary(int depth) {
    Product primary;
    if (At("(")) {
      if (depth == kMaxNesting) {
        return Fail(
            ColumnMessage(i_, "parentheses nested deeper than " + std::to_string(kMaxNesting)));
      }
      ++i_;
      SkipBlanks();
      CoefficientSums sums;
      if (!ReadSum(depth + 1, kInParentheses, sums)) return std::nullopt;
      if (!At(")")) return Fail(Expected("+, - or \")\""));
      ++i_;
      for (std::size_t power = 0; power < sums.coef.size(); ++power) {
        if (!sums.coef[power].IsZero()) {
          primary.value.SetCoefficient(static_cast<long>(power), sums.coef[power]);
        }
      }
      primary.monomial = false;
    } else if (At("x")) {
      ++i_;
      primary.value = ExactPolynomial::PowerOfX(1);
      primary.power = 1;
    } else {
      std::optional<ExactNumber> number = ReadNumber();
      if (!number) return std::nullopt;
      primary.value = ExactPolynomial::Constant(*number);
      primary.bareNumber = true;
    }
    return primary;
  }

  std::optional<ExactNumber> ReadNumber() {
    const std::size_t length = NumberLength(line_.substr(i_), kLineNumberForms);
    if (length == 0 && !At(".")) return Fail(Expected("a number, x or \"(\""));
    const std::size_t end = WordEnd(line_, i_ + length);
    const std::string text(line_.substr(i_, end - i_));
    std::string what;
    ExactNumberRead read{ExactNumber(), ExactNumberError::kBadText};
    if (end != i_ + length) {
      what = "bad number ";
    } else if (text.size() > kMaxNumberLength) {
      what = "number longer than " + std::to_string(kMaxNumberLength) + " characters ";
    } else {
      read = ReadExactNumber(text);
      if (read.error == ExactNumberError::kBadText) what = "bad number ";
      if (read.error == ExactNumberError::kExponentTooLarge) {
        what = "exponent beyond " + std::to_string(kMaxWrittenExponent) + " ";
      }
    }
    if (!what.empty()) return Fail(ColumnMessage(i_, what + QuoteForMessage(text)));
    if (!Afford(read.value.Bits(), kMultiplyWeight * read.value.Bits(), i_)) return std::nullopt;
    i_ = end;
    return std::move(read.value);
  }

  // Decimal digits from 0 to the highest degree, leading zeros allowed; the column stays on
  // them when they are not.
  std::optional<int> ReadPower() {
    const std::size_t end = WordEnd(line_, i_);
    std::size_t i = i_;
    while (i < end && line_[i] == '0') ++i;
    // The highest degree's digits hold every power allowed.
    if (end == i_ || end - i > static_cast<std::size_t>(DigitsOf(maxDegree_))) return std::nullopt;
    int power = 0;
    for (; i < end; ++i) {
      if (line_[i] < '0' || line_[i] > '9') return std::nullopt;
      power = power * 10 + (line_[i] - '0');
    }
    if (power > maxDegree_) return std::nullopt;
    i_ = end;
    return power;
  }

  // As ReadPower, in superscript digits; each digit takes at least one byte.
  std::optional<int> ReadSuperscriptPower() {
    std::size_t i = i_;
    std::size_t length = 0;
    int power = 0;
    for (std::optional<int> digit; (digit = SuperscriptAt(i, length)); i += length) {
      power = power * 10 + *digit;
      if (power > maxDegree_) return std::nullopt;
    }
    i_ = i;
    return power;
  }

  static void Negate(Product& product) {
    product.value.Negate();
    product.negative = !product.negative;
  }

  bool Multiply(Product& product, const Product& factor, std::size_t column) {
    if (!product.value.IsZero() && !factor.value.IsZero() &&
        product.value.Degree() + factor.value.Degree() > maxDegree_) {
      Fail(
          ColumnMessage(column, "the product takes the degree past " + std::to_string(maxDegree_)));
      return false;
    }
    // The result has at most as many nonzero coefficients as pairs of nonzero ones.
    const long length = std::min(product.value.Degree() + factor.value.Degree() + 1,
                                 product.value.NonzeroCount() * factor.value.NonzeroCount());
    const std::size_t size = static_cast<std::size_t>(std::max(length, 1L)) *
                             (product.value.HeightBits() + factor.value.HeightBits() + lengthBits_);
    if (!Afford(size, kMultiplyWeight * size, column)) return false;
    product.value *= factor.value;
    product.negative = product.negative != factor.negative;
    product.power += factor.power;
    product.monomial = product.monomial && factor.monomial && product.power <= maxDegree_;
    product.bareNumber = false;
    return true;
  }

  bool Raise(Product& base, int power, std::size_t column) {
    if (base.value.Degree() * power > maxDegree_) {
      Fail(ColumnMessage(column, "the power takes the degree past " + std::to_string(maxDegree_)));
      return false;
    }
    const std::size_t exponent = static_cast<std::size_t>(power);
    // A monomial's power is one.
    const std::size_t length = base.value.NonzeroCount() > 1
                                   ? static_cast<std::size_t>(base.value.Degree()) * exponent + 1
                                   : 1;
    const std::size_t size = length * (exponent * (base.value.HeightBits() + lengthBits_) + 2);
    if (!Afford(size, kMultiplyWeight * size, column)) return false;
    base.value = base.value.Power(static_cast<unsigned>(power));
    base.negative = base.negative && power % 2 == 1;
    base.power *= power;
    base.bareNumber = false;
    return true;
  }

  // A term of a side, for the sign of a zero sum.
  void Record(const Product& term, Side side) {
    const auto add = [&](int power, bool negativeZero) {
      ZeroSign& sign = Grown(zeroSigns_[side], power, ZeroSign::kUnwritten);
      sign = sign != ZeroSign::kOther && negativeZero ? ZeroSign::kNegative : ZeroSign::kOther;
    };
    if (term.monomial) {
      add(term.power, term.value.IsZero() && term.negative);
      return;
    }
    for (long power = 0; power <= term.value.Degree(); ++power) {
      if (!term.value.CoefficientIsZero(power)) add(static_cast<int>(power), false);
    }
  }

  // The one rounding of the exact sums, the last step: the exact coefficients are in
  // `equation` until here. Where one is not exactly its long double, the exact ones go with
  // the line, and where one is beyond long double, only they do.
  // Sized by the powers the line wrote, so that a short line costs what it is, whatever the
  // highest degree the run lets a line have.
  EquationLine Rounded(CoefficientSums& equation) {
    const std::size_t size = std::max({equation.coef.size(), zeroSigns_[kLeft].size(),
                                       zeroSigns_[kRight].size(), std::size_t{1}});
    equation.At(static_cast<long>(size) - 1);
    Grown(zeroSigns_[kLeft], static_cast<int>(size) - 1, ZeroSign::kUnwritten);
    Grown(zeroSigns_[kRight], static_cast<int>(size) - 1, ZeroSign::kUnwritten);
    std::vector<long double> coef(size);
    bool exactly = true;
    bool beyondRange = false;
    for (int power = static_cast<int>(size) - 1; power >= 0; --power) {
      if (equation.coef[power].IsZero()) {
        const bool negative = zeroSigns_[kLeft][power] == ZeroSign::kNegative &&
                              zeroSigns_[kRight][power] != ZeroSign::kNegative;
        coef[power] = negative ? -0.0L : 0.0L;
        continue;
      }
      coef[power] = NearestLongDouble(equation.coef[power]);
      beyondRange = beyondRange || std::isinf(coef[power]);
      exactly = exactly && !std::isinf(coef[power]) &&
                SameValue(equation.coef[power], ExactNumberOf(coef[power]));
    }
    if (exactly) return LineEquation(std::move(coef));
    EquationLine read{};
    read.kind = LineKind::kEquation;
    read.beyondRange = beyondRange;
    if (!beyondRange) read = LineEquation(std::move(coef));
    for (const ExactNumber& value : equation.coef) read.exact.push_back(RationalText(value));
    while (!read.exact.empty() && read.exact.back() == "0") read.exact.pop_back();
    return read;
  }

  std::string_view line_;
  int maxDegree_;
  // Bits of the length of any polynomial here, maxDegree_ + 1 coefficients at most.
  std::size_t lengthBits_;
  std::size_t i_ = 0;
  std::string message_;
  std::size_t spent_ = 0;
  std::vector<ZeroSign> zeroSigns_[2];
};

}  // namespace

EquationLine ReadExpressionLine(std::string_view line, int maxDegree) {
  return ExpressionReader(line, maxDegree).Read();
}

}  // namespace tornal
