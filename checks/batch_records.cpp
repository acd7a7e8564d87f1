// A recursive-descent reader of JSON values over the text, then the record's keys from the
// tree; unknown keys are allowed, a value of the wrong type is an error.
#include "checks/batch_records.h"

#include <cstdlib>

namespace tornal {
namespace bench {
namespace {

// Nesting of a record: the object, its array of roots, a root.
constexpr int kMaxDepth = 8;

// One node of the parsed tree; kind says which field counts: text for strings, numbers and
// literals, items for arrays, members for objects. Numbers keep their spelling, so a caller
// decides how to convert them, and members keep the order of the text.
struct Value {
  enum Kind { kNull, kBool, kNumber, kString, kArray, kObject } kind = kNull;
  std::string text;  // a string's contents, a number's or a literal's digits
  std::vector<Value> items;
  std::vector<std::pair<std::string, Value>> members;

  // The first match wins where a key is repeated. A value that is not an object has no members, so
  // it gives nullptr just as an absent key does.
  const Value* Member(const std::string& key) const {
    for (const auto& m : members) {
      if (m.first == key) return &m.second;
    }
    return nullptr;
  }
};

// The parsing methods share the cursor at_ and on success leave it just past what they consumed.
// The text is held by reference and must outlive the reader; at_ is not rewound, so one reader
// serves one text.
class Reader {
 public:
  explicit Reader(const std::string& s) : s_(s) {}

  bool Whole(Value& v) {
    if (!Read(v, 0)) return false;
    Blanks();
    return at_ == s_.size() || Fail("text after the value");
  }

  std::string error;

 private:
  // Keeps the first message only, so the innermost cause survives while the callers unwind.
  // Returning false lets a caller write "test || Fail(...)".
  bool Fail(const std::string& what) {
    if (error.empty()) error = what + " at column " + std::to_string(at_ + 1);
    return false;
  }

  void Blanks() {
    while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\t')) ++at_;
  }

  bool Eat(char c) {
    Blanks();
    if (at_ < s_.size() && s_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }

  bool Read(Value& v, int depth) {
    // The record's object is read at depth 0, its array of roots at 1, a root at 2 and that root's
    // fields at 3. The limit also bounds the recursion on deeply nested text.
    if (depth > kMaxDepth) return Fail("too deep");
    Blanks();
    if (at_ >= s_.size()) return Fail("end of text");
    const char c = s_[at_];
    if (c == '{') return Object(v, depth);
    if (c == '[') return Array(v, depth);
    if (c == '"') {
      v.kind = Value::kString;
      return String(v.text);
    }
    return Literal(v);
  }

  bool Object(Value& v, int depth) {
    v.kind = Value::kObject;
    ++at_;
    if (Eat('}')) return true;
    do {
      std::string key;
      // String expects the quote right at the cursor, so blanks before a key are skipped here.
      Blanks();
      if (!String(key)) return false;
      if (!Eat(':')) return Fail("no colon");
      v.members.emplace_back(key, Value{});
      // The reference to the new member stays valid during the recursion, which grows only the
      // child's own vectors.
      if (!Read(v.members.back().second, depth + 1)) return false;
    } while (Eat(','));
    return Eat('}') || Fail("no closing brace");
  }

  bool Array(Value& v, int depth) {
    v.kind = Value::kArray;
    ++at_;
    if (Eat(']')) return true;
    do {
      v.items.emplace_back();
      // After a comma another value is required: in "[1,]" Literal meets the bracket, takes an
      // empty text and fails.
      if (!Read(v.items.back(), depth + 1)) return false;
    } while (Eat(','));
    return Eat(']') || Fail("no closing bracket");
  }

  // The records' strings escape only quotes, backslashes and control characters, kept here
  // as escaped: the checks compare them, not show them.
  bool String(std::string& out) {
    if (at_ >= s_.size() || s_[at_] != '"') return Fail("no string");
    for (++at_; at_ < s_.size(); ++at_) {
      const char c = s_[at_];
      if (c == '"') {
        ++at_;
        return true;
      }
      if (static_cast<unsigned char>(c) < 0x20) return Fail("control character in a string");
      // The backslash and the character after it are copied together, so an escaped quote does not
      // end the string.
      if (c == '\\') {
        if (++at_ >= s_.size()) break;
        out += '\\';
      }
      out += s_[at_];
    }
    return Fail("unterminated string");
  }

  bool Literal(Value& v) {
    const std::size_t start = at_;
    while (at_ < s_.size() && std::string(",]} \t").find(s_[at_]) == std::string::npos) ++at_;
    v.text = s_.substr(start, at_ - start);
    if (v.text == "null") {
      v.kind = Value::kNull;
    } else if (v.text == "true" || v.text == "false") {
      v.kind = Value::kBool;
    } else {
      char* end = nullptr;
      std::strtod(v.text.c_str(), &end);
      // On an empty text strtod stops at the terminator, which looks like full consumption, hence
      // the separate test for empty.
      if (v.text.empty() || *end != '\0') return Fail("bad literal");
      v.kind = Value::kNumber;
    }
    return true;
  }

  const std::string& s_;
  std::size_t at_ = 0;
};

// The whole text must be consumed: "12" gives 12, while "1.5" stops at the point and "1e3" at the
// e, and both are refused. A null pointer, an absent key, fails too.
bool Integer(const Value* v, long& out) {
  if (v == nullptr || v->kind != Value::kNumber) return false;
  char* end = nullptr;
  out = std::strtol(v->text.c_str(), &end, 10);
  return *end == '\0';
}

bool Text(const Value* v, std::string& out) {
  if (v == nullptr || v->kind != Value::kString) return false;
  out = v->text;
  return true;
}

bool Row(const Value& v, BatchRow& row) {
  long multiplicity = 0;
  if (v.kind != Value::kObject || !Text(v.Member("re"), row.re) ||
      !Text(v.Member("im"), row.im) || !Integer(v.Member("multiplicity"), multiplicity) ||
      !Text(v.Member("method"), row.method))
    return false;
  row.multiplicity = static_cast<int>(multiplicity);
  const Value* radius = v.Member("radius");
  if (radius != nullptr && radius->kind == Value::kNull) return true;
  // An empty radius string is refused because empty already stands for null in BatchRow; an absent
  // radius fails in Text.
  return Text(radius, row.radius) && !row.radius.empty();
}

}  // namespace

// The record is reset first, so nothing of an earlier one remains; after a failure it may be
// partly filled.
bool ReadBatchRecord(const std::string& text, BatchRecord& record, std::string& error) {
  record = BatchRecord{};
  Value v;
  Reader reader(text);
  if (!reader.Whole(v)) {
    error = "not JSON: " + reader.error;
    return false;
  }
  if (v.kind != Value::kObject || !Integer(v.Member("line"), record.line) ||
      !Text(v.Member("outcome"), record.outcome)) {
    error = "no line or outcome";
    return false;
  }
  // The message is optional: the result is ignored, and without the key it stays empty.
  Text(v.Member("message"), record.message);
  long degree = -1;
  if (v.Member("degree") != nullptr && !Integer(v.Member("degree"), degree)) {
    error = "a degree that is not an integer";
    return false;
  }
  record.degree = static_cast<int>(degree);
  const Value* roots = v.Member("roots");
  // A record without roots is accepted and has no rows.
  if (roots == nullptr) return true;
  if (roots->kind != Value::kArray) {
    error = "roots that are not an array";
    return false;
  }
  for (const Value& item : roots->items) {
    record.roots.emplace_back();
    if (!Row(item, record.roots.back())) {
      error = "a root without re, im, radius, multiplicity or method as strings and integers";
      return false;
    }
  }
  return true;
}

}  // namespace bench
}  // namespace tornal
