#pragma once
// velmora-bench started with --startup-child does nothing but start the
// program's window as the program does: it creates the application object
// and the window, waits for the first diagram on screen, prints its
// resident memory in kB on a line of its own and exits. The start-up
// benchmark measures such a child from its spawn to that line.

namespace velmora::bench {

int RunStartupChild();

}  // namespace velmora::bench
