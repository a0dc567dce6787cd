#include "ui/station_files.h"

#include <QDir>
#include <QFile>
#include <algorithm>

#include "render/output_file.h"

namespace velmora {
namespace {

// The names of the stored form's record files.
const QString kRecordPattern = QStringLiteral("messung-*.csv");

}  // namespace

bool WriteStationFiles(const QString& folder, const std::vector<form::StoredFile>& files) {
  QDir dir(folder);
  if (!dir.mkpath(QStringLiteral("."))) return false;
  bool all = true;
  QStringList kept;
  for (const form::StoredFile& f : files) {
    const QString name = QString::fromStdString(f.name);
    kept << name;
    const Result<void> written = WriteFileAtomically(
        QFile::encodeName(dir.filePath(name)).toStdString(),
        [&](std::FILE* out) { return std::fwrite(f.text.data(), 1, f.text.size(), out) == f.text.size(); });
    all = all && written.Ok();
  }
  for (const QString& name : dir.entryList({kRecordPattern}, QDir::Files)) {
    if (!kept.contains(name)) dir.remove(name);
  }
  return all;
}

std::vector<form::StoredFile> ReadStationFiles(const QString& folder) {
  const QDir dir(folder);
  const QString index =
      QString::fromUtf8(form::kSessionIndexName.data(), static_cast<qsizetype>(form::kSessionIndexName.size()));
  if (!dir.exists(index)) return {};
  std::vector<form::StoredFile> files;
  QStringList names = dir.entryList({kRecordPattern}, QDir::Files);
  names.prepend(index);
  for (const QString& name : names) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QByteArray bytes = file.read(kMostRecordFileBytes);
    files.push_back({name.toStdString(), bytes.toStdString()});
  }
  return files;
}

}  // namespace velmora
