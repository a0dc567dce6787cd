#pragma once
// The window started as the command line says (form/command_line.h).

#include <cstdio>

#include "form/command_line.h"
#include "ui/main_window.h"

namespace velmora {

// Sets the window's controls to the state given, before it shows, so that
// its first diagram is already that state's. What was not understood goes
// to `err` as one line, and into a message box once the window is active.
void ApplyStart(TForm1& form, const form::DesktopStart& start, std::FILE* err);

}  // namespace velmora
