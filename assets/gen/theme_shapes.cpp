// Shapes of their own for the themes whose symbols would otherwise repeat another game's: KESTO's
// racehorse with its jockey's cap and NUBRA's flying saucer.
#include <cmath>

#include "assets/gen/art.h"

namespace gen {
namespace {

// A racehorse's head and neck at full stretch, facing right: blaze, bridle, flying mane and a
// racing number cloth at the neck.
void Racehorse(cairo_t* cr, Rgb m, Rgb a) {
  cairo_move_to(cr, 0.14, 0.94);
  cairo_curve_to(cr, 0.16, 0.66, 0.26, 0.44, 0.42, 0.3);
  cairo_curve_to(cr, 0.5, 0.2, 0.56, 0.12, 0.6, 0.06);
  cairo_line_to(cr, 0.66, 0.16);
  cairo_curve_to(cr, 0.76, 0.22, 0.88, 0.36, 0.94, 0.5);
  cairo_curve_to(cr, 0.96, 0.58, 0.9, 0.62, 0.84, 0.6);
  cairo_curve_to(cr, 0.76, 0.56, 0.7, 0.52, 0.64, 0.5);
  cairo_curve_to(cr, 0.6, 0.66, 0.66, 0.82, 0.7, 0.94);
  cairo_close_path(cr);
  FillShiny(cr, m, 0.03);
  // The white blaze down the face.
  cairo_move_to(cr, 0.66, 0.2);
  cairo_curve_to(cr, 0.76, 0.3, 0.86, 0.42, 0.9, 0.52);
  cairo_line_to(cr, 0.86, 0.54);
  cairo_curve_to(cr, 0.8, 0.44, 0.72, 0.32, 0.64, 0.24);
  cairo_close_path(cr);
  SetColour(cr, {0.97, 0.95, 0.9});
  cairo_fill(cr);
  // The mane, streaming back in the wind.
  for (int i = 0; i < 4; ++i) {
    const double y = 0.16 + i * 0.1;
    cairo_move_to(cr, 0.52 - i * 0.06, y);
    cairo_curve_to(cr, 0.4 - i * 0.06, y + 0.02, 0.3 - i * 0.06, y - 0.02, 0.2 - i * 0.05, y + 0.06);
  }
  ShapeStroke(cr, Darker(m, 0.6), 0.045);
  // The bridle and the reins.
  cairo_move_to(cr, 0.62, 0.18); cairo_line_to(cr, 0.8, 0.58);
  cairo_move_to(cr, 0.68, 0.4); cairo_line_to(cr, 0.86, 0.4);
  cairo_move_to(cr, 0.8, 0.58); cairo_curve_to(cr, 0.6, 0.7, 0.44, 0.62, 0.34, 0.56);
  ShapeStroke(cr, a, 0.035);
  ShapeCircle(cr, 0.7, 0.3, 0.03);
  SetColour(cr, {0.05, 0.05, 0.05});
  cairo_fill(cr);
  ShapeCircle(cr, 0.9, 0.55, 0.018);
  SetColour(cr, {0.1, 0.05, 0.05});
  cairo_fill(cr);
  // The number cloth.
  cairo_move_to(cr, 0.22, 0.72); cairo_line_to(cr, 0.5, 0.64); cairo_line_to(cr, 0.56, 0.86);
  cairo_line_to(cr, 0.24, 0.92); cairo_close_path(cr);
  FillShiny(cr, {0.95, 0.95, 0.95}, 0.015);
  CentredText(cr, "1", 0.39, 0.79, 0.18, Darker(a, 0.3), {1, 1, 1}, 0);
  ShapeShine(cr, 0.5, 0.3, 0.06, 0.03);
}

// A flying saucer: a domed disc with a row of lights and a beam below.
void Saucer(cairo_t* cr, Rgb m, Rgb a) {
  cairo_move_to(cr, 0.3, 0.86); cairo_line_to(cr, 0.7, 0.86); cairo_line_to(cr, 0.58, 0.6);
  cairo_line_to(cr, 0.42, 0.6); cairo_close_path(cr);
  cairo_pattern_t* beam = cairo_pattern_create_linear(0, 0.6, 0, 0.9);
  cairo_pattern_add_color_stop_rgba(beam, 0, a.r, a.g, a.b, 0.7);
  cairo_pattern_add_color_stop_rgba(beam, 1, a.r, a.g, a.b, 0);
  cairo_set_source(cr, beam);
  cairo_fill(cr);
  cairo_pattern_destroy(beam);
  // The dome.
  cairo_move_to(cr, 0.3, 0.48);
  cairo_curve_to(cr, 0.3, 0.18, 0.7, 0.18, 0.7, 0.48);
  cairo_close_path(cr);
  FillShiny(cr, Lighter(a, 0.5), 0.02);
  ShapeShine(cr, 0.42, 0.32, 0.06, 0.04);
  // The disc.
  cairo_save(cr);
  cairo_translate(cr, 0.5, 0.52);
  cairo_scale(cr, 0.46, 0.13);
  ShapeCircle(cr, 0, 0, 1);
  cairo_restore(cr);
  FillShiny(cr, m, 0.025);
  for (int i = 0; i < 5; ++i) {
    ShapeCircle(cr, 0.22 + i * 0.14, 0.54, 0.035);
    SetColour(cr, i % 2 ? Lighter(a, 0.6) : Rgb{1, 0.95, 0.4});
    cairo_fill(cr);
  }
  ShapeShine(cr, 0.4, 0.47, 0.14, 0.025);
}

}  // namespace

bool DrawThemeShape(cairo_t* cr, const std::string& name, Rgb main, Rgb accent) {
  if (name == "racehorse") Racehorse(cr, main, accent);
  else if (name == "saucer") Saucer(cr, main, accent);
  else return false;
  return true;
}

std::vector<std::string> ThemeShapeNames() { return {"racehorse", "saucer"}; }

}  // namespace gen
