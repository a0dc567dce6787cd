// Recompute and the presentation of the diagram: on screen in PaintBox1 and
// on the clipboard.

#include <QApplication>
#include <QClipboard>

#include "engine/spectrum.h"
#include "render/diagram.h"
#include "ui/bitmap_image.h"
#include "ui/main_window.h"
#include "ui/system_locale.h"

namespace velmora {

void TForm1::Recompute() {
  const ControlState state = ReadControlState();
  if (observer_ != nullptr) observer_->SweepStarted(state);
  // The engine sweeps the angle (also for the wavelength axis) or the
  // energy, as the state's axis mode says.
  const SweepResult result = ComputeSpectrum(state, SystemDecimalSeparator());
  Edit1->setText(QString::fromStdString(result.voltageText));
  Edit3->setText(QString::fromStdString(result.thicknessText));
  ComposeDiagram(state, result, *diagram_);
  FinishDiagram();
}

void TForm1::FinishDiagram() {
  // Let the events that came in during the sweep run now, once. One of them
  // may start a whole nested Recompute, which overwrites the diagram and
  // presents it before it returns; what is presented below is then that
  // latest diagram, so the screen always shows the present state.
  QApplication::processEvents();
  // Draw the diagram now rather than at the next turn of the event loop.
  PaintBox1->repaint();
  if (observer_ != nullptr) observer_->DiagramPresented();
}

void TForm1::PaintBox1Paint(QPainter& painter) {
  // Shows the diagram as it stands; nothing is recomputed.
  painter.drawImage(0, 0, ViewOf(*diagram_));
}

void TForm1::Button1Click() {
  Notify("Button1Click");
  // A copy of its own, so that later sweeps leave the clipboard as it is.
  QApplication::clipboard()->setImage(CopyOf(*diagram_), QClipboard::Clipboard);
}

}  // namespace velmora
