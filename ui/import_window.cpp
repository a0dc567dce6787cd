// The import dialog's window: its widgets in a grid beside the preview,
// each showing the content's state and handing the student's choices and
// cells to it.

#include "ui/import_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "engine/material_data.h"
#include "lab/element_data.h"
#include "render/scan_chart.h"
#include "ui/bitmap_image.h"
#include "ui/control_factory.h"
#include "ui/controls/reach.h"

namespace velmora {
namespace import_ui {

const form::ImportDialogTexts& T() { return form::kImportTexts; }

constexpr int kSourceRole = Qt::UserRole + 1;

// A cell shows its value and, after it, where the value came from ("aus
// der Datei", "angegeben", "fehlt"); editing it edits the value alone.
class SourceDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    const QString source = index.data(kSourceRole).toString();
    if (source.isEmpty()) return;
    option->text = option->text.isEmpty() ? QStringLiteral("– (%1)").arg(source)
                                          : QStringLiteral("%1 (%2)").arg(option->text, source);
  }
};

QLabel* Title(std::string_view msgid, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(Caption(msgid), parent);
  label->setBuddy(buddy);
  return label;
}

QComboBox* Choice(const char* name, std::string_view accessibleName, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setAccessibleName(Caption(accessibleName));
  return box;
}

}  // namespace import_ui

ImportPreview::ImportPreview(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ImportPreview"));
  setFixedSize(kChartWidth, kChartHeight);
  setAccessibleName(Caption(import_ui::T().preview));
}

void ImportPreview::Show(ChartModel model) {
  model_ = std::move(model);
  drawn_.reset();
  update();
}

void ImportPreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // As the station's chart: drawn for the window's ratio, each pixel one
  // device pixel.
  const double ratio = devicePixelRatioF();
  PaintSharp(painter, ChartGrid(ratio), drawn_, [this, ratio](const PixelGrid&) {
    return ChartGrid(ratio).IsLayoutSize() ? DrawScanChart(model_) : DrawScanChart(model_, ratio);
  });
}

ImportWindow::ImportWindow(QWidget* parent, form::ImportDialog dialog, form::Station& station)
    : QDialog(parent), dialog_(std::move(dialog)), station_(station) {
  setObjectName(QStringLiteral("ImportWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Caption(form::RowOf(form::Control::ImportButton).caption).remove(QStringLiteral(" …")));
  Build();
  ShowContent();
  Connect();
  ReturnFocusAfter(this, parent != nullptr ? parent->focusWidget() : nullptr);
  AnodeChoice->setFocus(Qt::OtherFocusReason);
}

void ImportWindow::Build() {
  Recognised = new QLabel(this);
  Recognised->setObjectName(QStringLiteral("ImportRecognised"));
  Recognised->setAccessibleName(Caption(import_ui::T().recognised));
  Recognised->setWordWrap(true);
  Recognised->setTextInteractionFlags(Qt::TextSelectableByMouse);

  AnodeChoice = import_ui::Choice("AnodeChoice", import_ui::T().anode, this);
  for (const AnodeData& anode : kAnodeData) {
    AnodeChoice->addItem(TextOf(anode.symbol), static_cast<int>(anode.anode));
  }
  CrystalChoice = import_ui::Choice("CrystalChoice", import_ui::T().crystal, this);
  for (const CrystalData& crystal : kCrystalData) {
    CrystalChoice->addItem(TextOf(crystal.name), static_cast<int>(crystal.crystal));
  }
  CouplingChoice = import_ui::Choice("CouplingChoice", import_ui::T().coupling, this);
  for (const ImportedX x : {ImportedX::CrystalAngle, ImportedX::CounterAngle, ImportedX::TubeVoltage}) {
    CouplingChoice->addItem(Caption(import_ui::T().xAs[static_cast<std::size_t>(x)]), static_cast<int>(x));
  }
  SeriesChoice = import_ui::Choice("SeriesChoice", import_ui::T().series, this);
  JoinedChoice = import_ui::Choice("JoinedChoice", import_ui::T().joined, this);
  AbsorberChoice = import_ui::Choice("AbsorberChoice", import_ui::T().absorber, this);
  AbsorberChoice->addItem(Caption(import_ui::T().noAbsorber), 0);
  for (int z = kFirstElementZ; z <= kLastElementZ; ++z) {
    AbsorberChoice->addItem(QStringLiteral("%1 (%2)").arg(TextOf(ElementOf(z).symbol)).arg(z), z);
  }
  EdgeChoice = import_ui::Choice("EdgeChoice", import_ui::T().edge, this);
  for (const AbsorberEdge edge : {AbsorberEdge::K, AbsorberEdge::L3}) {
    EdgeChoice->addItem(Caption(import_ui::T().edges[static_cast<std::size_t>(edge)]), static_cast<int>(edge));
  }

  SettingsTable = new QTableWidget(this);
  SettingsTable->setObjectName(QStringLiteral("ImportSettingsTable"));
  SettingsTable->setAccessibleName(Caption(import_ui::T().settings));
  SettingsTable->setColumnCount(form::kImportColumns);
  SettingsTable->setItemDelegate(new import_ui::SourceDelegate(SettingsTable));
  SettingsTable->setSelectionMode(QAbstractItemView::SingleSelection);
  SettingsTable->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  SettingsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  SettingsTable->setTabKeyNavigation(false);
  SettingsTable->setMinimumHeight(110);

  Preview = new ImportPreview(this);
  PreviewKey = new QLabel(this);
  PreviewKey->setObjectName(QStringLiteral("ImportPreviewKey"));
  PreviewKey->setWordWrap(true);
  PreviewKey->setFixedWidth(kChartWidth);
  Message = new QLabel(this);
  Message->setObjectName(QStringLiteral("ImportMessage"));
  Message->setWordWrap(true);
  Message->setStyleSheet(QStringLiteral("color: #a00000;"));
  TakeButton = new QPushButton(Caption(import_ui::T().take), this);
  TakeButton->setObjectName(QStringLiteral("ImportTakeButton"));
  TakeButton->setDefault(true);
  CancelButton = new QPushButton(Caption(import_ui::T().cancel), this);
  CancelButton->setObjectName(QStringLiteral("ImportCancelButton"));

  auto* choices = new QGridLayout;
  int row = 0;
  const auto add = [&](std::string_view title, QWidget* first, QWidget* second = nullptr) {
    choices->addWidget(import_ui::Title(title, first, this), row, 0);
    if (second == nullptr) {
      choices->addWidget(first, row, 1, 1, 2);
    } else {
      choices->addWidget(first, row, 1);
      choices->addWidget(second, row, 2);
    }
    ++row;
  };
  add(import_ui::T().anode, AnodeChoice);
  add(import_ui::T().crystal, CrystalChoice);
  add(import_ui::T().coupling, CouplingChoice);
  add(import_ui::T().series, SeriesChoice);
  add(import_ui::T().joined, JoinedChoice);
  add(import_ui::T().absorber, AbsorberChoice, EdgeChoice);

  auto* left = new QVBoxLayout;
  auto* recognisedTitle = import_ui::Title(import_ui::T().recognised, Recognised, this);
  QFont bold = recognisedTitle->font();
  bold.setBold(true);
  recognisedTitle->setFont(bold);
  left->addWidget(recognisedTitle);
  left->addWidget(Recognised);
  left->addLayout(choices);
  left->addWidget(import_ui::Title(import_ui::T().settings, SettingsTable, this));
  left->addWidget(SettingsTable, 1);

  auto* top = new QHBoxLayout;
  top->addLayout(left, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(Preview);
  right->addWidget(PreviewKey);
  right->addStretch(1);
  top->addLayout(right);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Message, 1);
  buttons->addWidget(TakeButton);
  buttons->addWidget(CancelButton);

  auto* all = new QVBoxLayout(this);
  all->addLayout(top, 1);
  all->addLayout(buttons);
  resize(1200, 600);

  // The keyboard's order: down the choices, the cells, the buttons.
  QWidget* order[] = {AnodeChoice,    CrystalChoice, CouplingChoice, SeriesChoice, JoinedChoice,
                      AbsorberChoice, EdgeChoice,    SettingsTable,  TakeButton,   CancelButton};
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  Preview->setFocusPolicy(Qt::NoFocus);
}

void ImportWindow::Connect() {
  const auto chosen = [this](QComboBox* box, auto apply) {
    connect(box, &QComboBox::activated, this, [this, box, apply](int) {
      apply(box->currentData().toInt());
      Message->clear();
      ShowContent();
    });
  };
  chosen(AnodeChoice, [this](int a) { dialog_.ChooseAnode(static_cast<Anode>(a)); });
  chosen(CrystalChoice, [this](int c) { dialog_.ChooseCrystal(static_cast<Crystal>(c)); });
  chosen(CouplingChoice, [this](int x) { dialog_.ChooseX(static_cast<ImportedX>(x)); });
  chosen(SeriesChoice, [this](int s) { dialog_.ChooseSeries(s); });
  chosen(JoinedChoice, [this](int s) { dialog_.JoinSeries(s < 0 ? std::nullopt : std::optional<int>(s)); });
  chosen(AbsorberChoice, [this](int z) {
    // The element's edge that the scan reaches, proposed.
    if (z != 0) EdgeChoice->setCurrentIndex(EdgeChoice->findData(static_cast<int>(dialog_.ProposedEdge(z))));
    AbsorberChosen();
  });
  chosen(EdgeChoice, [this](int) { AbsorberChosen(); });
  connect(SettingsTable, &QTableWidget::cellChanged, this, [this](int row, int column) {
    if (!showing_) CellEdited(row, column);
  });
  connect(TakeButton, &QPushButton::clicked, this, [this] { Take(); });
  // Escape rejects the dialog, as "Abbrechen" does.
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ImportWindow::AbsorberChosen() {
  const int z = AbsorberChoice->currentData().toInt();
  EdgeChoice->setEnabled(z != 0);
  if (z == 0) {
    dialog_.ChooseAbsorber(std::nullopt);
    return;
  }
  dialog_.ChooseAbsorber(Absorber{z, static_cast<AbsorberEdge>(EdgeChoice->currentData().toInt())});
}

void ImportWindow::ShowContent() {
  showing_ = true;
  QStringList lines;
  for (const std::string& line : dialog_.Lines()) lines << QString::fromStdString(line);
  Recognised->setText(lines.join(QLatin1Char('\n')));

  AnodeChoice->setCurrentIndex(AnodeChoice->findData(static_cast<int>(dialog_.ChosenAnode())));
  CrystalChoice->setCurrentIndex(CrystalChoice->findData(static_cast<int>(dialog_.ChosenCrystal())));
  CouplingChoice->setCurrentIndex(CouplingChoice->findData(static_cast<int>(dialog_.ChosenX())));

  const std::vector<form::ImportSeriesLine> series = dialog_.SeriesLines();
  SeriesChoice->clear();
  JoinedChoice->clear();
  JoinedChoice->addItem(Caption(import_ui::T().noSeries), -1);
  for (int i = 0; i < static_cast<int>(series.size()); ++i) {
    const QString name = QString::fromStdString(series[static_cast<std::size_t>(i)].name);
    SeriesChoice->addItem(name, i);
    if (i != dialog_.ChosenSeries()) JoinedChoice->addItem(name, i);
  }
  SeriesChoice->setCurrentIndex(dialog_.ChosenSeries());
  JoinedChoice->setCurrentIndex(JoinedChoice->findData(dialog_.JoinedSeries().value_or(-1)));
  JoinedChoice->setEnabled(series.size() > 1);
  const std::optional<Absorber> absorber = dialog_.ChosenAbsorber();
  AbsorberChoice->setCurrentIndex(AbsorberChoice->findData(absorber ? absorber->atomicNumber : 0));
  if (absorber) EdgeChoice->setCurrentIndex(EdgeChoice->findData(static_cast<int>(absorber->edge)));
  EdgeChoice->setEnabled(absorber.has_value());

  const std::array<std::string, form::kImportColumns> titles = dialog_.ColumnTitles();
  QStringList headers;
  for (const std::string& title : titles) headers << QString::fromStdString(title);
  SettingsTable->setRowCount(static_cast<int>(series.size()));
  SettingsTable->setHorizontalHeaderLabels(headers);
  QStringList numbers;
  for (int i = 1; i <= static_cast<int>(series.size()); ++i) numbers << QString::number(i);
  SettingsTable->setVerticalHeaderLabels(numbers);
  for (int r = 0; r < static_cast<int>(series.size()); ++r) {
    for (int c = 0; c < form::kImportColumns; ++c) {
      const form::ImportCell& cell = series[static_cast<std::size_t>(r)].cells[static_cast<std::size_t>(c)];
      QTableWidgetItem* item = SettingsTable->item(r, c);
      if (item == nullptr) {
        item = new QTableWidgetItem;
        SettingsTable->setItem(r, c, item);
      }
      const QString source = Caption(import_ui::T().sources[static_cast<std::size_t>(cell.source)]);
      item->setText(QString::fromStdString(cell.text));
      item->setData(import_ui::kSourceRole, source);
      item->setData(
          Qt::AccessibleTextRole,
          QStringLiteral("%1: %2 (%3)")
              .arg(headers[c], cell.text.empty() ? QStringLiteral("–") : QString::fromStdString(cell.text), source));
      QFont font = item->font();
      font.setBold(cell.source == SettingSource::User);
      item->setFont(font);
      // A missing value on a pale red, so that the eye finds what is still to give.
      item->setData(Qt::BackgroundRole,
                    cell.source == SettingSource::Unknown ? QVariant(QColor(255, 225, 225)) : QVariant());
    }
  }
  Preview->Show(dialog_.Preview());
  PreviewKey->setText(
      Caption(dialog_.ChosenX() == ImportedX::TubeVoltage ? import_ui::T().voltageKey : import_ui::T().angleKey));
  showing_ = false;
}

void ImportWindow::CellEdited(int row, int column) {
  const QString typed = SettingsTable->item(row, column)->text();
  const Result<void> set = dialog_.SetCell(row, static_cast<form::ImportColumn>(column), typed.toStdString());
  Message->setText(set ? QString() : QString::fromStdString(set.Error()));
  ShowContent();
}

void ImportWindow::Take() {
  Result<ImportedScan> scan = dialog_.Take();
  if (!scan) {
    Message->setText(QString::fromStdString(scan.Error()));
    return;
  }
  station_.AddImported(std::move(scan).Value());
  accept();
}

}  // namespace velmora
