#pragma once
// Real-to-integer conversion shared by every model and drawing routine.
#include <cstdint>

namespace orvel {

// Truncates toward zero, like the original's Trunc. Values that do not fit in
// 32 bits saturate to INT32_MIN / INT32_MAX; NaN gives 0. Never undefined.
std::int32_t Trunc(double v);

// The same saturating rule for a 64-bit intermediate (stem heights, pixel rows).
std::int32_t ClampToInt32(std::int64_t v);

// Integer division truncating toward zero ("div"); a zero divisor gives 0
// instead of a trap, so no caller value can crash the program.
std::int32_t Div(std::int64_t a, std::int64_t b);

// The smallest "round" full scale 1, 2, 2.5 or 5 times a power of ten that
// is at least v, so that the quarter and fifth ticks read round numbers; a
// value that is not positive and finite gives 1.
double NiceCeiling(double v);

}  // namespace orvel
