/*
 * Asks for the three entries of a report's head and hands the finished report to a PDF file or to
 * the print dialog. The head passes through one small file in the given folder: it is read while
 * the dialog is built and written again when either output button is pressed, just before the
 * report is made from it. The dialogs open without blocking, so their handlers run after the
 * opening function has returned and hold what they need by value.
 */
#include "ui/report_dialog.h"

#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <memory>

#include "render/output_file.h"
#include "text/text_catalogue.h"
#include "ui/control_factory.h"
#include "ui/paper_printer.h"
#include "ui/program_language.h"

namespace velmora {
namespace {

// The name is converted with its explicit length, so nothing depends on a terminating zero after
// it.
QString HeadFile(const QString& folder) {
  return QDir(folder).filePath(
      QString::fromUtf8(paper::kReportHeadFileName.data(), static_cast<qsizetype>(paper::kReportHeadFileName.size())));
}

// Today as the program's language writes a date on paper.
QString Today() {
  return ProgramLanguage() == Language::German ? QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))
                                               : QDate::currentDate().toString(Qt::ISODate);
}

}  // namespace

paper::ReportHead ReadReportHead(const QString& folder) {
  QFile file(HeadFile(folder));
  if (!file.open(QIODevice::ReadOnly)) return {};
  // At most 4096 bytes are read, so a file that is far larger than a head is cut there instead of
  // being loaded whole.
  return paper::ReportHeadOfText(file.read(4096).toStdString());
}

bool WriteReportHead(const QString& folder, const paper::ReportHead& head) {
  // mkpath(".") makes the folder itself with its missing parents, and also succeeds where the
  // folder is already there.
  if (!QDir(folder).mkpath(QStringLiteral("."))) return false;
  const std::string text = paper::ReportHeadText(head);
  return WriteFileAtomically(
             QFile::encodeName(HeadFile(folder)).toStdString(),
             [&](std::FILE* out) { return std::fwrite(text.data(), 1, text.size(), out) == text.size(); })
      .Ok();
}

void RemoveReportHead(const QString& folder) { QFile::remove(HeadFile(folder)); }

void OpenReportDialog(QWidget* parent, const QString& folder, const QString& pdfName,
                      std::function<paper::Document(const paper::ReportHead&)> make,
                      std::function<void(const QString& path, bool written)> saved) {
  auto* dialog = new QDialog(parent);
  dialog->setObjectName(QStringLiteral("ReportDialog"));
  // Nothing here keeps a pointer to the dialog, so it deletes itself once closed, and its child
  // widgets with it.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(Caption(Msg("Protokoll drucken")));
  auto* layout = new QVBoxLayout(dialog);
  auto* form = new QFormLayout;
  paper::ReportHead kept = ReadReportHead(folder);
  auto edit = [&](const char* name, std::string_view label, const std::string& value) {
    auto* line = new QLineEdit(QString::fromStdString(value), dialog);
    line->setObjectName(QString::fromLatin1(name));
    line->setMinimumWidth(320);
    form->addRow(Caption(label), line);
    return line;
  };
  QLineEdit* names = edit("ReportNamesEdit", Msg("Namen"), kept.names);
  QLineEdit* group = edit("ReportGroupEdit", Msg("Klasse/Gruppe"), kept.group);
  QLineEdit* date = edit("ReportDateEdit", Msg("Datum"), kept.date.empty() ? Today().toStdString() : kept.date);
  layout->addLayout(form);
  auto* note = new QLabel(Caption(Msg("Die Angaben bleiben auf diesem Rechner bei den gespeicherten Messungen und "
                                      "gehen mit „Alle löschen“; in Links und Messprotokolle kommen sie nie.")),
                          dialog);
  note->setWordWrap(true);
  layout->addWidget(note);
  auto* buttons = new QDialogButtonBox(dialog);
  // Both output buttons have the accept role, so the box's accepted signal could not tell them
  // apart; each button's own click is connected instead.
  QPushButton* pdf = buttons->addButton(Caption(Msg("Als PDF speichern …")), QDialogButtonBox::AcceptRole);
  pdf->setObjectName(QStringLiteral("ReportPdfButton"));
  QPushButton* print = buttons->addButton(Caption(Msg("Drucken …")), QDialogButtonBox::AcceptRole);
  print->setObjectName(QStringLiteral("ReportPrintButton"));
  QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
  cancel->setObjectName(QStringLiteral("ReportCancelButton"));
  layout->addWidget(buttons);
  pdf->setDefault(true);

  // Reads the fields at the moment of the click. The copied pointers are good only while the
  // dialog exists, so the handlers call this before accept().
  auto head = [=] {
    return paper::ReportHead{names->text().trimmed().toStdString(), group->text().trimmed().toStdString(),
                             date->text().trimmed().toStdString()};
  };
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  QObject::connect(print, &QPushButton::clicked, dialog, [=] {
    const paper::ReportHead chosen = head();
    WriteReportHead(folder, chosen);
    const paper::Document document = make(chosen);
    // The document is complete before the dialog closes, and printing then hangs on the parent,
    // not on a dialog about to be deleted.
    dialog->accept();
    PrintDocument(document, parent);
  });
  QObject::connect(pdf, &QPushButton::clicked, dialog, [=] {
    const paper::ReportHead chosen = head();
    WriteReportHead(folder, chosen);
    // Shared, because the path arrives long after this handler has returned; the document lives as
    // long as the connection that holds it.
    auto document = std::make_shared<paper::Document>(make(chosen));
    dialog->accept();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString title = Caption(Msg("Protokoll drucken"));
    auto* files =
        new QFileDialog(parent, title, QDir(documents.isEmpty() ? QDir::homePath() : documents).filePath(pdfName),
                        Caption(Msg("PDF-Dokument (*.pdf)")));
    files->setObjectName(QStringLiteral("ReportPdfDialog"));
    files->setAttribute(Qt::WA_DeleteOnClose);
    files->setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an ending gets one: "report" is saved as "report.pdf".
    files->setDefaultSuffix(QStringLiteral("pdf"));
    // Runs only when a file is chosen; cancelling calls neither the writer nor `saved`.
    QObject::connect(files, &QFileDialog::fileSelected, parent, [document, saved](const QString& path) {
      const Result<void> written = WriteDocumentPdf(*document, QFile::encodeName(path).toStdString());
      saved(path, written.Ok());
    });
    files->open();
  });
  dialog->open();
}

}  // namespace velmora
