#pragma once
// Finding texts and marks in a picture by their ink, for the tests that
// compare a picture drawn for a device pixel ratio with the one at 1x.

#include <algorithm>
#include <utility>
#include <vector>

#include "render/diagram_bitmap.h"

namespace velmora::test {

// A pixel as dark or not: at 1x the backgrounds are black on white, above
// it the edges of their letters grey; half the ink or more counts.
template <class Picture>
bool Dark(const Picture& p, int x, int y) {
  const Rgb c = p.Pixel(x, y);
  return c.r < 128 && c.g < 128 && c.b < 128;
}

struct Box {
  int left, top, right, bottom;  // pixels, inclusive
};

// The groups of dark ink in the rows [top, bottom] and the columns [left,
// right] of a picture, from left to right, told apart by at least `gap`
// columns without ink; with `byRows` from top to bottom, told apart by
// rows without ink.
template <class Picture>
std::vector<Box> InkGroups(const Picture& p, int left, int top, int right, int bottom, int gap, bool byRows = false) {
  std::vector<Box> groups;
  int blank = gap;
  const int from = byRows ? top : left, to = byRows ? bottom : right;
  const int acrossFrom = byRows ? left : top, acrossTo = byRows ? right : bottom;
  for (int along = from; along <= to; ++along) {
    int first = -1, last = -1;
    for (int across = acrossFrom; across <= acrossTo; ++across) {
      if (!(byRows ? Dark(p, across, along) : Dark(p, along, across))) continue;
      if (first < 0) first = across;
      last = across;
    }
    if (first < 0) {
      ++blank;
      continue;
    }
    const Box line = byRows ? Box{first, along, last, along} : Box{along, first, along, last};
    if (blank >= gap) {
      groups.push_back(line);
    } else {
      Box& g = groups.back();
      g = {std::min(g.left, line.left), std::min(g.top, line.top), std::max(g.right, line.right),
           std::max(g.bottom, line.bottom)};
    }
    blank = 0;
  }
  return groups;
}

}  // namespace velmora::test
