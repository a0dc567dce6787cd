#include "render/inflate.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace velmora {
namespace {

constexpr int kMaxCodeBits = 15;
constexpr int kLiteralLengthCodes = 288;  // 286 and 287 take part in the fixed code but never occur
constexpr int kDistanceCodes = 30;

// Bits of the deflate data, least significant first (RFC 1951, 3.1.1).
class BitReader {
 public:
  explicit BitReader(std::span<const std::uint8_t> data) : data_(data) {}

  // The next `count` (0..16) bits as a number; false when the data ends.
  bool Bits(int count, std::uint32_t& value) {
    while (held_ < count) {
      if (position_ >= data_.size()) return false;
      buffer_ |= static_cast<std::uint32_t>(data_[position_++]) << held_;
      held_ += 8;
    }
    value = buffer_ & ((1u << count) - 1);
    buffer_ >>= count;
    held_ -= count;
    return true;
  }

  // Drops the bits up to the next byte boundary; fewer than 8 are ever held.
  void AlignToByte() {
    buffer_ = 0;
    held_ = 0;
  }

  bool Byte(std::uint8_t& value) {
    if (position_ >= data_.size()) return false;
    value = data_[position_++];
    return true;
  }

  std::size_t Position() const { return position_; }

 private:
  std::span<const std::uint8_t> data_;
  std::size_t position_ = 0;
  std::uint32_t buffer_ = 0;
  int held_ = 0;
};

// A canonical Huffman code given by its code lengths, decoded a bit at a
// time: the pictures are a few kilobytes of compressed data, so speed does
// not matter here.
class HuffmanCode {
 public:
  // False when the lengths over-subscribe the code space. An incomplete code
  // is accepted; reading one of its unused codes is an error then.
  bool Build(std::span<const std::uint8_t> lengths) {
    counts_.fill(0);
    for (std::uint8_t length : lengths) ++counts_[length];
    counts_[0] = 0;
    int left = 1;
    for (int bits = 1; bits <= kMaxCodeBits; ++bits) {
      left = 2 * left - counts_[bits];
      if (left < 0) return false;
    }
    std::array<int, kMaxCodeBits + 2> offsets{};
    for (int bits = 1; bits <= kMaxCodeBits; ++bits) offsets[bits + 1] = offsets[bits] + counts_[bits];
    for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
      if (lengths[symbol] != 0) symbols_[offsets[lengths[symbol]]++] = static_cast<std::uint16_t>(symbol);
    }
    return true;
  }

  static constexpr int kEndOfData = -1;
  static constexpr int kNoCode = -2;

  // The next symbol, or kEndOfData or kNoCode (the bits are none of the
  // code's codes).
  int Decode(BitReader& in) const {
    int code = 0;   // the bits read so far
    int first = 0;  // the first code of the current length
    int index = 0;  // index of that code's symbol in symbols_
    for (int bits = 1; bits <= kMaxCodeBits; ++bits) {
      std::uint32_t bit = 0;
      if (!in.Bits(1, bit)) return kEndOfData;
      code |= static_cast<int>(bit);
      const int count = counts_[bits];
      if (code - first < count) return symbols_[index + (code - first)];
      index += count;
      first = (first + count) << 1;
      code <<= 1;
    }
    return kNoCode;
  }

 private:
  std::array<int, kMaxCodeBits + 1> counts_{};
  std::array<std::uint16_t, kLiteralLengthCodes> symbols_{};
};

// Lengths and distances: the base value of each code and its extra bits
// (RFC 1951, 3.2.5).
constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                       31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistanceBase = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                                         33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                                         1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                         6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

Result<void> Refuse(std::string why) { return Result<void>::Failure(std::move(why)); }

class Inflater {
 public:
  Inflater(std::span<const std::uint8_t> deflate, std::size_t maxSize, std::vector<std::uint8_t>& out)
      : in_(deflate), maxSize_(maxSize), out_(out) {}

  // Decodes blocks up to the last one.
  Result<void> Run() {
    std::uint32_t last = 0;
    do {
      std::uint32_t type = 0;
      if (!in_.Bits(1, last) || !in_.Bits(2, type)) return Refuse("the deflate data ends inside a block header");
      if (type == 3) return Refuse("a deflate block has the reserved type 3");
      const Result<void> block = type == 0 ? Stored() : type == 1 ? Fixed() : Dynamic();
      if (!block) return block;
    } while (last == 0);
    in_.AlignToByte();
    return Result<void>::Success();
  }

  // Where the deflate data ended, in bytes.
  std::size_t Position() const { return in_.Position(); }

 private:
  Result<void> Stored() {
    in_.AlignToByte();
    std::uint8_t header[4];
    for (std::uint8_t& byte : header) {
      if (!in_.Byte(byte)) return Refuse("the deflate data ends inside a stored block's length");
    }
    const unsigned length = header[0] | (header[1] << 8);
    const unsigned complement = header[2] | (header[3] << 8);
    if (length != (~complement & 0xFFFFu)) return Refuse("a stored block's length does not match its complement");
    if (out_.size() + length > maxSize_) return TooLong();
    for (unsigned i = 0; i < length; ++i) {
      std::uint8_t byte = 0;
      if (!in_.Byte(byte)) return Refuse("the deflate data ends inside a stored block");
      out_.push_back(byte);
    }
    return Result<void>::Success();
  }

  Result<void> Fixed() {
    std::array<std::uint8_t, kLiteralLengthCodes> literalLengths{};
    for (int symbol = 0; symbol < kLiteralLengthCodes; ++symbol) {
      literalLengths[symbol] = symbol < 144 ? 8 : symbol < 256 ? 9 : symbol < 280 ? 7 : 8;
    }
    std::array<std::uint8_t, kDistanceCodes> distanceLengths{};
    distanceLengths.fill(5);
    HuffmanCode literals;
    HuffmanCode distances;
    literals.Build(literalLengths);
    distances.Build(distanceLengths);
    return Codes(literals, distances);
  }

  Result<void> Dynamic() {
    std::uint32_t literalCount = 0, distanceCount = 0, lengthCodeCount = 0;
    if (!in_.Bits(5, literalCount) || !in_.Bits(5, distanceCount) || !in_.Bits(4, lengthCodeCount)) {
      return Refuse("the deflate data ends inside a dynamic block header");
    }
    literalCount += 257;
    distanceCount += 1;
    lengthCodeCount += 4;
    if (literalCount > 286 || distanceCount > kDistanceCodes) return Refuse("a dynamic block declares too many codes");

    static constexpr std::array<std::uint8_t, 19> kOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                            11, 4,  12, 3, 13, 2, 14, 1, 15};
    std::array<std::uint8_t, 19> codeLengthLengths{};
    for (std::uint32_t i = 0; i < lengthCodeCount; ++i) {
      std::uint32_t length = 0;
      if (!in_.Bits(3, length)) return Refuse("the deflate data ends inside the code length code");
      codeLengthLengths[kOrder[i]] = static_cast<std::uint8_t>(length);
    }
    HuffmanCode lengthCode;
    if (!lengthCode.Build(codeLengthLengths)) return Refuse("a dynamic block's code length code is over-subscribed");

    std::array<std::uint8_t, 286 + kDistanceCodes> lengths{};
    std::uint32_t filled = 0;
    while (filled < literalCount + distanceCount) {
      const int symbol = lengthCode.Decode(in_);
      if (symbol == HuffmanCode::kEndOfData) return Refuse("the deflate data ends inside the code lengths");
      if (symbol < 0) return Refuse("a dynamic block has an invalid code length code");
      if (symbol < 16) {
        lengths[filled++] = static_cast<std::uint8_t>(symbol);
        continue;
      }
      std::uint8_t repeated = 0;
      std::uint32_t times = 0;
      bool more = false;
      if (symbol == 16) {
        if (filled == 0) return Refuse("a dynamic block repeats a code length before the first");
        repeated = lengths[filled - 1];
        more = in_.Bits(2, times);
        times += 3;
      } else if (symbol == 17) {
        more = in_.Bits(3, times);
        times += 3;
      } else {
        more = in_.Bits(7, times);
        times += 11;
      }
      if (!more) return Refuse("the deflate data ends inside the code lengths");
      if (filled + times > literalCount + distanceCount)
        return Refuse("a dynamic block's code lengths overrun their count");
      while (times-- > 0) lengths[filled++] = repeated;
    }
    if (lengths[256] == 0) return Refuse("a dynamic block has no end-of-block code");

    HuffmanCode literals;
    HuffmanCode distances;
    if (!literals.Build(std::span(lengths).first(literalCount))) {
      return Refuse("a dynamic block's literal/length code is over-subscribed");
    }
    if (!distances.Build(std::span(lengths).subspan(literalCount, distanceCount))) {
      return Refuse("a dynamic block's distance code is over-subscribed");
    }
    return Codes(literals, distances);
  }

  // The literals and back-references of a Huffman-coded block.
  Result<void> Codes(const HuffmanCode& literals, const HuffmanCode& distances) {
    for (;;) {
      const int symbol = literals.Decode(in_);
      if (symbol == HuffmanCode::kEndOfData) return Refuse("the deflate data ends inside a block");
      if (symbol < 0) return Refuse("a block has an invalid literal/length code");
      if (symbol < 256) {
        if (out_.size() >= maxSize_) return TooLong();
        out_.push_back(static_cast<std::uint8_t>(symbol));
        continue;
      }
      if (symbol == 256) return Result<void>::Success();
      const int lengthIndex = symbol - 257;
      if (lengthIndex >= static_cast<int>(kLengthBase.size())) return Refuse("a block uses an undefined length code");
      std::uint32_t extra = 0;
      if (!in_.Bits(kLengthExtra[lengthIndex], extra)) return Refuse("the deflate data ends inside a length");
      const std::size_t length = kLengthBase[lengthIndex] + extra;

      const int distanceIndex = distances.Decode(in_);
      if (distanceIndex == HuffmanCode::kEndOfData) return Refuse("the deflate data ends inside a distance");
      if (distanceIndex < 0) return Refuse("a block has an invalid distance code");
      if (distanceIndex >= static_cast<int>(kDistanceBase.size()))
        return Refuse("a block uses an undefined distance code");
      if (!in_.Bits(kDistanceExtra[distanceIndex], extra)) return Refuse("the deflate data ends inside a distance");
      const std::size_t distance = kDistanceBase[distanceIndex] + extra;

      if (distance > out_.size()) return Refuse("a block refers back before the start of the data");
      if (out_.size() + length > maxSize_) return TooLong();
      CopyBack(distance, length);
    }
  }

  // Appends `length` bytes copied from `distance` bytes back. Where the copy
  // overlaps what it appends, the bytes repeat with period `distance`: each
  // pass copies what is already there, doubling the stretch (the pictures'
  // white runs are back-references of distance 1 or 3 over thousands of
  // bytes, which a byte at a time spent most of a page's opening on).
  void CopyBack(std::size_t distance, std::size_t length) {
    const std::size_t start = out_.size();
    out_.resize(start + length);
    std::uint8_t* const data = out_.data();
    std::size_t done = 0;
    while (done < length) {
      const std::size_t piece = std::min(length - done, distance + done);
      std::memcpy(data + start + done, data + start - distance, piece);
      done += piece;
    }
  }

  Result<void> TooLong() const {
    return Refuse("the data decompresses to more than " + std::to_string(maxSize_) + " bytes");
  }

  BitReader in_;
  std::size_t maxSize_;
  std::vector<std::uint8_t>& out_;
};

// The sums are reduced once per block of kBlock bytes, the most after which
// b cannot pass 2^32 (zlib's NMAX): the same checksum as reducing per byte.
std::uint32_t Adler32(std::span<const std::uint8_t> data) {
  constexpr std::uint32_t kModulus = 65521;
  constexpr std::size_t kBlock = 5552;
  std::uint32_t a = 1, b = 0;
  for (std::size_t start = 0; start < data.size(); start += kBlock) {
    for (std::uint8_t byte : data.subspan(start, std::min(kBlock, data.size() - start))) {
      a += byte;
      b += a;
    }
    a %= kModulus;
    b %= kModulus;
  }
  return (b << 16) | a;
}

Result<std::vector<std::uint8_t>> Failure(std::string error) {
  return Result<std::vector<std::uint8_t>>::Failure(std::move(error));
}

}  // namespace

Result<std::vector<std::uint8_t>> InflateZlib(std::span<const std::uint8_t> stream, std::size_t maxSize) {
  if (stream.size() < 2) return Failure("the zlib stream ends inside its header");
  const unsigned method = stream[0] & 0x0F;
  const unsigned windowBits = (stream[0] >> 4) + 8;
  if (method != 8)
    return Failure("the zlib stream uses compression method " + std::to_string(method) + ", not deflate");
  if (windowBits > 15) return Failure("the zlib stream declares a window larger than 32 KiB");
  if (((stream[0] << 8) | stream[1]) % 31 != 0) return Failure("the zlib header's check bits are wrong");
  if ((stream[1] & 0x20) != 0) return Failure("the zlib stream needs a preset dictionary");

  std::vector<std::uint8_t> bytes;
  // Room for the most a caller expects, within reason: no reallocation for
  // the pictures, whose size is known.
  bytes.reserve(std::min<std::size_t>(maxSize, std::size_t{4} << 20));
  Inflater inflater(stream.subspan(2), maxSize, bytes);
  if (const Result<void> inflated = inflater.Run(); !inflated) return Failure(inflated.Error());
  const std::size_t end = 2 + inflater.Position();
  if (stream.size() - end < 4) return Failure("the zlib stream ends before its Adler-32 checksum");
  const std::uint32_t expected = (std::uint32_t{stream[end]} << 24) | (std::uint32_t{stream[end + 1]} << 16) |
                                 (std::uint32_t{stream[end + 2]} << 8) | stream[end + 3];
  if (Adler32(bytes) != expected) return Failure("the zlib stream's Adler-32 checksum does not match its data");
  return Result<std::vector<std::uint8_t>>::Success(std::move(bytes));
}

}  // namespace velmora
