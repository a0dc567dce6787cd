// The handlers of the window's controls. Each adjusts only what the window
// shows for the new state and runs Recompute; none computes anything itself.

#include "ui/main_window.h"

namespace velmora {

void TForm1::ConnectHandlers() {
  ScrollBar1->SetOnChange([this] { ScrollBar1Change(); });
  ScrollBar2->SetOnChange([this] { ScrollBar2Change(); });
  ScrollBar4->SetOnChange([this] { ScrollBar4Change(); });
  RadioButton1->SetOnClick([this] { RadioButton1Click(); });
  RadioButton2->SetOnClick([this] { RadioButton2Click(); });
  RadioButton3->SetOnClick([this] { RadioButton3Click(); });
  RadioButton4->SetOnClick([this] { RadioButton4Click(); });
  RadioButton5->SetOnClick([this] { RadioButton5Click(); });
  RadioButton20->SetOnClick([this] { RadioButton20Click(); });
  RadioButton6->SetOnClick([this] { RadioButton6Click(); });
  RadioButton7->SetOnClick([this] { RadioButton7Click(); });
  RadioButton8->SetOnClick([this] { RadioButton8Click(); });
  RadioButton25->SetOnClick([this] { RadioButton25Click(); });
  RadioButton9->SetOnClick([this] { RadioButton9Click(); });
  RadioButton11->SetOnClick([this] { RadioButton11Click(); });
  RadioButton22->SetOnClick([this] { RadioButton22Click(); });
  RadioButton10->SetOnClick([this] { RadioButton10Click(); });
  RadioButton13->SetOnClick([this] { RadioButton13Click(); });
  RadioButton21->SetOnClick([this] { RadioButton21Click(); });
  RadioButton12->SetOnClick([this] { RadioButton12Click(); });
  RadioButton26->SetOnClick([this] { RadioButton26Click(); });
  RadioButton14->SetOnClick([this] { RadioButton14Click(); });
  RadioButton15->SetOnClick([this] { RadioButton15Click(); });
  RadioButton16->SetOnClick([this] { RadioButton16Click(); });
  RadioButton17->SetOnClick([this] { RadioButton17Click(); });
  RadioButton19->SetOnClick([this] { RadioButton19Click(); });
  RadioButton18->SetOnClick([this] { RadioButton18Click(); });
  RadioButton24->SetOnClick([this] { RadioButton24Click(); });
  CheckBox1->SetOnClick([this] { CheckBox1Click(); });
  CheckBox2->SetOnClick([this] { CheckBox2Click(); });
  CheckBox3->SetOnClick([this] { CheckBox3Click(); });
  Label12->SetOnClick([this] { Label12Click(); });
  UpDown1->SetOnClick([this](UpDownArrow arrow) { UpDown1Click(arrow); });
  PaintBox1->SetOnPaint([this](QPainter& painter) { PaintBox1Paint(painter); });
  PaintBox1->SetOnMouseMove([this](Qt::MouseButtons shift, int x, int y) { PaintBox1MouseMove(shift, x, y); });
  // The bare surface hears only moves over itself: every panel keeps the
  // moves that reach it (see Panel), and controls without mouse tracking
  // drop those made without a button held.
  surface_->SetOnMouseMove([this](Qt::MouseButtons shift, int x, int y) { FormMouseMove(shift, x, y); });
  Button1->SetOnClick([this] { Button1Click(); });
  Button2->SetOnClick([this] { Button2Click(); });
  Button3->SetOnClick([this] { Button3Click(); });
  Button4->SetOnClick([this] { Button4Click(); });
  Button5->SetOnClick([this] { Button5Click(); });
  Button6->SetOnClick([this] { Button6Click(); });
}

// --- Plain handlers: a new input, a new diagram ---

void TForm1::ScrollBar1Change() {
  Notify("ScrollBar1Change");
  Recompute();
}

void TForm1::ScrollBar2Change() {
  Notify("ScrollBar2Change");
  Recompute();
}

void TForm1::ScrollBar4Change() {
  Notify("ScrollBar4Change");
  Recompute();
}

void TForm1::RadioButton1Click() {
  Notify("RadioButton1Click");
  Recompute();
}

void TForm1::RadioButton2Click() {
  Notify("RadioButton2Click");
  Recompute();
}

void TForm1::RadioButton3Click() {
  Notify("RadioButton3Click");
  Recompute();
}

void TForm1::RadioButton4Click() {
  Notify("RadioButton4Click");
  Recompute();
}

void TForm1::RadioButton5Click() {
  Notify("RadioButton5Click");
  Recompute();
}

void TForm1::RadioButton20Click() {
  Notify("RadioButton20Click");
  Recompute();
}

void TForm1::RadioButton6Click() {
  Notify("RadioButton6Click");
  Recompute();
}

void TForm1::RadioButton7Click() {
  Notify("RadioButton7Click");
  Recompute();
}

void TForm1::RadioButton8Click() {
  Notify("RadioButton8Click");
  Recompute();
}

void TForm1::RadioButton25Click() {
  Notify("RadioButton25Click");
  Recompute();
}

void TForm1::RadioButton9Click() {
  Notify("RadioButton9Click");
  Recompute();
}

void TForm1::RadioButton11Click() {
  Notify("RadioButton11Click");
  Recompute();
}

void TForm1::RadioButton22Click() {
  Notify("RadioButton22Click");
  Recompute();
}

void TForm1::RadioButton10Click() {
  Notify("RadioButton10Click");
  Recompute();
}

void TForm1::RadioButton13Click() {
  Notify("RadioButton13Click");
  Recompute();
}

void TForm1::RadioButton21Click() {
  Notify("RadioButton21Click");
  Recompute();
}

void TForm1::RadioButton12Click() {
  Notify("RadioButton12Click");
  Recompute();
}

void TForm1::RadioButton26Click() {
  Notify("RadioButton26Click");
  Recompute();
}

void TForm1::RadioButton14Click() {
  Notify("RadioButton14Click");
  Recompute();
}

void TForm1::RadioButton15Click() {
  Notify("RadioButton15Click");
  Recompute();
}

void TForm1::RadioButton16Click() {
  Notify("RadioButton16Click");
  Recompute();
}

void TForm1::RadioButton17Click() {
  Notify("RadioButton17Click");
  Recompute();
}

void TForm1::CheckBox3Click() {
  Notify("CheckBox3Click");
  Recompute();
}

// "+ 2mm Alu" belongs to the copper foil; the engine applies it to that
// foil only, so the box acts as a renewed choice of copper.
void TForm1::CheckBox2Click() {
  Notify("CheckBox2Click");
  RadioButton22Click();
}

// The arrow pressed does not matter: the new position is read by the sweep.
void TForm1::UpDown1Click(UpDownArrow) {
  Notify("UpDown1Click");
  Recompute();
}

// --- Axis mode ---

// The crystal matters on the angle axis only, the energy scale on the
// energy axis only; each axis has its own background picture. Leaving the
// energy axis puts the scale back to 1, so the energy axis always starts at
// scale 1 (the control cannot be used while hidden). Setting the position
// from code runs no handler.
void TForm1::ShowAxisMode(AxisMode mode) {
  Panel13->setVisible(mode != AxisMode::Angle);
  UpDown1->setVisible(mode == AxisMode::Energy);
  if (mode != AxisMode::Energy) UpDown1->SetPosition(1);
  Image3->setVisible(mode == AxisMode::Wavelength);
  Image1->setVisible(mode == AxisMode::Angle);
  Image4->setVisible(mode == AxisMode::Energy);
  Recompute();
}

void TForm1::RadioButton19Click() {
  Notify("RadioButton19Click");
  ShowAxisMode(AxisMode::Angle);
}

void TForm1::RadioButton18Click() {
  Notify("RadioButton18Click");
  ShowAxisMode(AxisMode::Wavelength);
}

void TForm1::RadioButton24Click() {
  Notify("RadioButton24Click");
  ShowAxisMode(AxisMode::Energy);
}

// --- Filter switch ---

void TForm1::CheckBox1Click() {
  Notify("CheckBox1Click");
  const bool filterOn = CheckBox1->isChecked();
  // The filter's materials and thickness and the choice of curves apply
  // only with the filter on; otherwise they are covered.
  Panel8->setVisible(!filterOn);
  Panel9->setVisible(!filterOn);
  // Without the filter only the spectrum can be drawn. If another curve was
  // chosen, checking "Spektrum" runs its handler, and so a whole sweep, at
  // once.
  if (!filterOn) RadioButton14->setChecked(true);
  Recompute();
}

// The heading " Filter anwenden " works as the box beside it: toggling the
// box runs CheckBox1Click.
void TForm1::Label12Click() {
  Notify("Label12Click");
  CheckBox1->setChecked(!CheckBox1->isChecked());
}

// "Ende": closing the main window ends the program.
void TForm1::Button2Click() {
  Notify("Button2Click");
  close();
}

// --- Overlays: each button changes one visibility, nothing else ---

void TForm1::Button3Click() {
  Notify("Button3Click");
  Panel11->setVisible(true);
}

void TForm1::Button4Click() {
  Notify("Button4Click");
  Panel11->setVisible(false);
}

void TForm1::Button5Click() {
  Notify("Button5Click");
  Panel14->setVisible(true);
}

void TForm1::Button6Click() {
  Notify("Button6Click");
  Panel14->setVisible(false);
}

}  // namespace velmora
