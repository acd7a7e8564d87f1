/*
 * Runs Quote over a table of byte strings and compares each result exactly. Valid UTF-8 must come
 * back unchanged between quotation marks, while control characters and invalid bytes become \xHH
 * escapes with capital hex digits. Text beyond 64 characters is cut and marked with three dots.
 */
#include "number_text/quote.h"

#include <gtest/gtest.h>

#include <string>

namespace tornal {
namespace {

TEST(QuoteTest, PrintableWhateverWasTyped) {
  struct Case {
    const char* name;
    std::string text;
    std::string quoted;
  };
  const std::string sixtyFour(64, '1');
  std::string sixtyFourEscapes;
  // The doubled backslash makes each escape four visible characters, so the expected text is 256
  // long though it stands for only 64 typed characters.
  for (int i = 0; i < 64; ++i) sixtyFourEscapes += "\\x01";
  // Some literals are split, as in "\xC2\x9B" "2J", because a hex escape takes in every hex digit
  // that follows. The NUL case passes its length, since the string would otherwise end at the NUL.
  const Case cases[] = {
      // Plain text and valid UTF-8 as typed.
      {"plain", "abc", "\"abc\""},
      {"empty", "", "\"\""},
      {"two-byte character", "\xC2\xBD", "\"\xC2\xBD\""},
      {"three-byte character", "2\xE2\x82\xAC", "\"2\xE2\x82\xAC\""},
      {"four-byte character", "\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
      {"highest code point", "\xF4\x8F\xBF\xBF", "\"\xF4\x8F\xBF\xBF\""},
      // Control characters: C0, DEL and C1.
      {"NUL", std::string("2\0", 2), "\"2\\x00\""},
      {"escape and DEL", "\x1b[2J\x7f", "\"\\x1B[2J\\x7F\""},
      {"C1 control", "\xC2\x9B" "2J", "\"\\xC2\\x9B2J\""},
      // Bytes that are not valid UTF-8.
      {"stray bytes", "\xFF\xFE", "\"\\xFF\\xFE\""},
      {"lone continuation byte", "a\x80", "\"a\\x80\""},
      {"cut sequence at the end", "a\xE2\x82", "\"a\\xE2\\x82\""},
      {"cut sequence before ASCII", "\xE2\x82" "a", "\"\\xE2\\x82a\""},
      {"overlong slash", "\xC0\xAF", "\"\\xC0\\xAF\""},
      {"overlong three bytes", "\xE0\x80\xAF", "\"\\xE0\\x80\\xAF\""},
      {"surrogate", "\xED\xA0\x80", "\"\\xED\\xA0\\x80\""},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\"\\xF4\\x90\\x80\\x80\""},
      // Cut after 64 characters, however many bytes each takes.
      {"exactly 64", sixtyFour, "\"" + sixtyFour + "\""},
      {"65", sixtyFour + "1", "\"" + sixtyFour + "...\""},
      {"a character is never cut", std::string(63, '1') + "\xE2\x82\xAC" "1",
       "\"" + std::string(63, '1') + "\xE2\x82\xAC...\""},
      {"escapes count one each", std::string(70, '\x01'), "\"" + sixtyFourEscapes + "...\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Quote(c.text), c.quoted);
  }
}

}  // namespace
}  // namespace tornal
