// The generator's own layout check: every text it places must lie inside its plate with a margin,
// and a symbol's label inside the band of the cell that stays readable on the reels. A fault is
// noted while a picture is drawn and fails the build with the picture and the text named.
#pragma once
#include <cairo.h>

#include <string>
#include <vector>

namespace gen {

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
};

// The margin a text keeps from the edges of its plate, in pixels.
constexpr double kTextMargin = 2.0;

// The ink of text drawn by CentredText at (cx, cy) in the given size, its outline included.
Box TextInk(cairo_t* cr, const std::string& text, double cx, double cy, double size, double outlineWidth,
            bool serif = false);
// Empty when inner lies inside outer at least margin from each edge; else what is wrong.
std::string Outside(const Box& inner, const Box& outer, double margin);

// Faults noted while the current picture of this thread is drawn.
void NoteLayoutFault(const std::string& what);
std::vector<std::string> TakeLayoutFaults();
// Checks that text drawn at (cx, cy) lies inside the plate; notes a fault naming the text if not.
void CheckTextInPlate(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                      double outlineWidth, const Box& plate, bool serif = false);

}  // namespace gen
