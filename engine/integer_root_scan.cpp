// The integer root scan: the first method of every solve.
#include "engine/integer_root_scan.h"

namespace tornal {

void IntegerRootScan(Polynomial&, std::uint8_t, RootTable&, std::uint8_t&) {}

}  // namespace tornal
