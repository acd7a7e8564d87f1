// A disc is proven to hold a reference root where the ball of |centre - root| (the centre read
// as a ball around the decimal, the root as Arb's ball) lies at or below the radius's ball, and
// proven not to where it lies above; anything undecided is a violation of its own, so the check
// errs only towards failure. A radius of 0 is checked without balls: the decimal centre, read
// as an exact rational, must make one squarefree factor exactly 0.
#include "checks/batch_promises.h"

#include <arb.h>
#include <flint/fmpq.h>

#include <map>
#include <memory>

namespace tornal {
namespace bench {
namespace {

// Bits beyond the reference's accuracy for the balls of the written numbers and the distances.
constexpr long kGuardBits = 64;

// text exactly, a decimal such as "-1.5e-30", "0.00012" or "3"; false where it is not one.
bool ExactDecimal(const std::string& text, fmpq_t out) {
  fmpz_t digits;
  fmpz_init(digits);
  std::size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
  long scale = 0;
  bool point = false;
  bool any = false;
  for (; i < text.size() && text[i] != 'e'; ++i) {
    if (text[i] == '.' && !point) {
      point = true;
      continue;
    }
    if (text[i] < '0' || text[i] > '9') break;
    fmpz_mul_ui(digits, digits, 10);
    fmpz_add_ui(digits, digits, static_cast<unsigned long>(text[i] - '0'));
    any = true;
    if (point) --scale;
  }
  bool good = any;
  if (i < text.size()) {
    char* end = nullptr;
    scale += text[i] == 'e' ? std::strtol(text.c_str() + i + 1, &end, 10) : 0;
    good = good && text[i] == 'e' && end != nullptr && *end == '\0';
  }
  if (!text.empty() && text[0] == '-') fmpz_neg(digits, digits);
  fmpz_t power;
  fmpz_init(power);
  fmpz_ui_pow_ui(power, 10, static_cast<unsigned long>(scale < 0 ? -scale : scale));
  if (scale < 0) {
    fmpq_set_fmpz_frac(out, digits, power);
  } else {
    fmpz_mul(digits, digits, power);
    fmpq_set_fmpz(out, digits);
  }
  fmpz_clear(power);
  fmpz_clear(digits);
  return good;
}

// f(re + im·i) == 0 exactly, by Horner's rule in rationals.
bool ExactRootOf(const fmpz_poly_struct* f, const fmpq_t re, const fmpq_t im) {
  fmpq_t u, v, t, w;
  fmpq_init(u);
  fmpq_init(v);
  fmpq_init(t);
  fmpq_init(w);
  for (long i = fmpz_poly_degree(f); i >= 0; --i) {
    fmpq_mul(t, u, re);
    fmpq_submul(t, v, im);
    fmpq_mul(w, u, im);
    fmpq_addmul(w, v, re);
    fmpq_add_fmpz(u, t, fmpz_poly_get_coeff_ptr(f, i));
    fmpq_swap(v, w);
  }
  const bool zero = fmpq_is_zero(u) && fmpq_is_zero(v);
  fmpq_clear(u);
  fmpq_clear(v);
  fmpq_clear(t);
  fmpq_clear(w);
  return zero;
}

// One written disc: the rows of one value and radius.
struct Disc {
  std::vector<int> rows;
  const BatchRow* row = nullptr;
  acb_t centre;
  arb_t radius;
  bool finite = false;
  bool readable = false;
  int root = -1;  // the reference root it was proven to hold
  Disc() {
    acb_init(centre);
    arb_init(radius);
  }
  ~Disc() {
    acb_clear(centre);
    arb_clear(radius);
  }
  Disc(const Disc&) = delete;
  Disc& operator=(const Disc&) = delete;
};

std::string Describe(const BatchRow& row) {
  return row.re + (row.im[0] == '-' ? " " : " +") + row.im +
         "i r=" + (row.radius.empty() ? "null" : row.radius);
}

class RecordChecker {
 public:
  RecordChecker(const BatchRecord& record, const BatchReference& reference, const BatchMode& mode,
                PromiseCheck& out)
      : record_(record),
        ref_(reference),
        mode_(mode),
        out_(out),
        prec_(reference.Bits() + kGuardBits) {}

  void Run(const Polynomial& P) {
    if (record_.outcome != "solved" && record_.outcome != "fallback")
      return Add("error", "outcome " + record_.outcome + " " + record_.message);
    if (record_.degree != P.degree)
      return Add("record", "degree " + std::to_string(record_.degree));
    Group();
    owners_.assign(ref_.Count(), 0);
    for (auto& disc : discs_) Locate(*disc);
    Apart();
    // A root without a disc may be the one of a row without a radius: incomplete, not missing.
    bool unbounded = false;
    for (const auto& disc : discs_) unbounded = unbounded || !disc->finite;
    int wanted = 0;
    for (int j = 0; j < ref_.Count(); ++j) {
      if (mode_.real && !ref_.Real(j)) continue;
      wanted += ref_.Multiplicity(j);
      if (owners_[j] == 0 && !unbounded) Add("missing", RootText(j));
    }
    if (out_.rows != wanted)
      Add("record", std::to_string(out_.rows) + " rows for " + std::to_string(wanted) + " roots");
  }

 private:
  void Add(const std::string& kind, const std::string& what) {
    out_.violations.push_back(kind + ": " + what);
  }

  std::string RootText(int j) const {
    char* re = arb_get_str(acb_realref(ref_.Root(j)), 25, 0);
    char* im = arb_get_str(acb_imagref(ref_.Root(j)), 25, 0);
    std::string s = std::string(re) + " + (" + im + ")i (multiplicity " +
                    std::to_string(ref_.Multiplicity(j)) + ")";
    flint_free(re);
    flint_free(im);
    return s;
  }

  void Group() {
    out_.rows = static_cast<int>(record_.roots.size());
    std::map<std::string, std::size_t> index;
    for (int i = 0; i < out_.rows; ++i) {
      const BatchRow& row = record_.roots[i];
      if (row.method == "Isoln") ++out_.isolationRows;
      const std::string key = row.re + "|" + row.im + "|" + row.radius;
      auto found = index.find(key);
      if (found == index.end()) {
        found = index.emplace(key, discs_.size()).first;
        discs_.push_back(std::make_unique<Disc>());
        discs_.back()->row = &row;
      }
      discs_[found->second]->rows.push_back(i);
    }
  }

  bool Read(Disc& d) {
    const BatchRow& row = *d.row;
    d.finite = !row.radius.empty();
    if (!d.finite) Add("infinite", Describe(row));
    d.readable = arb_set_str(acb_realref(d.centre), row.re.c_str(), prec_) == 0 &&
                 arb_set_str(acb_imagref(d.centre), row.im.c_str(), prec_) == 0 &&
                 (!d.finite || arb_set_str(d.radius, row.radius.c_str(), prec_) == 0);
    if (!d.readable) Add("record", "unreadable numbers " + Describe(row));
    return d.finite && d.readable;
  }

  // The root of a disc of radius 0: a root of a squarefree factor exactly, and the one of its
  // roots whose ball holds the centre.
  int ExactRoot(const Disc& d) {
    fmpq_t re, im;
    fmpq_init(re);
    fmpq_init(im);
    int root = -1;
    if (ExactDecimal(d.row->re, re) && ExactDecimal(d.row->im, im)) {
      const fmpz_poly_struct* tried = nullptr;
      for (int j = 0; j < ref_.Count() && root < 0; ++j) {
        if (ref_.FactorOf(j) == tried) continue;
        tried = ref_.FactorOf(j);
        if (!ExactRootOf(tried, re, im)) continue;
        for (int k = j; k < ref_.Count() && ref_.FactorOf(k) == tried; ++k) {
          if (acb_overlaps(ref_.Root(k), d.centre)) root = k;
        }
      }
    }
    fmpq_clear(re);
    fmpq_clear(im);
    if (root >= 0 && arb_is_zero(d.radius)) {
      out_.exactRe.resize(ref_.Count());
      out_.exactIm.resize(ref_.Count());
      out_.exactRe[root] = d.row->re;
      out_.exactIm[root] = d.row->im;
    }
    return root;
  }

  // The reference root a disc of positive radius holds, or -1 after a violation.
  int HeldRoot(const Disc& d) {
    std::vector<int> notOutside;
    bool undecided = false;
    acb_t difference;
    arb_t distance;
    acb_init(difference);
    arb_init(distance);
    for (int j = 0; j < ref_.Count(); ++j) {
      acb_sub(difference, d.centre, ref_.Root(j), prec_);
      acb_abs(distance, difference, prec_);
      if (arb_gt(distance, d.radius)) continue;
      notOutside.push_back(j);
      if (!arb_le(distance, d.radius)) undecided = true;
    }
    acb_clear(difference);
    arb_clear(distance);
    // A reference ball wider than the radius decides nothing; a centre that is that root
    // exactly is inside whatever the radius.
    if (undecided && notOutside.size() == 1 && ExactRoot(d) == notOutside[0]) undecided = false;
    const std::string what = Describe(*d.row);
    if (notOutside.empty()) {
      Add("no-root", what);
    } else if (notOutside.size() > 1) {
      Add(undecided ? "undecided" : "several-roots",
          what + " holds " + std::to_string(notOutside.size()) + " roots, " +
              RootText(notOutside[0]) + ", " + RootText(notOutside[1]));
    } else if (undecided) {
      Add("undecided", what + " near " + RootText(notOutside[0]));
    } else {
      return notOutside[0];
    }
    return -1;
  }

  void Locate(Disc& d) {
    if (!Read(d)) return;
    const bool exact = arb_is_zero(d.radius) != 0;
    d.root = exact ? ExactRoot(d) : HeldRoot(d);
    if (d.root < 0) {
      if (exact) Add("not-exact", Describe(*d.row));
      return;
    }
    const int j = d.root;
    if (++owners_[j] > 1) Add("twice", RootText(j));
    const int m = ref_.Multiplicity(j);
    bool agree = static_cast<int>(d.rows.size()) == m;
    for (int i : d.rows) agree = agree && record_.roots[i].multiplicity == m;
    if (!agree)
      Add("multiplicity", Describe(*d.row) + ": " + std::to_string(d.rows.size()) +
                              " rows, multiplicity " + std::to_string(d.row->multiplicity) +
                              ", exact " + std::to_string(m));
    if (mode_.real && (d.row->im != "0" || !ref_.Real(j)))
      Add("not-real", Describe(*d.row) + " holds " + RootText(j));
    if (mode_.digits > 0 && !exact) Digits(d);
  }

  void Digits(const Disc& d) {
    arb_t bound;
    arb_t modulus;
    arb_init(bound);
    arb_init(modulus);
    arb_ui_pow_ui(bound, 10, static_cast<unsigned long>(mode_.digits), prec_);
    arb_mul(bound, bound, d.radius, prec_);
    acb_abs(modulus, ref_.Root(d.root), prec_);
    if (!arb_le(bound, modulus)) Add("digits", Describe(*d.row) + " at " + RootText(d.root));
    arb_clear(bound);
    arb_clear(modulus);
  }

  // Discs of distinct roots as written: |a - b| > ra + rb proven.
  void Apart() {
    acb_t difference;
    arb_t distance;
    arb_t reach;
    acb_init(difference);
    arb_init(distance);
    arb_init(reach);
    for (std::size_t a = 0; a < discs_.size(); ++a) {
      for (std::size_t b = a + 1; b < discs_.size(); ++b) {
        const Disc& p = *discs_[a];
        const Disc& q = *discs_[b];
        // An infinite radius is a violation of its own already.
        if (!p.readable || !q.readable || !p.finite || !q.finite) continue;
        acb_sub(difference, p.centre, q.centre, prec_);
        acb_abs(distance, difference, prec_);
        arb_add(reach, p.radius, q.radius, prec_);
        if (!arb_gt(distance, reach)) Add("overlap", Describe(*p.row) + " and " + Describe(*q.row));
      }
    }
    acb_clear(difference);
    arb_clear(distance);
    arb_clear(reach);
  }

  const BatchRecord& record_;
  const BatchReference& ref_;
  const BatchMode& mode_;
  PromiseCheck& out_;
  const long prec_;
  std::vector<std::unique_ptr<Disc>> discs_;
  std::vector<int> owners_;
};

}  // namespace

PromiseCheck CheckRecord(const Polynomial& P, const BatchRecord& record,
                         const BatchReference& reference, const BatchMode& mode) {
  PromiseCheck check;
  RecordChecker(record, reference, mode, check).Run(P);
  return check;
}

std::string ViolationKind(const std::string& violation) {
  return violation.substr(0, violation.find(':'));
}

}  // namespace bench
}  // namespace tornal
