// The inputs of a sweep, read from the controls in one go. Nothing changes
// the controls while a sweep runs, so the snapshot is what the sweep would
// read from them at any moment.

#include "ui/main_window.h"

namespace velmora {
namespace {

// The member of a radio group that is checked; each group has exactly one.
template <class Value, std::size_t N>
Value Checked(const std::pair<const RadioButton*, Value> (&group)[N]) {
  for (const auto& [button, value] : group) {
    if (button->isChecked()) return value;
  }
  return group[0].second;
}

}  // namespace

ControlState TForm1::ReadControlState() const {
  ControlState state;
  const std::pair<const RadioButton*, Anode> anodes[] = {
      {RadioButton1, Anode::Iron},      {RadioButton2, Anode::Copper}, {RadioButton3, Anode::Molybdenum},
      {RadioButton4, Anode::Rhodium},   {RadioButton5, Anode::Silver}, {RadioButton20, Anode::Tungsten}};
  state.anode = Checked(anodes);
  const std::pair<const RadioButton*, Crystal> crystals[] = {
      {RadioButton6, Crystal::LiF}, {RadioButton7, Crystal::NaCl}, {RadioButton8, Crystal::KBr}};
  state.crystal = Checked(crystals);
  const std::pair<const RadioButton*, AxisMode> axes[] = {
      {RadioButton19, AxisMode::Angle}, {RadioButton18, AxisMode::Wavelength}, {RadioButton24, AxisMode::Energy}};
  state.axis = Checked(axes);
  const std::pair<const RadioButton*, CurveChoice> curves[] = {{RadioButton14, CurveChoice::Spectrum},
                                                               {RadioButton15, CurveChoice::FilterCurve},
                                                               {RadioButton16, CurveChoice::FilterAndSpectrum},
                                                               {RadioButton17, CurveChoice::CompareSpectra}};
  state.curves = Checked(curves);
  const std::pair<const RadioButton*, FilterMaterial> materials[] = {
      {RadioButton25, FilterMaterial::Beryllium}, {RadioButton9, FilterMaterial::Aluminium},
      {RadioButton11, FilterMaterial::Nickel},    {RadioButton22, FilterMaterial::Copper},
      {RadioButton10, FilterMaterial::Zirconium}, {RadioButton13, FilterMaterial::Molybdenum},
      {RadioButton21, FilterMaterial::Rhodium},   {RadioButton12, FilterMaterial::Palladium},
      {RadioButton26, FilterMaterial::Gadolinium}};
  state.material = Checked(materials);
  state.filterOn = CheckBox1->isChecked();
  state.plusTwoMmAluminium = CheckBox2->isChecked();
  state.thicknessTimes10 = CheckBox3->isChecked();
  state.thicknessPosition = ScrollBar4->value();
  state.voltagePosition = ScrollBar1->value();
  state.currentPosition = ScrollBar2->value();
  state.energyScale = UpDown1->Position();
  return state;
}

}  // namespace velmora
