/*
 * Measures the ink box of a centred text with cairo, compares it with a plate's box and queues any
 * overhang as a message. CheckTextInPlate chains these steps. TakeLayoutFaults empties the queue,
 * so it must run after each picture, on the thread that drew it, or a fault would be blamed on a
 * later picture.
 */
#include "assets/gen/layout.h"

#include <cstdio>

namespace gen {
namespace {

// One list per thread, so pictures drawn in parallel need no lock and can't mix their faults.
thread_local std::vector<std::string> tFaults;

std::string Describe(const Box& b) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%.1f,%.1f %.1fx%.1f", b.x, b.y, b.w, b.h);
  return buf;
}

}  // namespace

Box TextInk(cairo_t* cr, const std::string& text, double cx, double cy, double size, double outlineWidth,
            bool serif) {
  cairo_save(cr);
  cairo_select_font_face(cr, serif ? "DejaVu Serif" : "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  cairo_restore(cr);
  // Centres the advance width on cx and the font's line height on cy; y is the baseline. With
  // ascent 18, descent 4 and cy 50, the baseline is 57.
  const double x = cx - e.x_advance / 2, y = cy + (fe.ascent - fe.descent) / 2;
  // A stroke straddles the glyph edge, so only half its width adds to each side.
  const double o = outlineWidth > 0 ? outlineWidth / 2 : 0;
  return {x + e.x_bearing - o, y + e.y_bearing - o, e.width + 2 * o, e.height + 2 * o};
}

std::string Outside(const Box& inner, const Box& outer, double margin) {
  std::string sides;
  auto add = [&](const char* side) { sides += sides.empty() ? side : std::string(", ") + side; };
  // Touching the margin passes: a plate at x 10, 100 wide, with margin 2 admits ink from 12 to
  // 108.
  if (inner.x < outer.x + margin) add("left");
  if (inner.x + inner.w > outer.x + outer.w - margin) add("right");
  if (inner.y < outer.y + margin) add("top");
  if (inner.y + inner.h > outer.y + outer.h - margin) add("bottom");
  if (sides.empty()) return "";
  return Describe(inner) + " reaches past the " + sides + " of " + Describe(outer);
}

void NoteLayoutFault(const std::string& what) { tFaults.push_back(what); }

std::vector<std::string> TakeLayoutFaults() {
  std::vector<std::string> out;
  out.swap(tFaults);
  return out;
}

void CheckTextInPlate(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                      double outlineWidth, const Box& plate, bool serif) {
  if (text.empty()) return;
  const std::string fault = Outside(TextInk(cr, text, cx, cy, size, outlineWidth, serif), plate, kTextMargin);
  if (!fault.empty()) NoteLayoutFault("text \"" + text + "\": " + fault);
}

}  // namespace gen
