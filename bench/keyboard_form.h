// Equations in the program's keyboard form: the degree on a line, the coefficients in
// decreasing powers of x on the next, then an empty line (the Enter the report waits for).
#ifndef TORNAL_BENCH_KEYBOARD_FORM_H_
#define TORNAL_BENCH_KEYBOARD_FORM_H_

#include <istream>
#include <ostream>

#include "engine/engine.h"

namespace tornal {
namespace bench {

// Coefficients are written with 21 significant digits, enough to read back every long double.
void WriteKeyboardForm(std::ostream& out, const Polynomial& P);

// Reads the next equation: a degree 0..30 and its coefficients, separated by any white space.
// False at the end of the input or on anything else.
bool ReadKeyboardForm(std::istream& in, Polynomial& P);

}  // namespace bench
}  // namespace tornal

#endif  // TORNAL_BENCH_KEYBOARD_FORM_H_
