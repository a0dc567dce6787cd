#pragma once
// How strongly the window's surfaces set off its texts: the program's own
// greys, or a high-contrast look for bright classrooms and projectors, which
// wash out dark greys (form/palette.h gives the colours of each). A setting
// of the view, like the language: the state text's contrast=high, printed
// only where it is on; the export tool takes it and draws the same diagram.

#include <cstdint>
#include <optional>
#include <string_view>

namespace velmora {

enum class Contrast : std::uint8_t { Normal, High };

// "normal" or "high", as the state text and the command line write it.
constexpr std::string_view WordOf(Contrast contrast) { return contrast == Contrast::High ? "high" : "normal"; }

constexpr std::optional<Contrast> ContrastOfWord(std::string_view word) {
  if (word == WordOf(Contrast::Normal)) return Contrast::Normal;
  if (word == WordOf(Contrast::High)) return Contrast::High;
  return std::nullopt;
}

}  // namespace velmora
