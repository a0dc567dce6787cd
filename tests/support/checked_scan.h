#pragma once
// The scan of settings that a test means to be valid: a refusal fails the
// test where it happens, with the refusal's text.

#include <gtest/gtest.h>

#include "lab/scan_settings.h"

namespace velmora::test {

inline Scan CheckedScan(const ControlState& state, const ScanSettings& settings) {
  const Result<Scan> scan = CheckScan(state, settings);
  EXPECT_TRUE(scan.Ok()) << scan.Error();
  return scan.Value();
}

}  // namespace velmora::test
