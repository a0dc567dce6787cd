// The controls of the main window, built from the layout table with their
// initial states. Nothing here forwards input, so building runs no handler.

#include "form/layout.h"
#include "form/palette.h"
#include "render/axis_background.h"
#include "render/diagram_bitmap.h"
#include "render/scaled_diagram.h"
#include "ui/bitmap_image.h"
#include "ui/control_factory.h"
#include "ui/controls/colour.h"
#include "ui/controls/hint.h"
#include "ui/controls/tab_order.h"
#include "ui/main_window.h"
#include "ui/overlay_text.h"
#include "ui/program_language.h"
#include "ui/station_window.h"

namespace velmora {
namespace {

QImage BackgroundImage(AxisMode mode) {
  DiagramBitmap bitmap;
  DrawAxisBackground(bitmap, mode, 1, ProgramLanguage());
  return CopyOf(bitmap);
}

// The same background for a device pixel ratio above 1.
void ShowBackground(Picture& picture, AxisMode mode) {
  picture.SetImage(BackgroundImage(mode));
  const Language language = ProgramLanguage();
  picture.SetSharpDrawing([mode, language](const PixelGrid& grid) {
    RgbImage image(grid.Width(), grid.Height());
    DrawAxisBackground(image, grid, mode, 1, language);
    return image;
  });
}

}  // namespace

void TForm1::BuildControls() {
  for (const form::LayoutRow& row : form::RowsOf(form::FormWindow::Main)) {
    QWidget* parent = row.parent == form::kWindow ? surface_ : Widget(row.parent);
    QWidget* control = BuildControl(row, parent);
    widgets_[form::IndexOf(row.id)] = control;
    if (row.tab >= 0) SetTabIndex(control, row.tab);
    if (!row.hint.empty()) SetHint(control, Caption(row.hint), row.hintShown);
    control->setVisible(row.visible);
  }
#define VELMORA_FORM_ASSIGN(name, kind) name = static_cast<kind*>(Widget(form::Control::name));
  VELMORA_MAIN_CONTROLS(VELMORA_FORM_ASSIGN)
#undef VELMORA_FORM_ASSIGN
}

void TForm1::SetContrast(Contrast contrast) {
  if (contrast == contrast_) return;
  contrast_ = contrast;
  surface_->SetColours(ColourFromBgr(form::ColourIn(contrast, form::kWindowGrey)), QColor());
  for (const form::LayoutRow& row : form::RowsOf(form::FormWindow::Main)) {
    ShowColours(Widget(row.id), row, contrast);
  }
  if (station_ != nullptr) station_->SetContrast(contrast);
}

QWidget* TForm1::BuildControl(const form::LayoutRow& row, QWidget* parent) {
  QWidget* control = velmora::BuildControl(row, parent);
  if (row.kind != form::Kind::Picture) return control;
  auto* picture = static_cast<Picture*>(control);
  switch (row.picture) {
    case form::PictureContent::WavelengthBackground: ShowBackground(*picture, AxisMode::Wavelength); break;
    case form::PictureContent::AngleBackground: ShowBackground(*picture, AxisMode::Angle); break;
    case form::PictureContent::EnergyBackground: ShowBackground(*picture, AxisMode::Energy); break;
    case form::PictureContent::InfoPage: ShowPageText(*picture, form::InfoPage(ProgramLanguage())); break;
    case form::PictureContent::DataTable: ShowPageText(*picture, form::DataTablePage(ProgramLanguage())); break;
    case form::PictureContent::None: break;
  }
  return picture;
}

}  // namespace velmora
