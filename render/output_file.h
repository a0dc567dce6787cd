#pragma once
// Writing an output file so that no half-written file is ever left behind.

#include <cstdio>
#include <functional>
#include <string>

#include "base/result.h"

namespace velmora {

// Writes through `write` into a temporary file beside `path` and renames it
// to `path` once everything is written; on any failure the temporary file is
// removed and `path` is left as it was. `write` gets a stdio stream and
// returns false on failure. On failure the result carries a message for the
// user.
Result<void> WriteFileAtomically(const std::string& path, const std::function<bool(std::FILE*)>& write);

}  // namespace velmora
