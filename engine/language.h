#pragma once
// The language of the texts the core writes for the user: German today, the
// default, with a decimal comma; English with a decimal point.

namespace velmora {

enum class Language { German, English };

constexpr char DecimalSeparator(Language language) { return language == Language::German ? ',' : '.'; }

}  // namespace velmora
