#pragma once
// Decompressing a zlib stream (RFC 1950 around RFC 1951 deflate data), for
// the PNG decoder that stands in for libpng where there is none (the
// WebAssembly build).

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "base/result.h"

namespace velmora {

// Decompresses one zlib stream: stored, fixed-Huffman and dynamic-Huffman
// blocks, checked against the stream's Adler-32. Streams with a preset
// dictionary are refused, and so is a stream that would decompress to more
// than `maxSize` bytes; the failure says what is wrong with the stream.
// Bytes after the stream's checksum are ignored.
Result<std::vector<std::uint8_t>> InflateZlib(std::span<const std::uint8_t> stream, std::size_t maxSize);

}  // namespace velmora
