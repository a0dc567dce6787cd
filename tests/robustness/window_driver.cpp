#include "tests/robustness/window_driver.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>
#include <utility>

#include "engine/spectrum.h"
#include "render/diagram.h"
#include "ui/program_language.h"

namespace velmora::test {

QPoint WindowDriver::InWindow(const QWidget* control, QPoint local) const { return control->mapTo(&form_, local); }

QPoint WindowDriver::CentreInWindow(const QWidget* control) const {
  return InWindow(control, control->rect().center());
}

QWidget* WindowDriver::WidgetAt(QPoint windowPos) const { return form_.childAt(windowPos); }

void WindowDriver::MoveTo(QPoint windowPos) { QTest::mouseMove(form_.windowHandle(), windowPos); }

void WindowDriver::Press(QPoint windowPos) {
  QTest::mousePress(form_.windowHandle(), Qt::LeftButton, Qt::NoModifier, windowPos);
}

void WindowDriver::Release(QPoint windowPos) {
  QTest::mouseRelease(form_.windowHandle(), Qt::LeftButton, Qt::NoModifier, windowPos);
}

void WindowDriver::Click(QPoint windowPos) {
  MoveTo(windowPos);
  Press(windowPos);
  Release(windowPos);
}

void WindowDriver::Queue(QEvent::Type type, QPoint windowPos, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QWidget* target = grabber_ != nullptr ? grabber_ : WidgetAt(windowPos);
  if (target == nullptr) target = &form_;
  if (type == QEvent::MouseButtonPress) grabber_ = target;
  if (type == QEvent::MouseButtonRelease) grabber_ = nullptr;
  const QPointF local = target->mapFrom(&form_, QPointF(windowPos));
  const QPointF global = form_.mapToGlobal(QPointF(windowPos));
  QCoreApplication::postEvent(target, new QMouseEvent(type, local, global, button, buttons, Qt::NoModifier));
}

void WindowDriver::QueuePress(QPoint windowPos) {
  Queue(QEvent::MouseButtonPress, windowPos, Qt::LeftButton, Qt::LeftButton);
}

void WindowDriver::QueueMove(QPoint windowPos, Qt::MouseButtons held) {
  Queue(QEvent::MouseMove, windowPos, Qt::NoButton, held);
}

void WindowDriver::QueueRelease(QPoint windowPos) {
  Queue(QEvent::MouseButtonRelease, windowPos, Qt::LeftButton, Qt::NoButton);
}

void WindowDriver::QueueClick(QPoint windowPos) {
  QueuePress(windowPos);
  QueueRelease(windowPos);
}

namespace {

int CheckedCount(const std::vector<const RadioButton*>& group) {
  int checked = 0;
  for (const RadioButton* button : group) checked += button->isChecked() ? 1 : 0;
  return checked;
}

}  // namespace

std::vector<std::string> InconsistentControls(const TForm1& f) {
  std::vector<std::string> found;
  const auto expect = [&found](bool holds, std::string what) {
    if (!holds) found.push_back(std::move(what));
  };
  const std::pair<const char*, std::vector<const RadioButton*>> groups[] = {
      {"anode", {f.RadioButton1, f.RadioButton2, f.RadioButton3, f.RadioButton4, f.RadioButton5, f.RadioButton20}},
      {"crystal", {f.RadioButton6, f.RadioButton7, f.RadioButton8}},
      {"axis", {f.RadioButton19, f.RadioButton18, f.RadioButton24}},
      {"curve choice", {f.RadioButton14, f.RadioButton15, f.RadioButton16, f.RadioButton17}},
      {"filter material",
       {f.RadioButton25, f.RadioButton9, f.RadioButton11, f.RadioButton22, f.RadioButton10, f.RadioButton13,
        f.RadioButton21, f.RadioButton12, f.RadioButton26}},
  };
  for (const auto& [name, group] : groups) {
    const int checked = CheckedCount(group);
    expect(checked == 1, std::string(name) + " group has " + std::to_string(checked) + " buttons checked");
  }

  const bool filterOn = f.CheckBox1->isChecked();
  expect(f.Panel8->isHidden() == filterOn, "filter cover Panel8 does not match the filter switch");
  expect(f.Panel9->isHidden() == filterOn, "curve cover Panel9 does not match the filter switch");
  expect(filterOn || f.RadioButton14->isChecked(), "filter off but the curve choice is not \"Spektrum\"");

  const bool angle = f.RadioButton19->isChecked();
  const bool wavelength = f.RadioButton18->isChecked();
  const bool energy = f.RadioButton24->isChecked();
  expect(f.Panel13->isHidden() == angle, "crystal cover Panel13 does not match the axis mode");
  expect(f.UpDown1->isHidden() == !energy, "energy-scale control shown outside the energy axis or hidden on it");
  expect(energy || f.UpDown1->Position() == 1, "energy scale not 1 outside the energy axis");
  expect(f.UpDown1->Position() == 1 || f.UpDown1->Position() == 2, "energy scale outside 1..2");
  expect(f.Image1->isHidden() == !angle, "angle background Image1 does not match the axis mode");
  expect(f.Image3->isHidden() == !wavelength, "wavelength background Image3 does not match the axis mode");
  expect(f.Image4->isHidden() == !energy, "energy background Image4 does not match the axis mode");
  return found;
}

std::vector<std::string> OutputsDifferingFromAFreshRecompute(const TForm1& form) {
  std::vector<std::string> found;
  const ControlState state = form.ReadControlState();
  const SweepResult result = ComputeSpectrum(state, DecimalSeparator(ProgramLanguage()));
  DiagramBitmap expected;
  ComposeDiagram(state, result, expected);
  if (!(form.Diagram() == expected)) found.push_back("the diagram bitmap is not that of the present state");
  if (form.Edit1->text().toStdString() != result.voltageText) {
    found.push_back("voltage box shows \"" + form.Edit1->text().toStdString() + "\", not \"" + result.voltageText +
                    "\"");
  }
  if (form.Edit3->text().toStdString() != result.thicknessText) {
    found.push_back("thickness box shows \"" + form.Edit3->text().toStdString() + "\", not \"" + result.thicknessText +
                    "\"");
  }
  return found;
}

}  // namespace velmora::test
