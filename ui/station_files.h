#pragma once
// The station's session in a folder on disk: the index and one record per
// scan (form/scan_session.h), written whole or not at all, files of scans
// no longer in the session removed; and read back.

#include <QString>
#include <vector>

#include "form/scan_session.h"

namespace velmora {

// The most bytes read of a record file to be opened: far more than a file
// of the session's records holds.
inline constexpr qint64 kMostRecordFileBytes = qint64{64} << 20;

// Makes the folder where needed; false if a file could not be written.
bool WriteStationFiles(const QString& folder, const std::vector<form::StoredFile>& files);

// The index and the records in the folder; nothing where there is no index.
std::vector<form::StoredFile> ReadStationFiles(const QString& folder);

}  // namespace velmora
