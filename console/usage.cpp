/*
 * Draws a framed help screen as UTF-8 text, building each row as a complete string padded by
 * display columns rather than bytes, so that the right edge lines up, before writing any of them.
 */
#include "console/usage.h"

#include <string>

#include "console/platform.h"

namespace tornal {
namespace {

constexpr int kBoxIndent = 10;
constexpr int kBoxInner = 60;  // columns between the two frame characters

const char kHorizontal[] = "─";
const char kVertical[] = "│";
const char kArrow[] = "►";

std::string Repeat(const char* piece, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += piece;
  return s;
}

// Columns of UTF-8 text: one per character, continuation bytes not counted.
int Columns(const std::string& text) {
  int columns = 0;
  for (unsigned char c : text) {
    // Continuation bytes have the form 10xxxxxx, so the three bytes of the arrow count as one
    // column.
    if ((c & 0xC0) != 0x80) ++columns;
  }
  return columns;
}

// Requires content of at most kBoxInner columns: a negative count would turn into a huge size in
// the string constructor, which then throws.
std::string Row(const char* left, const std::string& content, const char* right) {
  return std::string(kBoxIndent, ' ') + left + content +
         std::string(kBoxInner - Columns(content), ' ') + right;
}

std::string Inner(const std::string& content) { return Row(kVertical, content, kVertical); }

}  // namespace

void WriteUsage(std::ostream& out, bool terminal) {
  const std::string empty = Inner("");
  // The title row fills the frame exactly, 13 + 36 + 11 = 60 columns, so Row adds no padding to
  // it.
  const std::string rows[] = {
      Row("┌", Repeat(kHorizontal, 13) + " RESOLUTION OF POLYNOMIAL EQUATIONS " +
                   Repeat(kHorizontal, 11), "┐"),
      empty,
      Inner(std::string("   Usage ") + kArrow + " TORNAL option1 option2"),
      empty,
      Inner("   where"),
      empty,
      Inner("        option1 = 0 or 1"),
      empty,
      Inner("        option2 = K, to enter coefficients by keyboard"),
      empty,
      Inner("        option2 = R, to generate ramdomly the coefficients"),
      empty,
      Inner(std::string("   Example ") + kArrow + " TORNAL 0 R"),
      empty,
      Row("└", Repeat(kHorizontal, kBoxInner), "┘"),
  };
  if (terminal) {
    WriteClearScreen(out);
    WriteBell(out);
  }
  out << '\n';
  for (const std::string& row : rows) out << row << '\n';
  out << '\n';
}

}  // namespace tornal
