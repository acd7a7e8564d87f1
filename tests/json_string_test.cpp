/*
 * Appends each value to an empty string and compares the complete JSON literal, surrounding quotes
 * included.
 */
#include "number_text/json_string.h"

#include <gtest/gtest.h>

#include <string>

namespace tornal {
namespace {

TEST(JsonStringTest, EscapesAndReplaces) {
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
