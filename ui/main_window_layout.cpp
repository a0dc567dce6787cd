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
  for (const form::ControlSpec& spec : form::kLayout) {
    QWidget* parent = spec.parent == form::kWindow ? surface_ : Widget(spec.parent);
    QWidget* control = BuildControl(spec, parent);
    widgets_[form::IndexOf(spec.id)] = control;
    if (spec.tab >= 0) SetTabIndex(control, spec.tab);
    if (!spec.hint.empty()) SetHint(control, Text(spec.hint), spec.hintShown);
    control->setVisible(spec.visible);
  }
#define VELMORA_FORM_ASSIGN(name, kind) name = static_cast<kind*>(Widget(form::Control::name));
  VELMORA_FORM_CONTROLS(VELMORA_FORM_ASSIGN)
#undef VELMORA_FORM_ASSIGN
}

QWidget* TForm1::BuildControl(const form::ControlSpec& spec, QWidget* parent) {
  const QString name = Text(spec.name);
  const QRect bounds = Bounds(spec.bounds);
  const QString caption = Text(spec.caption);
  const FontSpec font = FontOf(spec.font);
  switch (spec.kind) {
    case form::Kind::Panel:
      return new Panel(parent, name, bounds, ColourOf(spec.colour), BevelOf(spec.bevel));
    case form::Kind::Label:
      return new Label(parent, name, bounds, caption, font, ColourOf(spec.colour),
                       spec.sizing == form::LabelSizing::Fixed ? LabelSizing::Fixed : LabelSizing::FitText);
    case form::Kind::Shape:
      return new Shape(parent, name, bounds, ColourOf(spec.colour));
    case form::Kind::RadioButton: {
      auto* button = new RadioButton(parent, name, bounds, caption, font, ColourOf(spec.colour),
                                     spec.wrap == form::CaptionWrap::WordWrap ? CaptionWrap::WordWrap
                                                                              : CaptionWrap::SingleLine);
      button->ShowChecked(spec.checked);
      return button;
    }
    case form::Kind::CheckBox: {
      auto* box = new CheckBox(parent, name, bounds, caption, font, ColourOf(spec.colour),
                               spec.side == form::CaptionSide::Left ? CaptionSide::Left : CaptionSide::Right);
      box->ShowChecked(spec.checked);
      return box;
    }
    case form::Kind::ScrollBar:
      return new ScrollBar(parent, name, bounds, spec.minimum, spec.maximum, spec.position);
    case form::Kind::EditBox:
      return new EditBox(parent, name, bounds, font, ColourOf(spec.colour));
    case form::Kind::UpDown:
      return new UpDown(parent, name, bounds, spec.minimum, spec.maximum, spec.position);
    case form::Kind::PushButton:
      return new PushButton(parent, name, bounds, caption, font);
    case form::Kind::Picture: {
      auto* picture = new Picture(parent, name, bounds);
      switch (spec.picture) {
        case form::PictureContent::WavelengthBackground: picture->SetImage(BackgroundImage(AxisMode::Wavelength)); break;
        case form::PictureContent::AngleBackground: picture->SetImage(BackgroundImage(AxisMode::Angle)); break;
        case form::PictureContent::EnergyBackground: picture->SetImage(BackgroundImage(AxisMode::Energy)); break;
        case form::PictureContent::InfoPage: ShowJpegWhenDrawn(*picture, overlayPictures_.infoPage, "info page"); break;
        case form::PictureContent::DataTable: ShowJpegWhenDrawn(*picture, overlayPictures_.dataTable, "data table"); break;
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
