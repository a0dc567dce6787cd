// The window's captions name the anodes and foils as their records do.
#include <gtest/gtest.h>

#include <string>

#include "engine/material_data.h"
#include "form/bindings.h"
#include "form/layout.h"

namespace velmora::form {
namespace {

// "Eisen (Z=26)" for the iron anode; the foil's button carries its German
// name (some with a trailing space, as the window always had them).
TEST(MaterialCaptions, ButtonsNameTheRecordsMaterials) {
  int anodes = 0, foils = 0;
  for (const Binding& b : kBindings) {
    const std::string caption(RowOf(b.control).caption);
    if (b.meaning == Meaning::Anode) {
      const AnodeData& a = AnodeDataOf(static_cast<Anode>(b.value));
      EXPECT_EQ(caption, std::string(a.germanName) + " (Z=" + std::to_string(a.atomicNumber) + ")");
      ++anodes;
    } else if (b.meaning == Meaning::FilterMaterial) {
      const FoilData& f = FoilDataOf(static_cast<FilterMaterial>(b.value));
      EXPECT_EQ(caption.substr(0, caption.find_last_not_of(' ') + 1), f.germanName);
      ++foils;
    }
  }
  EXPECT_EQ(anodes, kAnodeCount);
  EXPECT_EQ(foils, kFoilCount);
}

}  // namespace
}  // namespace velmora::form
