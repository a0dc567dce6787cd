#pragma once
// The committed files the import's tests read: the small fixtures of every
// layout (tests/lab/import/fixtures/) and the shared set of real
// measurements (tests/lab/realdata/).

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace velmora::test {

// The bytes of a file under tests/lab/, e.g. "import/fixtures/halves.xry".
inline std::string LabTestFile(std::string_view path) {
  const std::string full = std::string(VELMORA_LAB_TEST_DATA) + "/" + std::string(path);
  std::ifstream in(full, std::ios::binary);
  EXPECT_TRUE(in.good()) << full;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace velmora::test
