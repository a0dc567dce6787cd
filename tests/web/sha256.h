#pragma once
// SHA-256 (FIPS 180-4), for the digests that the native and the WebAssembly
// build of the state digest program compare. Written out here because the
// WebAssembly build has no crypto library to call.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace velmora::test {

class Sha256 {
 public:
  Sha256();
  void Update(std::span<const std::uint8_t> data);
  void Update(const std::string& text);
  // The digest of everything passed to Update; the object is spent after.
  std::array<std::uint8_t, 32> Finish();

 private:
  void Compress(const std::uint8_t* block);

  std::array<std::uint32_t, 8> state_;
  std::array<std::uint8_t, 64> buffer_{};
  std::size_t buffered_ = 0;
  std::uint64_t length_ = 0;  // bytes passed to Update
};

std::string Hex(std::span<const std::uint8_t> bytes);

}  // namespace velmora::test
