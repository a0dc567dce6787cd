// Our PNG decoder of the WebAssembly build against libpng: the committed
// backgrounds and pictures libpng writes with every row filter decode to
// the same pixels, and what the decoder does not read is refused with the
// reason.
#include "render/rgb_png_decoder.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "render/embedded_backgrounds.h"
#include "render/png_reader.h"

namespace velmora {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Gradients, noise and flat areas, so that each row filter has work to do.
DiagramBitmap GradientsNoiseAndFlats() {
  DiagramBitmap bitmap;
  std::uint32_t noise = 7;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      noise = noise * 1664525u + 1013904223u;
      const bool flat = (x / 90 + y / 65) % 3 == 0;
      bitmap.SetPixel(x, y,
                      flat ? kWhiteRgb
                           : Rgb{static_cast<std::uint8_t>(x + y), static_cast<std::uint8_t>(3 * y - x),
                                 static_cast<std::uint8_t>((x * y) ^ (noise >> 28))});
    }
  }
  return bitmap;
}

// `bitmap` as libpng writes it with the given row filters and zlib settings.
Bytes EncodeWithLibpng(const DiagramBitmap& bitmap, int filters, int level, int strategy) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    ADD_FAILURE() << "libpng could not write the picture";
    return {};
  }
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t size) {
        static_cast<Bytes*>(png_get_io_ptr(p))
            ->insert(static_cast<Bytes*>(png_get_io_ptr(p))->end(), data, data + size);
      },
      nullptr);
  png_set_IHDR(png, info, bitmap.Width(), bitmap.Height(), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
  png_set_compression_level(png, level);
  png_set_compression_strategy(png, strategy);
  png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
  png_write_info(png, info);
  for (int y = 0; y < bitmap.Height(); ++y) png_write_row(png, bitmap.Row(y));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

void Append32(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

Bytes Chunk(const std::string& type, const Bytes& body) {
  Bytes chunk;
  Append32(chunk, static_cast<std::uint32_t>(body.size()));
  chunk.insert(chunk.end(), type.begin(), type.end());
  chunk.insert(chunk.end(), body.begin(), body.end());
  const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, chunk.data() + 4, static_cast<uInt>(chunk.size() - 4)));
  Append32(chunk, crc);
  return chunk;
}

struct Header {
  std::uint32_t width = 720, height = 520;
  std::uint8_t bitDepth = 8, colourType = 2, interlace = 0;
};

// A PNG file built chunk by chunk: the header, `before` (chunks ahead of
// the image data), the compressed rows (each row's filter type in front of
// its bytes) and IEND.
Bytes BuildPng(const Header& h, const Bytes& rows, const Bytes& before = {}) {
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes ihdr;
  Append32(ihdr, h.width);
  Append32(ihdr, h.height);
  ihdr.insert(ihdr.end(), {h.bitDepth, h.colourType, 0, 0, h.interlace});
  const Bytes header = Chunk("IHDR", ihdr);
  png.insert(png.end(), header.begin(), header.end());
  png.insert(png.end(), before.begin(), before.end());
  uLongf size = compressBound(static_cast<uLong>(rows.size()));
  Bytes compressed(size);
  EXPECT_EQ(compress(compressed.data(), &size, rows.data(), static_cast<uLong>(rows.size())), Z_OK);
  compressed.resize(size);
  for (const Bytes& chunk : {Chunk("IDAT", compressed), Chunk("IEND", {})})
    png.insert(png.end(), chunk.begin(), chunk.end());
  return png;
}

// White rows with filter type 0; one row may get another filter type.
Bytes Rows(int height = 520, int badRow = -1, std::uint8_t badFilter = 0) {
  Bytes rows;
  for (int y = 0; y < height; ++y) {
    rows.push_back(y == badRow ? badFilter : 0);
    rows.insert(rows.end(), DiagramBitmap::kBytesPerRow, 255);
  }
  return rows;
}

TEST(RgbPngDecoder, DecodesTheEmbeddedBackgroundsAsLibpngDoes) {
  const struct {
    const char* name;
    std::span<const unsigned char> png;
  } backgrounds[] = {{"angle", embedded::AngleBackgroundPng()},
                     {"wavelength", embedded::WavelengthBackgroundPng()},
                     {"energy", embedded::EnergyBackgroundPng()}};
  for (const auto& background : backgrounds) {
    SCOPED_TRACE(background.name);
    const Result<DiagramBitmap> expected = DecodePng(background.png);
    ASSERT_TRUE(expected);
    const Result<DiagramBitmap> result = DecodeRgbPng(background.png);
    ASSERT_TRUE(result) << result.Error();
    EXPECT_TRUE(result.Value() == expected.Value());
    EXPECT_FALSE(result.Value() == DiagramBitmap()) << "a background is not blank";
  }
}

TEST(RgbPngDecoder, ReadsEveryRowFilterAndBlockTypeLibpngWrites) {
  const struct {
    const char* name;
    int filters;
    int level;
    int strategy;
  } cases[] = {
      {"none", PNG_FILTER_NONE, 6, Z_DEFAULT_STRATEGY},
      {"sub", PNG_FILTER_SUB, 6, Z_DEFAULT_STRATEGY},
      {"up", PNG_FILTER_UP, 6, Z_DEFAULT_STRATEGY},
      {"average", PNG_FILTER_AVG, 6, Z_DEFAULT_STRATEGY},
      {"Paeth", PNG_FILTER_PAETH, 6, Z_DEFAULT_STRATEGY},
      {"adaptive", PNG_ALL_FILTERS, 9, Z_FILTERED},
      {"stored blocks", PNG_ALL_FILTERS, 0, Z_DEFAULT_STRATEGY},
      {"fixed Huffman", PNG_ALL_FILTERS, 9, Z_FIXED},
  };
  const DiagramBitmap picture = GradientsNoiseAndFlats();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes png = EncodeWithLibpng(picture, c.filters, c.level, c.strategy);
    const Result<DiagramBitmap> result = DecodeRgbPng(png);
    ASSERT_TRUE(result) << result.Error();
    EXPECT_TRUE(result.Value() == picture);
  }
}

TEST(RgbPngDecoder, RefusesWhatItDoesNotReadWithTheReason) {
  const Bytes white = BuildPng({}, Rows());
  Bytes wrongCrc = white;
  wrongCrc[8 + 8 + 13] ^= 1;  // IHDR's CRC
  Bytes noGamma;
  Append32(noGamma, 100000);
  const struct {
    const char* name;
    Bytes png;
    const char* reason;
  } cases[] = {
      {"empty", {}, "PNG signature"},
      {"truncated", Bytes(white.begin(), white.begin() + 40), "before the IEND"},
      {"wrong CRC", wrongCrc, "CRC of the IHDR chunk"},
      {"other size", BuildPng({.width = 719}, Rows()), "719 x 520 pixels"},
      {"RGBA", BuildPng({.colourType = 6}, Rows()), "colour type 6 at bit depth 8"},
      {"16 bits", BuildPng({.bitDepth = 16}, Rows()), "colour type 2 at bit depth 16"},
      {"palette", BuildPng({.colourType = 3}, Rows()), "colour type 3"},
      {"interlaced", BuildPng({.interlace = 1}, Rows()), "interlaced"},
      {"transparency", BuildPng({}, Rows(), Chunk("tRNS", {0, 255, 0, 255, 0, 255})), "tRNS"},
      {"gamma", BuildPng({}, Rows(), Chunk("gAMA", noGamma)), "gAMA"},
      {"unknown critical chunk", BuildPng({}, Rows(), Chunk("VLMR", {1, 2})), "critical chunk VLMR"},
      {"too few rows", BuildPng({}, Rows(519)), "holds 1121559 bytes, not 1123720"},
      {"too many rows", BuildPng({}, Rows(521)), "more than 1123720 bytes"},
      {"unknown filter", BuildPng({}, Rows(520, 17, 5)), "row 17 has the unknown filter type 5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Result<DiagramBitmap> result = DecodeRgbPng(c.png);
    EXPECT_FALSE(result);
    EXPECT_NE(result.Error().find(c.reason), std::string::npos) << result.Error();
  }
  // What it refuses for lack of support is otherwise sound: the same rows
  // with nothing unusual decode.
  const Result<DiagramBitmap> plain = DecodeRgbPng(BuildPng({}, Rows(), Chunk("tEXt", {'a', 0, 'b'})));
  ASSERT_TRUE(plain) << plain.Error();
  EXPECT_TRUE(plain.Value() == DiagramBitmap());
}

// A background damaged byte by byte, its CRCs left as they are and made
// right again (so the damage reaches the image data): our decoder is the
// stricter one (libpng, for one, passes over surplus image data), but what
// it accepts, libpng accepts with the same pixels. No prefix is accepted.
TEST(RgbPngDecoder, AcceptsNoDamagedBackgroundThatLibpngRefuses) {
  const std::span<const unsigned char> original = embedded::AngleBackgroundPng();
  const Bytes png(original.begin(), original.end());
  // The IDAT chunk follows IHDR (25 bytes) and sRGB (13 bytes).
  const std::size_t idat = 8 + 25 + 13;
  const std::size_t idatLength =
      (std::size_t{png[idat]} << 24) | (png[idat + 1] << 16) | (png[idat + 2] << 8) | png[idat + 3];
  int accepted = 0, refused = 0;
  for (std::size_t i = 0; i < png.size(); i += 13) {
    for (bool fixCrc : {false, true}) {
      Bytes damaged = png;
      damaged[i] ^= 0x10;
      if (fixCrc && i >= idat + 8 && i < idat + 8 + idatLength) {
        const std::uint32_t crc =
            static_cast<std::uint32_t>(crc32(0, &damaged[idat + 4], static_cast<uInt>(idatLength + 4)));
        for (int k = 0; k < 4; ++k) damaged[idat + 8 + idatLength + k] = static_cast<std::uint8_t>(crc >> (24 - 8 * k));
      }
      const Result<DiagramBitmap> result = DecodeRgbPng(damaged);
      if (!result) {
        EXPECT_FALSE(result.Error().empty());
        ++refused;
        continue;
      }
      ++accepted;
      const Result<DiagramBitmap> expected = DecodePng(damaged);
      ASSERT_TRUE(expected) << "byte " << i << (fixCrc ? " with the CRC made right" : "");
      ASSERT_TRUE(result.Value() == expected.Value()) << "byte " << i;
    }
  }
  // Damage to the sRGB chunk or past IEND is harmless; damage to the image
  // data mostly is not.
  EXPECT_GT(accepted, 0);
  EXPECT_GT(refused, 0);
  for (std::size_t length = 0; length < png.size(); length += 11) {
    const Result<DiagramBitmap> result = DecodeRgbPng(std::span(png).first(length));
    EXPECT_FALSE(result) << length;
    EXPECT_FALSE(result.Error().empty());
  }
}

}  // namespace
}  // namespace velmora
