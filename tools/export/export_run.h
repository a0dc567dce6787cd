#pragma once
// The whole of velmora-export as a function, so that tests and the fuzzer
// can run it in-process.

#include <cstdio>
#include <string>
#include <vector>

namespace velmora {

inline constexpr int kExportOk = 0;
inline constexpr int kExportWriteFailed = 1;
inline constexpr int kExportBadInput = 2;

// Runs the tool on the arguments after the program name. Usage and "-"
// outputs go to `out`, messages to `err`. Returns the exit status: 0, 1 when
// a file could not be written, 2 for bad input (then nothing is written).
int RunExport(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

}  // namespace velmora
