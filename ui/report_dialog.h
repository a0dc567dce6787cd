#pragma once
// "Protokoll drucken …" on the desktop: a small dialog for the report's
// head (names, class or group, date), then the report as a PDF file or
// through the system's print dialog. The head is kept beside the
// station's stored scans (ui/station_files.h) in its own file, on this
// computer only; "Alle löschen" removes it with the scans.

#include <QString>
#include <functional>

#include "paper/document.h"
#include "paper/lab_report.h"

class QWidget;

namespace velmora {

// The head kept in the folder; an empty one where none is kept.
paper::ReportHead ReadReportHead(const QString& folder);
// Keeps the head in the folder (made where needed); false if it could not.
bool WriteReportHead(const QString& folder, const paper::ReportHead& head);
void RemoveReportHead(const QString& folder);

// Opens the dialog over `parent`, filled with the kept head (today's date
// where none is kept). "Als PDF speichern …" and "Drucken …" keep the head,
// make the report with `make` and save it through a file dialog (the
// result to `saved`, as the station reports a saved record) or print it.
void OpenReportDialog(QWidget* parent, const QString& folder, const QString& pdfName,
                      std::function<paper::Document(const paper::ReportHead&)> make,
                      std::function<void(const QString& path, bool written)> saved);

}  // namespace velmora
