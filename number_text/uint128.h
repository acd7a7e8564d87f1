// The unsigned 128-bit integer of the decimal writers: wide enough for a 64-bit significand
// times the powers of ten they multiply it by.
#ifndef TORNAL_NUMBER_TEXT_UINT128_H_
#define TORNAL_NUMBER_TEXT_UINT128_H_

namespace tornal {

using Uint128 = unsigned __int128;

}  // namespace tornal

#endif  // TORNAL_NUMBER_TEXT_UINT128_H_
