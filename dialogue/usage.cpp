/*
 * Builds the usage box in memory, then writes it after the optional screen clear and bell.
 * WriteUsage picks one character set, and Row frames each line with it, padding by Columns instead
 * of bytes so that the right edge lines up in UTF-8 too.
 */
#include "dialogue/usage.h"

#include <string>

#include "dialogue/terminal_control.h"

namespace tornal {
namespace {

constexpr int kBoxIndent = 10;
constexpr int kBoxInner = 60;  // columns between the two frame characters

// The frame and the arrow in one character set.
struct BoxCharacters {
  const char* horizontal;
  const char* vertical;
  const char* topLeft;
  const char* topRight;
  const char* bottomLeft;
  const char* bottomRight;
  const char* arrow;
};

constexpr BoxCharacters kLineDrawing{"─", "│", "┌", "┐", "└", "┘", "►"};
constexpr BoxCharacters kAscii{"-", "|", "+", "+", "+", "+", ">"};

std::string Repeat(const char* piece, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += piece;
  return s;
}

// Columns of UTF-8 text: one per character, continuation bytes not counted.
int Columns(const std::string& text) {
  int columns = 0;
  for (unsigned char c : text) {
    // Continuation bytes have the form 10xxxxxx, so the three-byte arrow ► counts once.
    if ((c & 0xC0) != 0x80) ++columns;
  }
  return columns;
}

// Requires: content of at most kBoxInner columns; a negative difference would turn into a huge
// unsigned padding length.
std::string Row(const char* left, const std::string& content, const char* right) {
  return std::string(kBoxIndent, ' ') + left + content +
         std::string(kBoxInner - Columns(content), ' ') + right;
}

}  // namespace

void WriteUsage(std::ostream& out, UsageStyle style) {
  const BoxCharacters& box = style.lineDrawing ? kLineDrawing : kAscii;
  const auto inner = [&box](const std::string& content) {
    return Row(box.vertical, content, box.vertical);
  };
  const std::string empty = inner("");
  // The title row fills the frame exactly: 13 + 36 + 11 = 60 columns, so Row adds no padding.
  const std::string rows[] = {
      Row(box.topLeft,
          Repeat(box.horizontal, 13) + " RESOLUTION OF POLYNOMIAL EQUATIONS " +
              Repeat(box.horizontal, 11),
          box.topRight),
      empty,
      inner(std::string("   Usage ") + box.arrow + " tornal option1 option2"),
      empty,
      inner("   where"),
      empty,
      inner("        option1 = 0 or 1"),
      empty,
      inner("        option2 = K, to enter coefficients by keyboard"),
      empty,
      inner("        option2 = R, to generate randomly the coefficients"),
      empty,
      inner(std::string("   Example ") + box.arrow + " tornal 0 R"),
      empty,
      Row(box.bottomLeft, Repeat(box.horizontal, kBoxInner), box.bottomRight),
  };
  // The clear comes first, since it would erase anything already written to the screen.
  if (style.clearScreen) WriteClearScreen(out);
  if (style.bell) WriteBell(out);
  out << '\n';
  for (const std::string& row : rows) out << row << '\n';
  out << '\n';
}

}  // namespace tornal
