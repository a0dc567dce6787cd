// libFuzzer target: the export tool's whole command line, run in-process.
// The input is split at NUL bytes and newlines into arguments. Every run must
// end with status 0, 1 or 2, and a rejected command line (2) must leave no
// file behind.
//
// The fuzzer works inside a scratch folder of its own; slashes are removed
// from its arguments so that no file outside that folder can be named. It
// changes into that folder on its first input, so give it corpus folders as
// absolute paths.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/export/export_run.h"

namespace fs = std::filesystem;

namespace {

fs::path ScratchFolder() {
  static const fs::path folder = [] {
    char pattern[] = "/tmp/velmora-fuzz-XXXXXX";
    if (mkdtemp(pattern) == nullptr) std::abort();
    fs::current_path(pattern);
    return fs::path(pattern);
  }();
  return folder;
}

bool FolderIsEmpty(const fs::path& folder) { return fs::directory_iterator(folder) == fs::directory_iterator(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path folder = ScratchFolder();
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size && args.size() < 64; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == '\0' || c == '\n') {
      args.emplace_back();
    } else if (c != '/') {
      args.back() += c;
    }
  }

  static std::FILE* sink = std::fopen("/dev/null", "w");
  const int status = velmora::RunExport(args, sink, sink);
  if (status != velmora::kExportOk && status != velmora::kExportWriteFailed && status != velmora::kExportBadInput) {
    std::abort();
  }
  if (status == velmora::kExportBadInput && !FolderIsEmpty(folder)) std::abort();
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  return 0;
}
