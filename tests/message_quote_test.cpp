#include "batch/message_quote.h"

#include <gtest/gtest.h>

#include <string>

#include "number_text/quote.h"

namespace tornal {
namespace {

TEST(QuoteForMessageTest, NamesWhatCannotBeSeen) {
  struct Case {
    const char* name;
    std::string text;
    std::string quoted;
  };
  const Case cases[] = {
      // Printable ASCII in quotes, as Quote has it.
      {"plain", "2,5", "\"2,5\""},
      {"empty", "", "\"\""},
      // Invisible characters and everything beyond ASCII by code point, outside the quotes.
      {"byte order mark", "\xEF\xBB\xBF", "U+FEFF"},
      {"no-break space inside", "2\xC2\xA0" "3", "\"2\" U+00A0 \"3\""},
      {"two in a row", "\xC2\xB3\xC2\xB9", "U+00B3 U+00B9"},
      {"a code point past four digits", "\xF0\x9F\x98\x80" "x", "U+1F600 \"x\""},
      {"highest code point", "\xF4\x8F\xBF\xBF", "U+10FFFF"},
      {"carriage return", "\r", "U+000D"},
      {"NUL", std::string("1\0", 2), "\"1\" U+0000"},
      {"DEL", "\x7F", "U+007F"},
      {"C1 control", "\xC2\x9B", "U+009B"},
      // Bytes that are not valid UTF-8 as \xHH in the quotes, as Quote has them.
      {"stray byte", "\xFF", "\"\\xFF\""},
      {"cut sequence", "1\xE2\x88", "\"1\\xE2\\x88\""},
      {"surrogate", "\xED\xA0\x80", "\"\\xED\\xA0\\x80\""},
      // Cut after 64 characters, inside the quotes or after a code point.
      {"long", std::string(70, '1'), "\"" + std::string(64, '1') + "...\""},
      {"long, cut after a code point", std::string(63, '1') + "\xC2\xA0" "1",
       "\"" + std::string(63, '1') + "\" U+00A0..."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuoteForMessage(c.text), c.quoted) << c.name;
  }
}

// The dialogue's quoting stays as it was, raw UTF-8 and \xHH for controls.
TEST(QuoteForMessageTest, LeavesTheDialoguesQuoteAlone) {
  EXPECT_EQ(Quote("2\xC2\xA0" "3\r"), "\"2\xC2\xA0" "3\\x0D\"");
}

}  // namespace
}  // namespace tornal
