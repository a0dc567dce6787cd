#include "render/rgb_png_decoder.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "render/inflate.h"

namespace velmora {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kRowBytes = DiagramBitmap::kBytesPerRow;
constexpr std::size_t kBytesPerPixel = DiagramBitmap::kBytesPerPixel;
// gAMA's value for sRGB, 1/2.2 in units of 1/100000.
constexpr std::uint32_t kSrgbGamma = 45455;

std::uint32_t BigEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// CRC-32 as PNG defines it (ISO 3309, reflected, polynomial 0xEDB88320).
std::uint32_t Crc32(std::span<const std::uint8_t> data) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::uint8_t byte : data) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::uint8_t Paeth(int left, int up, int upLeft) {
  const int estimate = left + up - upLeft;
  const int toLeft = std::abs(estimate - left);
  const int toUp = std::abs(estimate - up);
  const int toUpLeft = std::abs(estimate - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<std::uint8_t>(left);
  if (toUp <= toUpLeft) return static_cast<std::uint8_t>(up);
  return static_cast<std::uint8_t>(upLeft);
}

Result<void> Refuse(std::string why) { return Result<void>::Failure(std::move(why)); }

// Undoes the row filters (PNG filter method 0) in place. `data` holds each
// row after its filter byte; the rows end up one after another from its
// start, then the buffer is cut to them. Row y is written y + 1 bytes before
// where its filtered bytes lie, so every byte is read before anything is
// written over it, and the row above stays whole. Working in place spares
// the opening page a second picture's worth of fresh memory.
Result<void> UnfilterInPlace(std::vector<std::uint8_t>& data) {
  assert(data.size() == (kRowBytes + 1) * DiagramBitmap::kHeight && "a filter byte and a row per line");
  static const std::array<std::uint8_t, kRowBytes> kZeroRow{};
  std::uint8_t* const bytes = data.data();
  const std::uint8_t* previous = kZeroRow.data();
  for (int y = 0; y < DiagramBitmap::kHeight; ++y) {
    const std::uint8_t* in = bytes + static_cast<std::size_t>(y) * (kRowBytes + 1);
    const std::uint8_t filter = *in++;
    std::uint8_t* row = bytes + static_cast<std::size_t>(y) * kRowBytes;
    for (std::size_t i = 0; i < kRowBytes; ++i) {
      const int left = i >= kBytesPerPixel ? row[i - kBytesPerPixel] : 0;
      const int up = previous[i];
      const int upLeft = i >= kBytesPerPixel ? previous[i - kBytesPerPixel] : 0;
      int predicted = 0;
      switch (filter) {
        case 0: predicted = 0; break;
        case 1: predicted = left; break;
        case 2: predicted = up; break;
        case 3: predicted = (left + up) / 2; break;
        case 4: predicted = Paeth(left, up, upLeft); break;
        default: return Refuse("row " + std::to_string(y) + " has the unknown filter type " + std::to_string(filter));
      }
      row[i] = static_cast<std::uint8_t>(in[i] + predicted);
    }
    previous = row;
  }
  data.resize(kRowBytes * DiagramBitmap::kHeight);
  return Result<void>::Success();
}

Result<DiagramBitmap> Failure(std::string error) { return Result<DiagramBitmap>::Failure(std::move(error)); }

// The header's fields, refused unless they describe a picture this decoder
// reads.
Result<void> CheckHeader(std::span<const std::uint8_t> header) {
  if (header.size() != 13) return Refuse("the IHDR chunk is " + std::to_string(header.size()) + " bytes long, not 13");
  const std::uint32_t width = BigEndian32(&header[0]);
  const std::uint32_t height = BigEndian32(&header[4]);
  const unsigned bitDepth = header[8], colourType = header[9];
  if (width != DiagramBitmap::kWidth || height != DiagramBitmap::kHeight) {
    return Refuse("the picture is " + std::to_string(width) + " x " + std::to_string(height) +
                  " pixels, not 720 x 520");
  }
  if (colourType != 2 || bitDepth != 8) {
    return Refuse("the picture has colour type " + std::to_string(colourType) + " at bit depth " +
                  std::to_string(bitDepth) + "; only 8-bit RGB (colour type 2) is supported");
  }
  if (header[10] != 0 || header[11] != 0) return Refuse("the picture uses an unknown compression or filter method");
  if (header[12] != 0) return Refuse("the picture is interlaced; only non-interlaced pictures are supported");
  return Result<void>::Success();
}

}  // namespace

Result<DiagramBitmap> DecodeRgbPng(std::span<const std::uint8_t> data) {
  if (data.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), data.begin())) {
    return Failure("the data does not start with the PNG signature");
  }
  std::vector<std::uint8_t> compressed;
  bool headerSeen = false;
  std::size_t position = kSignature.size();
  for (;;) {
    if (data.size() - position < 12) return Failure("the data ends before the IEND chunk");
    const std::uint32_t length = BigEndian32(&data[position]);
    if (length > data.size() - position - 12) return Failure("a chunk runs past the end of the data");
    const std::span<const std::uint8_t> typeAndBody = data.subspan(position + 4, 4 + length);
    const std::string_view type(reinterpret_cast<const char*>(typeAndBody.data()), 4);
    const std::span<const std::uint8_t> body = typeAndBody.subspan(4);
    const bool critical = (type[0] & 0x20) == 0;  // upper-case first letter
    const bool intact = Crc32(typeAndBody) == BigEndian32(&data[position + 8 + length]);
    position += 12 + length;
    if (!intact && critical) return Failure("the CRC of the " + std::string(type) + " chunk does not match its data");
    // libpng skips a damaged ancillary chunk; so do we.
    if (!intact) continue;

    if (!headerSeen) {
      if (type != "IHDR") return Failure("the first chunk is " + std::string(type) + ", not IHDR");
      if (const Result<void> checked = CheckHeader(body); !checked) return Failure(checked.Error());
      headerSeen = true;
    } else if (type == "IDAT") {
      compressed.insert(compressed.end(), body.begin(), body.end());
    } else if (type == "IEND") {
      break;
    } else if (type == "tRNS") {
      return Failure("the picture has a tRNS chunk; transparency is not supported");
    } else if (type == "gAMA" && (length != 4 || BigEndian32(body.data()) != kSrgbGamma)) {
      return Failure("the picture's gAMA chunk is not the sRGB value; gamma correction is not supported");
    } else if (type == "IHDR" || (critical && type != "PLTE")) {
      // A decoder must understand every critical chunk; PLTE is only a
      // suggestion for RGB pictures.
      return Failure("the picture has the unsupported critical chunk " + std::string(type));
    }
  }
  if (compressed.empty()) return Failure("the picture has no IDAT chunk");

  const std::size_t filteredSize = (kRowBytes + 1) * DiagramBitmap::kHeight;
  Result<std::vector<std::uint8_t>> inflated = InflateZlib(compressed, filteredSize);
  if (!inflated) return Failure("the image data is broken: " + inflated.Error());
  std::vector<std::uint8_t> pixels = std::move(inflated).Value();
  if (pixels.size() != filteredSize) {
    return Failure("the image data holds " + std::to_string(pixels.size()) + " bytes, not " +
                   std::to_string(filteredSize));
  }
  if (const Result<void> unfiltered = UnfilterInPlace(pixels); !unfiltered) return Failure(unfiltered.Error());
  return Result<DiagramBitmap>::Success(DiagramBitmap::FromBytes(std::move(pixels)));
}

}  // namespace velmora
