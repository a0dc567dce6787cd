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

namespace velmora {
namespace {

const std::filesystem::path kGoldenDir = VELMORA_GOLDEN_DIR;

struct GoldenCase {
  const char* name;
  ControlState state;
};

std::vector<GoldenCase> GoldenCases() {
  ControlState start;

  ControlState compare;
  compare.filterOn = true;
  compare.curves = CurveChoice::CompareSpectra;

  ControlState gadolinium;
  gadolinium.axis = AxisMode::Energy;
  gadolinium.energyScale = 2;
  gadolinium.filterOn = true;
  gadolinium.material = FilterMaterial::Gadolinium;
  gadolinium.curves = CurveChoice::FilterAndSpectrum;

  ControlState tungsten;  // line peaks reaching far above the top
  tungsten.anode = Anode::Tungsten;
  tungsten.crystal = Crystal::KBr;
  tungsten.voltagePosition = 1200;
  tungsten.currentPosition = 500;

  return {{"start", start},
          {"compare_spectra", compare},
          {"energy_scale2_gadolinium", gadolinium},
          {"tungsten_120kv_full_current", tungsten}};
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class GoldenDiagrams : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenDiagrams, MatchTheReviewedImage) {
  const GoldenCase& c = GetParam();
  DiagramBitmap diagram;
  ComposeDiagram(c.state, ComputeSpectrum(c.state), diagram);

  const std::filesystem::path golden = kGoldenDir / (std::string(c.name) + ".png");
  if (std::getenv("VELMORA_UPDATE_GOLDEN") != nullptr) {
    const Result<void> written = WritePng(diagram, golden);
    ASSERT_TRUE(written) << written.Error();
    GTEST_SKIP() << "wrote " << golden;
  }

  const Result<DiagramBitmap> expected = DecodePng(ReadFile(golden));
  ASSERT_TRUE(expected) << "cannot read " << golden << ": " << expected.Error() << " (VELMORA_UPDATE_GOLDEN=1 writes it)";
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
  const std::vector<GoldenCase> cases = GoldenCases();
  DiagramBitmap reused;
  for (const GoldenCase& c : cases) {
    ComposeDiagram(c.state, ComputeSpectrum(c.state), reused);
    DiagramBitmap fresh;
    ComposeDiagram(c.state, ComputeSpectrum(c.state), fresh);
    EXPECT_TRUE(reused == fresh) << c.name;
  }
}

}  // namespace
}  // namespace velmora
