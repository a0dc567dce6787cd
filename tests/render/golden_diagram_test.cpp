// Composed diagrams of whole sweeps compared with reviewed images.
//
// To accept new images after an intended change, run the test with
// VELMORA_UPDATE_GOLDEN=1; it writes the images into tests/render/golden
// instead of comparing. Look at them before committing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/control_state.h"
#include "engine/spectrum.h"
#include "render/diagram.h"
#include "render/png_reader.h"
#include "render/png_writer.h"
#include "tests/support/named_states.h"

namespace velmora {
namespace {

const std::filesystem::path kGoldenDir = VELMORA_GOLDEN_DIR;

using test::NamedState;

// The states with a reviewed image, tests/render/golden/<name>.png.
std::vector<NamedState> GoldenCases() {
  std::vector<NamedState> cases;
  for (const char* name : {"start", "compare_spectra", "energy_scale2_gadolinium", "tungsten_120kv_full_current"}) {
    cases.push_back({name, test::StateNamed(name)});
  }
  return cases;
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class GoldenDiagrams : public testing::TestWithParam<NamedState> {};

TEST_P(GoldenDiagrams, MatchTheReviewedImage) {
  const NamedState& c = GetParam();
  DiagramBitmap diagram;
  ComposeDiagram(c.state, ComputeSpectrum(c.state), diagram);

  const std::filesystem::path golden = kGoldenDir / (std::string(c.name) + ".png");
  if (std::getenv("VELMORA_UPDATE_GOLDEN") != nullptr) {
    const Result<void> written = WritePng(diagram, golden);
    ASSERT_TRUE(written) << written.Error();
    GTEST_SKIP() << "wrote " << golden;
  }

  const Result<DiagramBitmap> expected = DecodePng(ReadFile(golden));
  ASSERT_TRUE(expected) << "cannot read " << golden << ": " << expected.Error()
                        << " (VELMORA_UPDATE_GOLDEN=1 writes it)";
  int differing = 0;
  for (int y = 0; y < diagram.Height(); ++y)
    for (int x = 0; x < diagram.Width(); ++x)
      if (diagram.Pixel(x, y) != expected.Value().Pixel(x, y) && differing++ < 5)
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") differs";
  EXPECT_EQ(differing, 0) << "pixels differ from " << golden;
}

INSTANTIATE_TEST_SUITE_P(States, GoldenDiagrams, testing::ValuesIn(GoldenCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComposeDiagram, LeavesNothingOfTheDiagramBefore) {
  DiagramBitmap reused;
  for (const NamedState& c : GoldenCases()) {
    ComposeDiagram(c.state, ComputeSpectrum(c.state), reused);
    DiagramBitmap fresh;
    ComposeDiagram(c.state, ComputeSpectrum(c.state), fresh);
    EXPECT_TRUE(reused == fresh) << c.name;
  }
}

}  // namespace
}  // namespace velmora
