// The controls of the main window, built from the layout table with their
// initial states. Nothing here forwards input, so building runs no handler.

#include "form/layout.h"
#include "render/axis_background.h"
#include "render/diagram_bitmap.h"
#include "ui/bitmap_image.h"
#include "ui/controls/colour.h"
#include "ui/controls/hint.h"
#include "ui/controls/tab_order.h"
#include "ui/main_window.h"

namespace velmora {
namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QRect Bounds(const form::Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

FontSpec FontOf(const form::Font& font) { return {font.points, font.bold, font.underline, ColourFromBgr(font.colour)}; }

QColor ColourOf(form::Colour colour) { return colour == form::kTransparent ? QColor() : ColourFromBgr(colour); }

Bevel BevelOf(form::Bevel bevel) { return bevel == form::Bevel::Raised ? Bevel::Raised : Bevel::None; }

QImage BackgroundImage(AxisMode mode) {
  DiagramBitmap bitmap;
  DrawAxisBackground(bitmap, mode, 1);
  return CopyOf(bitmap);
}

}  // namespace

void TForm1::BuildControls() {
  for (const form::LayoutRow& row : form::kLayout) {
    QWidget* parent = row.parent == form::kWindow ? surface_ : Widget(row.parent);
    QWidget* control = BuildControl(row, parent);
    widgets_[form::IndexOf(row.id)] = control;
    if (row.tab >= 0) SetTabIndex(control, row.tab);
    if (!row.hint.empty()) SetHint(control, Text(row.hint), row.hintShown);
    control->setVisible(row.visible);
  }
#define VELMORA_FORM_ASSIGN(name, kind) name = static_cast<kind*>(Widget(form::Control::name));
  VELMORA_FORM_CONTROLS(VELMORA_FORM_ASSIGN)
#undef VELMORA_FORM_ASSIGN
}

QWidget* TForm1::BuildControl(const form::LayoutRow& row, QWidget* parent) {
  const QString name = Text(row.name);
  const QRect bounds = Bounds(row.bounds);
  const QString caption = Text(row.caption);
  const FontSpec font = FontOf(row.font);
  switch (row.kind) {
    case form::Kind::Panel: return new Panel(parent, name, bounds, ColourOf(row.colour), BevelOf(row.bevel));
    case form::Kind::Label:
      return new Label(parent, name, bounds, caption, font, ColourOf(row.colour),
                       row.sizing == form::LabelSizing::Fixed ? LabelSizing::Fixed : LabelSizing::FitText);
    case form::Kind::Shape: return new Shape(parent, name, bounds, ColourOf(row.colour));
    case form::Kind::RadioButton: {
      auto* button =
          new RadioButton(parent, name, bounds, caption, font, ColourOf(row.colour),
                          row.wrap == form::CaptionWrap::WordWrap ? CaptionWrap::WordWrap : CaptionWrap::SingleLine);
      button->ShowChecked(row.checked);
      return button;
    }
    case form::Kind::CheckBox: {
      auto* box = new CheckBox(parent, name, bounds, caption, font, ColourOf(row.colour),
                               row.side == form::CaptionSide::Left ? CaptionSide::Left : CaptionSide::Right);
      box->ShowChecked(row.checked);
      return box;
    }
    case form::Kind::ScrollBar: return new ScrollBar(parent, name, bounds, row.minimum, row.maximum, row.position);
    case form::Kind::EditBox: return new EditBox(parent, name, bounds, font, ColourOf(row.colour));
    case form::Kind::UpDown: return new UpDown(parent, name, bounds, row.minimum, row.maximum, row.position);
    case form::Kind::PushButton: return new PushButton(parent, name, bounds, caption, font);
    case form::Kind::Picture: {
      auto* picture = new Picture(parent, name, bounds);
      switch (row.picture) {
        case form::PictureContent::WavelengthBackground:
          picture->SetImage(BackgroundImage(AxisMode::Wavelength));
          break;
        case form::PictureContent::AngleBackground: picture->SetImage(BackgroundImage(AxisMode::Angle)); break;
        case form::PictureContent::EnergyBackground: picture->SetImage(BackgroundImage(AxisMode::Energy)); break;
        case form::PictureContent::InfoPage: ShowJpegWhenDrawn(*picture, overlayPictures_.infoPage, "info page"); break;
        case form::PictureContent::DataTable:
          ShowJpegWhenDrawn(*picture, overlayPictures_.dataTable, "data table");
          break;
        case form::PictureContent::None: break;
      }
      return picture;
    }
    case form::Kind::PaintBox: {
      auto* box = new PaintBox(parent, name, bounds);
      // Every pixel of the box comes from the diagram bitmap.
      box->setAttribute(Qt::WA_OpaquePaintEvent);
      return box;
    }
  }
  return nullptr;
}

}  // namespace velmora
