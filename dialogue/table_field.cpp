/*
 * Right-aligns a number's ten-decimal text in a table field, written without a NUL.
 */
#include "dialogue/table_field.h"

#include <cstring>

namespace tornal {

char* AppendField(char* at, long double value) {
  char text[kTenDecimalsCapacity];
  const std::size_t size = FormatTenDecimals(value, text);
  // Text as wide as the field or wider still gets one blank before it.
  const std::size_t blanks = size < kFieldWidth ? kFieldWidth - size : 1;
  std::memset(at, ' ', blanks);
  std::memcpy(at + blanks, text, size);
  return at + blanks + size;
}

}  // namespace tornal
