// The cursor readout: where the pointer stands on the diagram, in the units
// of the axes, written into the two boxes on the diagram. It never runs a
// sweep and reads no curve data; changing the axis mode or the energy scale
// leaves the boxes as they are until the pointer moves again.

#include "ui/cursor_readout.h"
#include "ui/main_window.h"
#include "ui/system_locale.h"

namespace velmora {

void TForm1::PaintBox1MouseMove(Qt::MouseButtons, int x, int y) {
  Notify("PaintBox1MouseMove");
  // The position is taken as it comes: with a button held the box keeps
  // receiving the moves beyond its edges, and the readout goes on past the
  // diagram's range.
  const ControlState state = ReadControlState();
  const CursorReadoutTexts texts = CursorReadout(state.axis, state.energyScale, x, y, SystemDecimalSeparator());
  Edit4->setText(QString::fromStdString(texts.x));
  Edit5->setText(QString::fromStdString(texts.height));
}

void TForm1::FormMouseMove(Qt::MouseButtons, int, int) {
  Notify("FormMouseMove");
  // Off the diagram and its panel: both boxes blank.
  const QString blank = QStringLiteral("     ");
  Edit4->setText(blank);
  Edit5->setText(blank);
}

}  // namespace velmora
