// Damaged pictures must come back as error values: no crash, no exit(), and
// nothing printed, whatever libjpeg finds wrong with them.
#include "ui/overlay_picture/jpeg_picture.h"
#include "ui/overlay_picture/overlay_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace velmora {
namespace {

using Bytes = std::vector<unsigned char>;

// Offset of the first marker segment of the given type (0xFF, type),
// walking the segments from the start of the file; the walk stops at the
// start of the image data.
std::size_t FindSegment(const Bytes& jpeg, unsigned char type) {
  std::size_t at = 2;  // after the start-of-image marker
  while (at + 3 < jpeg.size() && jpeg[at] == 0xFF) {
    if (jpeg[at + 1] == type) return at;
    if (jpeg[at + 1] == 0xDA) break;
    at += 2 + (static_cast<std::size_t>(jpeg[at + 2]) << 8 | jpeg[at + 3]);
  }
  ADD_FAILURE() << "no segment of type " << static_cast<int>(type);
  return 0;
}

Bytes Intact() {
  const auto picture = DataTableJpeg();
  return Bytes(picture.begin(), picture.end());
}

struct Damage {
  const char* name;
  std::function<Bytes(Bytes)> apply;
  bool headerReadable;    // the markers before the image data are intact
  const char* complaint;  // part of libjpeg's message
};

// The frame header (SOF0) holds: length (2 bytes), precision (1), height
// (2), width (2), ...
Bytes WithFrameSize(Bytes jpeg, int width, int height) {
  const std::size_t sof = FindSegment(jpeg, 0xC0);
  jpeg[sof + 5] = static_cast<unsigned char>(height >> 8);
  jpeg[sof + 6] = static_cast<unsigned char>(height & 0xFF);
  jpeg[sof + 7] = static_cast<unsigned char>(width >> 8);
  jpeg[sof + 8] = static_cast<unsigned char>(width & 0xFF);
  return jpeg;
}

const Damage kDamages[] = {
    {"empty", [](Bytes) { return Bytes(); }, false, "Empty input file"},
    {"a PNG, not a JPEG",
     [](Bytes jpeg) {
       const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
       std::copy(std::begin(png), std::end(png), jpeg.begin());
       return jpeg;
     },
     false, "Not a JPEG file"},
    {"cut inside the header",
     [](Bytes jpeg) {
       jpeg.resize(100);
       return jpeg;
     },
     false, "Premature end of JPEG file"},
    {"cut in the middle of the image data",
     [](Bytes jpeg) {
       jpeg.resize(jpeg.size() / 2);
       return jpeg;
     },
     true, "Premature end of JPEG file"},
    {"end-of-image marker missing",
     [](Bytes jpeg) {
       jpeg.resize(jpeg.size() - 2);
       return jpeg;
     },
     true, "Premature end of JPEG file"},
    {"image data overwritten with noise",
     [](Bytes jpeg) {
       unsigned state = 12345;
       for (std::size_t i = 0; i < 256; ++i) {
         state = state * 1103515245u + 12345u;
         jpeg[jpeg.size() / 2 + i] = static_cast<unsigned char>(state >> 16);
       }
       return jpeg;
     },
     true, "Corrupt JPEG data"},
    {"frame header claims zero height", [](Bytes jpeg) { return WithFrameSize(std::move(jpeg), 661, 0); }, false,
     "Empty JPEG image"},
    // 60000 x 60000 pixels would be 10.8 GB of RGB; the data behind the
    // header runs out long before, and nothing of that size is allocated.
    {"frame header claims 60000 x 60000 pixels",
     [](Bytes jpeg) { return WithFrameSize(std::move(jpeg), 60000, 60000); }, true, "Corrupt JPEG data"},
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedPicture : public testing::TestWithParam<Damage> {};

TEST_P(DamagedPicture, GivesAnErrorValueAndPrintsNothing) {
  const Damage& damage = GetParam();
  const Bytes jpeg = damage.apply(Intact());

  testing::internal::CaptureStderr();
  const Result<JpegSize> header = ReadJpegSize(jpeg);
  const Result<RgbPicture> picture = DecodeJpeg(jpeg);
  const std::string printed = testing::internal::GetCapturedStderr();

  EXPECT_EQ(header.Ok(), damage.headerReadable);
  if (!header.Ok()) {
    EXPECT_NE(header.Error().find(damage.complaint), std::string::npos) << header.Error();
  }
  ASSERT_FALSE(picture.Ok());
  EXPECT_EQ(picture.Error().rfind("JPEG: ", 0), 0u) << picture.Error();
  EXPECT_NE(picture.Error().find(damage.complaint), std::string::npos) << picture.Error();
  EXPECT_EQ(printed, "");
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedPicture, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

TEST(DamagedPicture, HeaderOfAnOversizedFrameIsReadAsStated) {
  // Reading the header decodes nothing, so it reports what the header says.
  const Result<JpegSize> header = ReadJpegSize(WithFrameSize(Intact(), 60000, 50000));
  ASSERT_TRUE(header.Ok()) << header.Error();
  EXPECT_EQ(header.Value().width, 60000);
  EXPECT_EQ(header.Value().height, 50000);
}

TEST(DamagedPicture, DecodingAgainAfterAFailureWorks) {
  // The error trap leaves no state behind that spoils the next picture.
  Bytes cut = Intact();
  cut.resize(1000);
  ASSERT_FALSE(DecodeJpeg(cut).Ok());
  const Result<RgbPicture> picture = DecodeJpeg(Intact());
  ASSERT_TRUE(picture.Ok()) << picture.Error();
  EXPECT_EQ(picture.Value().width, 661);
}

}  // namespace
}  // namespace velmora
