// libFuzzer target: the station's stored session (form/scan_session.h) as
// the files of the user's data folder or the browser's storage hold it, on
// any bytes: the index, then the files messung-1.csv, messung-2.csv, ...,
// separated by NUL bytes. Restoring never fails as a whole: what it cannot
// read it leaves out; what it restores stores again to files that restore
// to the same session. And a file of records one after another splits into
// pieces that make up the whole text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "form/scan_session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora::form;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<StoredFile> files;
  std::size_t start = 0;
  for (int i = 0; start <= input.size(); ++i) {
    const std::size_t end = std::min(input.find('\0', start), input.size());
    files.push_back(
        {i == 0 ? std::string(kSessionIndexName) : StoredRecordName(i), std::string(input.substr(start, end - start))});
    start = end + 1;
  }
  ScanSession session;
  session.Restore(files);
  const std::vector<StoredFile> stored = session.Stored();
  ScanSession again;
  if (!again.Restore(stored).empty()) std::abort();
  if (again.Stored() != stored) std::abort();

  std::string joined;
  for (std::string_view piece : SplitRecords(files.front().text)) joined += piece;
  if (joined != files.front().text) std::abort();
  return 0;
}
