// The art generator's drawing kit: colours, cairo canvases turned into cabinet pictures, and
// the shape library the symbols and sprites are drawn from.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "platform/pictures.h"

namespace gen {

struct Rgb {
  double r = 0, g = 0, b = 0;
};
Rgb ParseColour(const std::string& hex);  // "#RRGGBB"
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb c, double t);
Rgb Darker(Rgb c, double t);
void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);

// A game's look: named colours and a motif.
struct Theme {
  std::map<std::string, Rgb> colours;
  std::string motif = "plain";
  Rgb Get(const std::string& name) const;
};

constexpr uint16_t kKey = 0xF81F;  // magenta: the colour key of every see-through picture

// A drawing canvas of w x h ARGB pixels.
class Canvas {
 public:
  Canvas(int w, int h);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  cairo_t* cr() { return cr_; }
  int w() const { return w_; }
  int h() const { return h_; }
  // Opaque: alpha is composited over black. Keyed: half-covered pixels and less become the key.
  plat::Picture ToPicture(bool keyed);

 private:
  int w_, h_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Shapes, drawn in the unit square (0,0)-(1,1) of the current transformation.
bool HasShape(const std::string& name);
void DrawShape(cairo_t* cr, const std::string& name, Rgb main, Rgb accent);
std::vector<std::string> ShapeNames();
// The shape library's pens, for the shapes drawn elsewhere: a circle as a new sub-path, a round
// stroke of the path, and a white shine spot.
void ShapeCircle(cairo_t* cr, double x, double y, double r);
void ShapeStroke(cairo_t* cr, Rgb c, double width);
void ShapeShine(cairo_t* cr, double x, double y, double rx, double ry);
// The shapes of theme_shapes.cpp; false for another name.
bool DrawThemeShape(cairo_t* cr, const std::string& name, Rgb main, Rgb accent);
std::vector<std::string> ThemeShapeNames();

// Helpers shared by the kinds.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A linear gradient from (x0, y0) to (x1, y1) through the stops becomes the source.
struct GradientStop {
  double at;
  Rgb c;
};
void SetLinearSource(cairo_t* cr, double x0, double y0, double x1, double y1,
                     std::initializer_list<GradientStop> stops);
void FillShiny(cairo_t* cr, Rgb c, double outline = 0.03);
// Text centred on (cx, cy) in the given pixel size; bold sans unless serif is set.
void CentredText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb fill,
                 Rgb outline, double outlineWidth, bool serif = false);
// Largest size (at most maxSize) at which the text fits the width.
double FitText(cairo_t* cr, const std::string& text, double width, double maxSize, bool serif = false);

}  // namespace gen
