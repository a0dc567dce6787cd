// velmora-same-diagram A.png B.png: whether two PNG files show the same
// 720 x 520 diagram pixel for pixel, whichever program encoded them. The
// package check compares the installed window's clipboard with the
// installed export tool's picture with it.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "render/png_reader.h"

namespace {

velmora::Result<velmora::DiagramBitmap> Read(const char* path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return velmora::DecodePng(data);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: velmora-same-diagram A.png B.png\n");
    return 2;
  }
  const auto a = Read(argv[1]);
  const auto b = Read(argv[2]);
  for (const auto& [picture, path] : {std::pair{&a, argv[1]}, std::pair{&b, argv[2]}}) {
    if (!*picture) {
      std::fprintf(stderr, "velmora-same-diagram: %s is not a 720 x 520 PNG: %s\n", path, picture->Error().c_str());
      return 2;
    }
  }
  long differing = 0;
  for (int y = 0; y < velmora::DiagramBitmap::kHeight; ++y) {
    for (int x = 0; x < velmora::DiagramBitmap::kWidth; ++x)
      differing += a.Value().Pixel(x, y) == b.Value().Pixel(x, y) ? 0 : 1;
  }
  if (differing != 0) {
    std::fprintf(stderr, "velmora-same-diagram: %ld pixels differ\n", differing);
    return 1;
  }
  return 0;
}
