// Our zlib decompressor against zlib itself: whatever zlib compresses comes
// back unchanged, broken streams are refused with the reason, and a stream
// damaged anywhere is accepted or refused exactly as zlib does.
#include "render/inflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Compress(const Bytes& data, int level, int strategy) {
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, level, Z_DEFLATED, 15, 8, strategy), Z_OK);
  Bytes out(deflateBound(&z, data.size()));
  z.next_in = const_cast<Bytes::value_type*>(data.data());
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

// zlib's verdict on a stream: its data, or nothing when it refuses it.
std::optional<Bytes> ZlibInflate(const Bytes& stream, std::size_t maxSize) {
  z_stream z{};
  EXPECT_EQ(inflateInit(&z), Z_OK);
  Bytes out(maxSize + 1);
  z.next_in = const_cast<Bytes::value_type*>(stream.data());
  z.avail_in = static_cast<uInt>(stream.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  const int status = inflate(&z, Z_FINISH);
  out.resize(z.total_out);
  inflateEnd(&z);
  if (status != Z_STREAM_END || out.size() > maxSize) return std::nullopt;
  return out;
}

// Text-like runs, noise and long repeats more than 32 KiB apart, so that
// every kind of length, distance and block occurs.
Bytes Sample() {
  Bytes data;
  std::uint32_t noise = 12345;
  for (int part = 0; part < 6; ++part) {
    for (int i = 0; i < 9000; ++i) data.push_back(static_cast<std::uint8_t>("velmora spectrum "[i % 17]));
    for (int i = 0; i < 12000; ++i) {
      noise = noise * 1664525u + 1013904223u;
      data.push_back(static_cast<std::uint8_t>(noise >> 24));
    }
    data.insert(data.end(), 300, static_cast<std::uint8_t>(part));
  }
  const Bytes head(data.begin(), data.begin() + 40000);
  data.insert(data.end(), head.begin(), head.end());
  return data;
}

TEST(InflateZlib, GivesBackWhatZlibCompressed) {
  const struct {
    const char* name;
    int level;
    int strategy;
  } cases[] = {
      {"stored blocks", 0, Z_DEFAULT_STRATEGY},
      {"fastest", 1, Z_DEFAULT_STRATEGY},
      {"default", 6, Z_DEFAULT_STRATEGY},
      {"best", 9, Z_DEFAULT_STRATEGY},
      {"fixed Huffman", 9, Z_FIXED},
      {"Huffman only", 6, Z_HUFFMAN_ONLY},
      {"run lengths", 6, Z_RLE},
      {"filtered", 6, Z_FILTERED},
  };
  const Bytes data = Sample();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Result<Bytes> result = InflateZlib(Compress(data, c.level, c.strategy), data.size());
    ASSERT_TRUE(result) << result.Error();
    EXPECT_TRUE(result.Value() == data);
  }
  const Result<Bytes> empty = InflateZlib(Compress({}, 6, Z_DEFAULT_STRATEGY), 0);
  ASSERT_TRUE(empty) << empty.Error();
  EXPECT_TRUE(empty.Value().empty());
}

TEST(InflateZlib, RefusesBrokenStreamsWithTheReason) {
  const Bytes good = Compress(Bytes(1000, 'x'), 6, Z_DEFAULT_STRATEGY);
  Bytes badChecksum = good;
  badChecksum.back() ^= 1;
  const struct {
    const char* name;
    Bytes stream;
    std::size_t maxSize;
    const char* reason;
  } cases[] = {
      {"empty", {}, 10, "ends inside its header"},
      {"not deflate", {0x77, 0x01 + 0x0F, 0x03, 0x00}, 10, "compression method 7"},
      {"check bits", {0x78, 0x02, 0x03, 0x00}, 10, "check bits"},
      {"preset dictionary", {0x78, 0xBB, 0, 0, 0, 0}, 10, "preset dictionary"},
      // BFINAL 1, BTYPE 3.
      {"reserved block type", {0x78, 0x01, 0x07, 0x00}, 10, "reserved type 3"},
      // A stored block of 5 bytes whose complement says otherwise.
      {"stored length", {0x78, 0x01, 0x01, 0x05, 0x00, 0x00, 0x00}, 10, "complement"},
      // A fixed block whose first code copies 3 bytes from 1 back.
      {"distance before the start", {0x78, 0x01, 0x03, 0x02, 0x00, 0x00}, 10, "before the start"},
      {"truncated", Bytes(good.begin(), good.begin() + 5), 1000, "ends inside"},
      {"no checksum", Bytes(good.begin(), good.end() - 4), 1000, "before its Adler-32"},
      {"wrong checksum", badChecksum, 1000, "Adler-32 checksum does not match"},
      {"too long", good, 999, "more than 999 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Result<Bytes> result = InflateZlib(c.stream, c.maxSize);
    EXPECT_FALSE(result);
    EXPECT_NE(result.Error().find(c.reason), std::string::npos) << result.Error();
  }
}

TEST(InflateZlib, JudgesDamagedStreamsAsZlibDoes) {
  const Bytes sample = Sample();
  const Bytes data(sample.begin() + 8000, sample.begin() + 10000);  // text, then noise
  for (int strategy : {Z_DEFAULT_STRATEGY, Z_FIXED}) {
    const Bytes stream = Compress(data, 9, strategy);
    for (std::size_t i = 0; i < stream.size(); ++i) {
      for (int bit : {0, 3, 6}) {
        Bytes damaged = stream;
        damaged[i] ^= static_cast<std::uint8_t>(1 << bit);
        const std::optional<Bytes> expected = ZlibInflate(damaged, data.size());
        const Result<Bytes> result = InflateZlib(damaged, data.size());
        ASSERT_EQ(static_cast<bool>(result), expected.has_value())
            << "byte " << i << " bit " << bit << ": " << result.Error();
        if (expected) {
          ASSERT_TRUE(result.Value() == *expected) << "byte " << i << " bit " << bit;
        }
      }
    }
  }
}

}  // namespace
}  // namespace velmora
