#pragma once
// The 128-bit digests that the native and the WebAssembly build of the
// state digest program compare: XXH3 of xxHash, which hashes the same bytes
// to the same digest on every platform. Nothing here needs to withstand an
// adversary, only to tell two builds' bytes apart, and XXH3 does that many
// times faster than a cryptographic hash (which took a third of the
// program's time).

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace velmora::test {

using Digest = std::array<std::uint8_t, 16>;

class Hasher {
 public:
  Hasher();
  ~Hasher();
  Hasher(const Hasher&) = delete;
  Hasher& operator=(const Hasher&) = delete;

  void Update(std::span<const std::uint8_t> data);
  void Update(std::string_view text);
  // The digest of everything passed to Update so far, as big-endian bytes.
  Digest Finish() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The digest of one run of bytes.
Digest DigestOf(std::span<const std::uint8_t> bytes);

std::string Hex(std::span<const std::uint8_t> bytes);

}  // namespace velmora::test
