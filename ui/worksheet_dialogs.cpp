/*
 * Keeps a worksheet of entries and a school address in one file, and puts two modal dialogs over
 * it: one adds an entry, the other lists, removes, prints and saves as PDF. Each dialog reads the
 * whole file into its own worksheet_ while it is constructed, changes that copy and writes it back
 * whole, so the copy must be loaded before the widgets are filled from it. Printing and the PDF
 * both go through Paper(), which settles the address before the document is built. In the list
 * dialog a change runs in a fixed order: worksheet_ first, then Store() for the file, then
 * ShowEntries() for the widgets.
 */
#include "ui/worksheet_dialogs.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <cstdio>
#include <utility>

#include "render/output_file.h"
#include "text/text_catalogue.h"
#include "ui/paper_printer.h"

namespace velmora {
namespace {

using paper::kWorksheetTexts;

// A string_view need not end in a zero byte, so the length goes along with the pointer. Bytes() is
// the way back, to UTF-8 as the paper functions take it.
QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
std::string Bytes(const QString& text) { return text.toUtf8().toStdString(); }

// A label's caption as its field's accessible name: without the mnemonic's
// "&" and the colon.
QString NameOf(const QString& caption) {
  QString name = caption;
  name.remove(u'&');
  // Just a colon at the very end goes: "&Task:" is "Task:" by now and leaves as "Task".
  if (name.endsWith(u':')) name.chop(1);
  return name;
}

// The buddy lets the label's mnemonic move the focus to the field, and the accessible name tells a
// screen reader the same caption. The field has to exist before its label.
QLabel* LabelFor(QWidget* field, const QString& caption, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setBuddy(field);
  field->setAccessibleName(NameOf(caption));
  return label;
}

// The Documents folder may be unset or not exist on disk; the home folder stands in for it then,
// so a file dialog opens somewhere real.
QString DocumentsFolder() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

// The kept worksheet; a damaged one is started afresh after saying so.
paper::Worksheet KeptWorksheet(const QString& file, Language language, QWidget* parent) {
  // Any failure to read or parse ends here, not just damaged text. The file itself is left as it
  // is; the next successful write replaces it.
  Result<paper::Worksheet> kept = ReadWorksheetFile(file, language);
  if (kept) return std::move(kept).Value();
  QMessageBox::warning(parent, Utf8(Text(language, kWorksheetTexts.dialogTitle)), Utf8(kept.Error()));
  return {};
}

}  // namespace

// The folder depends on the application's name as set in Qt, and it need not exist yet;
// WriteWorksheetFile makes it.
QString DefaultWorksheetFile() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
      .filePath(Utf8(paper::kWorksheetFileName));
}

Result<paper::Worksheet> ReadWorksheetFile(const QString& file, Language language) {
  QFile in(file);
  // No file yet is the normal first use and counts as an empty worksheet, so KeptWorksheet gives
  // no warning for it.
  if (!in.exists()) return Result<paper::Worksheet>::Success({});
  if (!in.open(QIODevice::ReadOnly)) return Result<paper::Worksheet>::Failure(Bytes(in.errorString()));
  // One byte more than a worksheet may hold, so that a longer file is
  // refused as such.
  const QByteArray bytes = in.read(static_cast<qint64>(paper::kMostWorksheetTextLength) + 1);
  return paper::ParseWorksheetText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                   language);
}

Result<void> WriteWorksheetFile(const QString& file, const paper::Worksheet& worksheet) {
  // On first use the data folder may be missing, and a file can't be created in a folder that
  // isn't there.
  QDir().mkpath(QFileInfo(file).absolutePath());
  const std::string text = paper::WorksheetText(worksheet);
  return WriteFileAtomically(QFile::encodeName(file).toStdString(), [&text](std::FILE* out) {
    // With an item size of 1, fwrite returns the number of bytes written, so a short write, as on
    // a full disk, gives false and is reported as a failure.
    return std::fwrite(text.data(), 1, text.size(), out) == text.size();
  });
}

AddToWorksheetDialog::AddToWorksheetDialog(const QString& file, std::string state, Language language, QWidget* parent)
    : QDialog(parent), file_(file), state_(std::move(state)), language_(language) {
  // This local tr hides QObject::tr within the constructor: texts come from the program's own
  // catalogue in the given language, not from Qt's translations.
  const auto tr = [language](std::string_view msgid) { return Utf8(Text(language, msgid)); };
  setObjectName(QStringLiteral("AddToWorksheetDialog"));
  setWindowTitle(tr(kWorksheetTexts.addTitle));
  setModal(true);
  // The warning about an unreadable file hangs on the parent, as this dialog isn't on the screen
  // yet. The load stands before the widgets because the address question below depends on it.
  worksheet_ = KeptWorksheet(file_, language_, parent);

  title_ = new QLineEdit(this);
  title_->setObjectName(QStringLiteral("WorksheetTitle"));
  title_->setMaxLength(static_cast<int>(paper::kMostTitleLength));
  task_ = new QPlainTextEdit(this);
  task_->setObjectName(QStringLiteral("WorksheetTask"));
  // Tab goes on to the next field; a task's lines are broken with Enter.
  task_->setTabChangesFocus(true);
  task_->setMinimumSize(420, 120);
  auto* form = new QFormLayout;
  form->addRow(LabelFor(title_, tr(kWorksheetTexts.titleLabel), this), title_);
  form->addRow(LabelFor(task_, tr(kWorksheetTexts.taskLabel), this), task_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  // Asked once: the address stays with the worksheet.
  if (worksheet_.address.empty()) {
    auto* question = new QLabel(tr(kWorksheetTexts.addressQuestion), this);
    question->setWordWrap(true);
    layout->addWidget(question);
    address_ = new QLineEdit(this);
    address_->setObjectName(QStringLiteral("WorksheetAddress"));
    address_->setMaxLength(static_cast<int>(paper::kMostAddressLength));
    address_->setAccessibleDescription(question->text());
    auto* row = new QFormLayout;
    row->addRow(LabelFor(address_, tr(kWorksheetTexts.addressLabel), this), address_);
    layout->addLayout(row);
  }
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* add = buttons->addButton(tr(kWorksheetTexts.add), QDialogButtonBox::AcceptRole);
  add->setObjectName(QStringLiteral("WorksheetAdd"));
  add->setDefault(true);
  QPushButton* cancel = buttons->addButton(tr(kWorksheetTexts.cancel), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("WorksheetCancel"));
  // QDialog::accept is virtual, so this connection reaches AddToWorksheetDialog::accept, which may
  // refuse and keep the dialog open.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  title_->setFocus(Qt::OtherFocusReason);
}

void AddToWorksheetDialog::accept() {
  // Reports a problem and puts the focus on the field to mend. The callers return straight after
  // it, before QDialog::accept, so the dialog stays open with what was typed.
  const auto warn = [this](const std::string& text, QWidget* field) {
    QMessageBox::warning(this, windowTitle(), Utf8(text));
    field->setFocus(Qt::OtherFocusReason);
  };
  // The box exists just when the kept worksheet had no address, and it may stay blank or hold
  // spaces only. The address then stays empty, and the next dialog asks for it again.
  if (address_ != nullptr && !address_->text().trimmed().isEmpty()) {
    Result<std::string> address = paper::CheckSchoolAddress(Bytes(address_->text()), language_);
    if (!address) return warn(address.Error(), address_);
    worksheet_.address = std::move(address).Value();
  }
  // state_ is copied rather than moved, so it is still there for another try when the entry is
  // refused.
  Result<void> added =
      paper::AddToWorksheet(worksheet_, {state_, Bytes(title_->text()), Bytes(task_->toPlainText())}, language_);
  if (!added) return warn(added.Error(), title_);
  if (Result<void> written = WriteWorksheetFile(file_, worksheet_); !written) {
    return warn(std::string(Text(language_, kWorksheetTexts.notSaved)) + " " + Bytes(file_), title_);
  }
  // Comes last, so the caller sees the dialog accepted only once the file has been written.
  QDialog::accept();
}

WorksheetDialog::WorksheetDialog(const QString& file, Language language, QWidget* parent)
    : QDialog(parent), file_(file), language_(language) {
  const auto tr = [language](std::string_view msgid) { return Utf8(Text(language, msgid)); };
  setObjectName(QStringLiteral("WorksheetDialog"));
  setWindowTitle(tr(kWorksheetTexts.dialogTitle));
  setModal(true);
  setMinimumWidth(520);
  worksheet_ = KeptWorksheet(file_, language_, parent);

  auto* layout = new QVBoxLayout(this);
  entries_ = new QListWidget(this);
  entries_->setObjectName(QStringLiteral("WorksheetEntries"));
  entries_->setMinimumSize(480, 180);
  layout->addWidget(LabelFor(entries_, tr(kWorksheetTexts.entriesLabel), this));
  layout->addWidget(entries_);
  empty_ = new QLabel(tr(kWorksheetTexts.empty), this);
  empty_->setObjectName(QStringLiteral("WorksheetEmpty"));
  empty_->setWordWrap(true);
  layout->addWidget(empty_);
  auto* listButtons = new QHBoxLayout;
  remove_ = new QPushButton(tr(kWorksheetTexts.remove), this);
  remove_->setObjectName(QStringLiteral("WorksheetRemove"));
  clear_ = new QPushButton(tr(kWorksheetTexts.clear), this);
  clear_->setObjectName(QStringLiteral("WorksheetClear"));
  listButtons->addWidget(remove_);
  listButtons->addWidget(clear_);
  listButtons->addStretch();
  layout->addLayout(listButtons);

  address_ = new QLineEdit(Utf8(worksheet_.address), this);
  address_->setObjectName(QStringLiteral("WorksheetAddress"));
  address_->setMaxLength(static_cast<int>(paper::kMostAddressLength));
  address_->setPlaceholderText(QStringLiteral("https://…"));
  auto* addressRow = new QFormLayout;
  addressRow->addRow(LabelFor(address_, tr(kWorksheetTexts.addressLabel), this), address_);
  layout->addLayout(addressRow);
  auto* note = new QLabel(tr(kWorksheetTexts.addressNote), this);
  note->setWordWrap(true);
  address_->setAccessibleDescription(note->text());
  layout->addWidget(note);

  auto* buttons = new QDialogButtonBox(this);
  // A button with ActionRole emits neither accepted nor rejected, so printing and saving leave the
  // dialog open; their clicks are connected one by one below. Close has RejectRole and goes
  // through rejected.
  print_ = buttons->addButton(tr(kWorksheetTexts.print), QDialogButtonBox::ActionRole);
  print_->setObjectName(QStringLiteral("WorksheetPrint"));
  savePdf_ = buttons->addButton(tr(kWorksheetTexts.savePdf), QDialogButtonBox::ActionRole);
  savePdf_->setObjectName(QStringLiteral("WorksheetSavePdf"));
  QPushButton* close = buttons->addButton(tr(kWorksheetTexts.close), QDialogButtonBox::RejectRole);
  close->setObjectName(QStringLiteral("WorksheetClose"));
  // Enter in the address box takes the address rather than closing.
  for (QPushButton* button : {print_, savePdf_, close}) button->setAutoDefault(false);
  layout->addWidget(buttons);

  connect(remove_, &QPushButton::clicked, this, &WorksheetDialog::RemoveChosen);
  connect(clear_, &QPushButton::clicked, this, &WorksheetDialog::ClearAll);
  connect(print_, &QPushButton::clicked, this, &WorksheetDialog::Print);
  connect(savePdf_, &QPushButton::clicked, this, &WorksheetDialog::SavePdf);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // editingFinished comes with Enter and also when the box loses the focus. The comparison lets
  // the user pass through an unchanged box, even an empty one, without being asked for an address.
  connect(address_, &QLineEdit::editingFinished, this, [this] {
    if (Utf8(worksheet_.address) != address_->text().trimmed()) TakeAddress();
  });
  // A mere change of row leaves the count as it is, so this call just brings the buttons up to
  // date.
  connect(entries_, &QListWidget::currentRowChanged, this, [this] { ShowEntries(); });
  ShowEntries();
  // The first field that takes the focus: the list, or with no entries the
  // address.
  (worksheet_.entries.empty() ? static_cast<QWidget*>(address_) : entries_)->setFocus(Qt::OtherFocusReason);
}

void WorksheetDialog::ShowEntries() {
  const int chosen = entries_->currentRow();
  // The count alone tells whether the list is out of date, since entries are removed in this
  // dialog but not added or edited. A change that keeps the count would need another test here.
  if (entries_->count() != static_cast<int>(worksheet_.entries.size())) {
    // Clearing and refilling moves the current row, which would call ShowEntries again in the
    // middle of the rebuild. The signals stay off until the end of this block, setCurrentRow
    // included.
    const QSignalBlocker quiet(entries_);
    entries_->clear();
    for (std::size_t i = 0; i < worksheet_.entries.size(); ++i) {
      const paper::WorksheetEntry& entry = worksheet_.entries[i];
      const QString title =
          Utf8(entry.title.empty() ? Text(language_, kWorksheetTexts.untitled) : std::string_view(entry.title));
      // The title goes in last, so a "%1" typed in it isn't taken for a place to fill. The item
      // adds itself to entries_, which owns it.
      auto* item = new QListWidgetItem(QStringLiteral("%1. %2").arg(i + 1).arg(title), entries_);
      item->setToolTip(Utf8(entry.state.empty() ? std::string_view("–") : std::string_view(entry.state)) +
                       QStringLiteral("\n") + Utf8(entry.task));
    }
    // Keeps the row near where it was: with the last of three entries removed, chosen is 2 and two
    // items remain, so row 1 is taken. On the first fill chosen is -1 and becomes 0; an empty list
    // gives -1, no row.
    entries_->setCurrentRow(std::min(std::max(chosen, 0), entries_->count() - 1));
  }
  const bool any = !worksheet_.entries.empty();
  entries_->setVisible(any);
  empty_->setVisible(!any);
  remove_->setEnabled(any && entries_->currentRow() >= 0);
  clear_->setEnabled(any);
  print_->setEnabled(any);
  savePdf_->setEnabled(any);
}

bool WorksheetDialog::TakeAddress() {
  // worksheet_ is untouched until the check has passed, so a refused text leaves the former
  // address in force. A blank box gets the question for the address instead of the check's error.
  Result<std::string> address = paper::CheckSchoolAddress(Bytes(address_->text()), language_);
  if (!address) {
    Warn(Utf8(address_->text().trimmed().isEmpty() ? std::string(Text(language_, kWorksheetTexts.addressQuestion))
                                                   : address.Error()));
    address_->setFocus(Qt::OtherFocusReason);
    return false;
  }
  worksheet_.address = std::move(address).Value();
  // The checked form may differ from what was typed; showing it keeps the box in step with the
  // stored address, which the comparisons elsewhere rely on.
  address_->setText(Utf8(worksheet_.address));
  Store();
  return true;
}

void WorksheetDialog::Store() {
  // A failed write is reported, but the change stays in worksheet_ and goes out with the next
  // Store(), as the whole worksheet is written each time.
  if (!WriteWorksheetFile(file_, worksheet_)) {
    Warn(Utf8(Text(language_, kWorksheetTexts.notSaved)) + QStringLiteral(" ") + file_);
  }
}

void WorksheetDialog::RemoveChosen() {
  const int row = entries_->currentRow();
  if (row < 0) return;
  // The row serves as the entry's index because ShowEntries fills the list in the order of the
  // entries.
  paper::RemoveFromWorksheet(worksheet_, static_cast<std::size_t>(row));
  Store();
  ShowEntries();
  (worksheet_.entries.empty() ? static_cast<QWidget*>(address_) : entries_)->setFocus(Qt::OtherFocusReason);
}

void WorksheetDialog::ClearAll() {
  // No is the default button, so a hasty Enter keeps the entries.
  const auto answer = QMessageBox::question(this, windowTitle(), Utf8(Text(language_, kWorksheetTexts.clearQuestion)),
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
  if (answer != QMessageBox::Yes) return;
  paper::ClearWorksheet(worksheet_);
  Store();
  ShowEntries();
  // With no entries the list is hidden and can't take the focus.
  address_->setFocus(Qt::OtherFocusReason);
}

Result<paper::Document> WorksheetDialog::Paper() {
  // Catches an address typed but not yet taken, as well as one never given. TakeAddress has
  // already told the user when it fails, so Print and SavePdf stop without a second message.
  if (Utf8(worksheet_.address) != address_->text().trimmed() || worksheet_.address.empty()) {
    if (!TakeAddress())
      return Result<paper::Document>::Failure(std::string(Text(language_, kWorksheetTexts.badAddress)));
  }
  return Result<paper::Document>::Success(paper::WorksheetDocument(worksheet_, worksheet_.address, language_));
}

Result<void> WorksheetDialog::SavePdfTo(const QString& path) {
  Result<paper::Document> document = Paper();
  if (!document) return Result<void>::Failure(document.Error());
  return WriteDocumentPdf(document.Value(), QFile::encodeName(path).toStdString());
}

void WorksheetDialog::Print() {
  Result<paper::Document> document = Paper();
  if (document) PrintDocument(document.Value(), this);
}

void WorksheetDialog::SavePdf() {
  // Settles the address before a file name is asked for; the document itself is built afresh in
  // SavePdfTo once a path is chosen.
  if (!Paper()) return;
  const auto tr = [this](std::string_view msgid) { return Utf8(Text(language_, msgid)); };
  QString caption = tr(kWorksheetTexts.savePdf);
  // Turns the button's text into a window title: "Save &PDF …" would become "Save PDF".
  caption.remove(u'&');
  caption.remove(QStringLiteral(" …"));
  auto* dialog = new QFileDialog(this, caption, QDir(DocumentsFolder()).filePath(tr(kWorksheetTexts.pdfFileName)),
                                 tr(kWorksheetTexts.pdfFiles));
  dialog->setObjectName(QStringLiteral("SaveDialog"));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix(QStringLiteral("pdf"));
  // open() returns at once, so the dialog has to outlive this method; it deletes itself when it
  // closes, whether a file was chosen or not.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QFileDialog::finished, this, [this] { savePdf_->setFocus(Qt::OtherFocusReason); });
  // The path arrives here later, by signal, so the lambda takes nothing from SavePdf's own locals
  // but works through this.
  connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
    if (!SavePdfTo(path)) Warn(Utf8(Text(language_, kWorksheetTexts.notSaved)) + QStringLiteral(" ") + path);
  });
  dialog->open();
}

void WorksheetDialog::Warn(const QString& text) { QMessageBox::warning(this, windowTitle(), text); }

}  // namespace velmora
