#pragma once
// The tube current a position of its slider stands for: 0.02 mA a step,
// the position divided by 50 in mA (the slider's 1 to 500 give 0.02 to
// 10 mA). Said once, so that the slider's hint, what screen readers read and
// the saved numbers give the same number.

#include <string>

namespace velmora {

inline constexpr int kCurrentPositionsPerMilliampere = 50;

// The current in mA as the shortest text of its value, without the unit:
// "0,62" for position 31 with a decimal comma, "1" for 50.
std::string TubeCurrentText(int position, char decimalSeparator);

}  // namespace velmora
