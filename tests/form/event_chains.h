#pragma once
// The chains of handlers that one input starts, and the sweeps they run: one
// table for two levels of test. The behaviour tests (tests/form) hand each
// input to the window's behaviour directly and so check its event rules and
// handlers; the window tests (tests/ui) give the same input to the Qt
// widgets, clicks as real mouse clicks, and so check as well that every
// widget forwards its input to the behaviour as it should.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "form/controls.h"
#include "form/form.h"

namespace velmora::test {

// One input to a control, by the user or by code.
struct Input {
  enum class Kind : std::uint8_t {
    Click,        // a mouse click on the control
    Check,        // checked by code (radio button, check box)
    Uncheck,      // unchecked by code (check box)
    SetPosition,  // a new position from code or a dragged thumb (scroll bar, up-down)
    Scroll,       // an arrow, trough, Home or End action on a scroll bar
    PressArrow,   // an arrow of the up-down control pressed
    Type,         // text typed into an edit box
  };
  Kind kind = Kind::Click;
  form::Control control{};
  int position = 0;                                            // SetPosition
  form::ScrollAction scroll = form::ScrollAction::ArrowRight;  // Scroll
  form::Arrow arrow = form::Arrow::Right;                      // PressArrow
  std::string text;                                            // Type
};

inline Input InputOf(Input::Kind kind, form::Control c) {
  Input input;
  input.kind = kind;
  input.control = c;
  return input;
}
inline Input Click(form::Control c) { return InputOf(Input::Kind::Click, c); }
inline Input Check(form::Control c) { return InputOf(Input::Kind::Check, c); }
inline Input Uncheck(form::Control c) { return InputOf(Input::Kind::Uncheck, c); }
inline Input SetPosition(form::Control c, int position) {
  Input input = InputOf(Input::Kind::SetPosition, c);
  input.position = position;
  return input;
}
inline Input Scroll(form::Control c, form::ScrollAction action) {
  Input input = InputOf(Input::Kind::Scroll, c);
  input.scroll = action;
  return input;
}
inline Input PressArrow(form::Control c, form::Arrow arrow) {
  Input input = InputOf(Input::Kind::PressArrow, c);
  input.arrow = arrow;
  return input;
}
inline Input Type(form::Control c, std::string text) {
  Input input = InputOf(Input::Kind::Type, c);
  input.text = std::move(text);
  return input;
}

struct EventChain {
  const char* name;
  std::vector<Input> before;  // brings the window into the case's state, unrecorded
  std::vector<Input> act;
  std::vector<std::string> handlers;  // in the order they start
  int sweeps;
};

// One chain per row.
// clang-format off
inline const std::vector<EventChain>& EventChains() {
  using form::Arrow;
  using form::Control;
  using form::ScrollAction;
  const Input filterOn = Check(Control::CheckBox1);
  static const std::vector<EventChain> chains = {
      {"anode chosen by code", {}, {Check(Control::RadioButton1)}, {"RadioButton1Click"}, 1},
      {"anode clicked", {}, {Click(Control::RadioButton20)}, {"RadioButton20Click"}, 1},
      {"checked anode clicked again", {}, {Click(Control::RadioButton3)}, {}, 0},
      {"checked anode set again by code", {}, {Check(Control::RadioButton3)}, {}, 0},
      {"crystal clicked", {}, {Click(Control::RadioButton8)}, {"RadioButton8Click"}, 1},
      {"filter material clicked", {filterOn}, {Click(Control::RadioButton26)}, {"RadioButton26Click"}, 1},
      {"curve chosen", {filterOn}, {Click(Control::RadioButton17)}, {"RadioButton17Click"}, 1},
      {"X10 clicked", {}, {Click(Control::CheckBox3)}, {"CheckBox3Click"}, 1},
      {"X10 set by code", {}, {Check(Control::CheckBox3)}, {"CheckBox3Click"}, 1},
      {"X10 set to its state", {}, {Uncheck(Control::CheckBox3)}, {}, 0},
      {"+ 2mm Alu renews the copper choice", {}, {Click(Control::CheckBox2)}, {"CheckBox2Click", "RadioButton22Click"},
       1},
      {"voltage slider moved", {}, {SetPosition(Control::ScrollBar1, 600)}, {"ScrollBar1Change"}, 1},
      {"current slider moved", {}, {SetPosition(Control::ScrollBar2, 32)}, {"ScrollBar2Change"}, 1},
      {"thickness slider moved", {}, {SetPosition(Control::ScrollBar4, 0)}, {"ScrollBar4Change"}, 1},
      {"slider trough clicked", {}, {Scroll(Control::ScrollBar1, ScrollAction::TroughRight)}, {"ScrollBar1Change"}, 1},
      {"slider arrow at its end", {SetPosition(Control::ScrollBar1, 1200)},
       {Scroll(Control::ScrollBar1, ScrollAction::ArrowRight)}, {}, 0},
      {"slider set to its position", {}, {SetPosition(Control::ScrollBar2, 31)}, {}, 0},
      {"filter on", {}, {filterOn}, {"CheckBox1Click"}, 1},
      {"filter off by a click with Spektrum chosen", {filterOn}, {Click(Control::CheckBox1)}, {"CheckBox1Click"}, 1},
      // Turning the filter off chooses "Spektrum" again: a second handler,
      // a second sweep.
      {"filter off by a click with another curve chosen", {filterOn, Click(Control::RadioButton15)},
       {Click(Control::CheckBox1)}, {"CheckBox1Click", "RadioButton14Click"}, 2},
      {"filter off by code with another curve chosen", {filterOn, Check(Control::RadioButton15)},
       {Uncheck(Control::CheckBox1)}, {"CheckBox1Click", "RadioButton14Click"}, 2},
      {"heading clicked turns the filter on", {}, {Click(Control::Label12)}, {"Label12Click", "CheckBox1Click"}, 1},
      {"heading clicked turns the filter off", {filterOn}, {Click(Control::Label12)},
       {"Label12Click", "CheckBox1Click"}, 1},
      {"other headings do nothing", {}, {Click(Control::Label11), Click(Control::Label10)}, {}, 0},
      {"energy axis", {}, {Click(Control::RadioButton24)}, {"RadioButton24Click"}, 1},
      {"energy scale up", {Check(Control::RadioButton24)}, {PressArrow(Control::UpDown1, Arrow::Right)},
       {"UpDown1Click"}, 1},
      {"energy scale down at 1", {Check(Control::RadioButton24)}, {PressArrow(Control::UpDown1, Arrow::Left)}, {}, 0},
      {"energy scale up at 2", {Check(Control::RadioButton24), PressArrow(Control::UpDown1, Arrow::Right)},
       {PressArrow(Control::UpDown1, Arrow::Right)}, {}, 0},
      {"energy scale set by code", {}, {SetPosition(Control::UpDown1, 2)}, {}, 0},
      {"overlays opened and closed", {},
       {Click(Control::Button3), Click(Control::Button4), Click(Control::Button5), Click(Control::Button6)},
       {"Button3Click", "Button4Click", "Button5Click", "Button6Click"}, 0},
      {"clipboard button", {}, {Click(Control::Button1)}, {"Button1Click"}, 0},
      {"end", {}, {Click(Control::Button2)}, {"Button2Click"}, 0},
      {"typing into a number box", {}, {Type(Control::Edit1, "abc")}, {}, 0},
  };
  return chains;
}
// clang-format on

}  // namespace velmora::test
