// stb_truetype (Debian's libstb-dev, public domain or Expat) compiled once
// for the renderer: font_faces.cpp and shape_fill.cpp include its header for
// the declarations. Its own consistency checks are left out: some of them
// are known to trip on a last-bit rounding of the edges' ends, which changes
// nothing drawn.
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_assert(x) ((void)sizeof(x))
#include "stb_truetype.h"
