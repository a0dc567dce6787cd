#include "tests/web/digest.h"

#include <cassert>

#define XXH_INLINE_ALL
#include <xxhash.h>

namespace velmora::test {

struct Hasher::State {
  XXH3_state_t xxh;
};

Hasher::Hasher() : state_(std::make_unique<State>()) {
  const XXH_errorcode reset = XXH3_128bits_reset(&state_->xxh);
  assert(reset == XXH_OK && "a fresh state resets");
  (void)reset;
}

Hasher::~Hasher() = default;

void Hasher::Update(std::span<const std::uint8_t> data) {
  if (data.empty()) return;
  const XXH_errorcode updated = XXH3_128bits_update(&state_->xxh, data.data(), data.size());
  assert(updated == XXH_OK && "bytes to hash");
  (void)updated;
}

void Hasher::Update(std::string_view text) {
  Update(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Digest Hasher::Finish() const {
  XXH128_canonical_t canonical;
  XXH128_canonicalFromHash(&canonical, XXH3_128bits_digest(&state_->xxh));
  Digest digest;
  static_assert(sizeof canonical.digest == sizeof digest);
  for (std::size_t i = 0; i < digest.size(); ++i) digest[i] = canonical.digest[i];
  return digest;
}

Digest DigestOf(std::span<const std::uint8_t> bytes) {
  Hasher hasher;
  hasher.Update(bytes);
  return hasher.Finish();
}

std::string Hex(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * bytes.size());
  for (const std::uint8_t b : bytes) {
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

}  // namespace velmora::test
