// velmora-export: the numbers (and the picture) of one diagram, for teachers
// who want them in a spreadsheet and for checking the engine from outside.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/export/export_run.h"

int main(int argc, char** argv) {
  return velmora::RunExport(std::vector<std::string>(argv + 1, argv + argc), stdout, stderr);
}
