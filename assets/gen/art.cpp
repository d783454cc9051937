/*
 * Draws icon shapes and text with cairo and turns the result into 16-bit pictures. A Canvas owns
 * the surface and its context; callers draw through the context, and ToPicture then converts the
 * pixels. Shapes live in one name-to-function table and are drawn in a unit square, so the caller
 * scales the context before calling DrawShape. Most shapes lay down a path, then hand it to
 * FillShiny, Stroke or a plain cairo fill; these consume the path, so the next part starts empty.
 * Names missing from the table go to the theme shapes.
 */
#include "assets/gen/art.h"

#include <cmath>
#include <functional>

namespace gen {

// Accepts exactly seven characters, a '#' and six hex digits; another length or first character
// gives black instead of an error. std::stoul throws if no hex digit follows the '#'. "#f2c14e"
// becomes 242/255, 193/255, 78/255, about 0.95, 0.76, 0.31.
Rgb ParseColour(const std::string& hex) {
  unsigned v = 0;
  if (hex.size() == 7 && hex[0] == '#') v = unsigned(std::stoul(hex.substr(1), nullptr, 16));
  return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

// Linear blend per channel: t = 0 gives a, t = 1 gives b. t is not clamped, so values outside 0 to
// 1 overshoot the two colours. Lighter and Darker are this blend towards white and black, so
// Darker(c, 0.7) keeps 30 percent of each channel.
Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Lighter(Rgb c, double t) { return Mix(c, {1, 1, 1}, t); }
Rgb Darker(Rgb c, double t) { return Mix(c, {0, 0, 0}, t); }
void SetColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Colours set in the theme win over the built-in defaults below. An unknown name is not an error;
// it falls through to the dark blue on the last line.
Rgb Theme::Get(const std::string& name) const {
  auto it = colours.find(name);
  if (it != colours.end()) return it->second;
  if (name == "text") return {1, 1, 1};
  if (name == "dark") return {0.03, 0.03, 0.05};
  if (name == "accent") return ParseColour("#f2c14e");
  if (name == "accent2") return ParseColour("#e04f5f");
  if (name == "panel") return ParseColour("#1d3557");
  if (name == "edge") return ParseColour("#a8dadc");
  // Goes back through Get, so a theme that sets only "panel" also changes "bg2". The recursion
  // ends after one step because "panel" has its own default above.
  if (name == "bg2") return Get("panel");
  return ParseColour("#10203a");
}

// A new ARGB32 surface starts fully transparent, and ToPicture relies on that to key out pixels
// nobody drew on.
Canvas::Canvas(int w, int h) : w_(w), h_(h) {
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cr_ = cairo_create(surface_);
}

// Releases the two references taken in the constructor. The context also holds one on the surface,
// so the pixels go away once both calls are done.
Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

// Converts the premultiplied 32-bit pixels to 5-6-5. With keyed set, pixels under half opacity
// become the key colour and the others get their full colour back, since the result has no partial
// alpha. Without it the premultiplied values are used as they are, which looks like the drawing
// laid over black: white at alpha 128 comes out as mid grey 128.
plat::Picture Canvas::ToPicture(bool keyed) {
  // cairo may still hold pending drawing, so the surface must be flushed before its memory is read
  // directly.
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  plat::Picture p = plat::Picture::Filled(w_, h_, 0);
  p.transparent = keyed;
  p.key = keyed ? kKey : 0;
  for (int y = 0; y < h_; ++y) {
    // The stride is in bytes and may be larger than w_ * 4, so rows are found by byte offset
    // before the cast to 32-bit pixels.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < w_; ++x) {
      const uint32_t v = row[x];
      const uint32_t a = v >> 24;
      uint32_t r = (v >> 16) & 255, g = (v >> 8) & 255, b = v & 255;
      if (keyed) {
        // This cut-off also protects the divisions below: a is at least 128 there, so it cannot be
        // zero.
        if (a < 128) {
          p.At(x, y) = kKey;
          continue;
        }
        // For example, a stored red of 100 at alpha 200 becomes 100 * 255 / 200 = 127. The cap at
        // 255 keeps the value in range for the cast to uint8_t.
        r = std::min(255u, r * 255 / a);  // un-premultiply
        g = std::min(255u, g * 255 / a);
        b = std::min(255u, b * 255 / a);
      }
      uint16_t c = plat::Rgb565(uint8_t(r), uint8_t(g), uint8_t(b));
      // Flipping the lowest green bit is the smallest green step in 5-6-5 and is enough to make
      // the value differ from the key.
      if (keyed && c == kKey) c ^= 0x0020;  // a drawn pixel never turns see-through
      p.At(x, y) = c;
    }
  }
  return p;
}

// Appends a closed rounded rectangle to the current path without drawing it. Only the corners are
// given: cairo_arc joins the current point to its start with a straight line, which makes the
// sides. y grows downwards, so the arcs go clockwise from the top right corner.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the radius to half the shorter side so that opposite corners cannot overlap. With a
  // height of 0.08 and r = 0.04, the limit is just reached and the ends become half circles.
  r = std::min({r, w / 2, h / 2});
  // Without a new sub-path, the first arc would be joined by a line to whatever point the path
  // ended on before.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// Makes a linear gradient the current source. Stop positions run from 0 at (x0, y0) to 1 at (x1,
// y1), and the points are in the user space in force at this call, so set any transform first.
void SetLinearSource(cairo_t* cr, double x0, double y0, double x1, double y1,
                     std::initializer_list<GradientStop> stops) {
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
  for (const GradientStop& s : stops) cairo_pattern_add_color_stop_rgb(g, s.at, s.c.r, s.c.g, s.c.b);
  cairo_set_source(cr, g);
  cairo_pattern_destroy(g);  // the context holds its own reference
}

// Fills the current path with a light-to-dark gradient, outlines it if outline is above zero, and
// then clears the path. The path must be complete before the call. Several sub-paths filled
// together share one gradient across their common box, while separate calls give each part its
// own.
void FillShiny(cairo_t* cr, Rgb c, double outline) {
  double x0, y0, x1, y1;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  // The gradient runs from the top left corner of the box to a point 30 percent across its bottom
  // edge, so the light falls slightly from the left. For a box from x = 0.1 to 0.9, the end point
  // is at 0.34.
  SetLinearSource(cr, x0, y0, x1 * 0.3 + x0 * 0.7, y1,
                  {{0, Lighter(c, 0.55)}, {0.45, c}, {1, Darker(c, 0.35)}});
  // Keeps the path for the outline. The stroke is centred on the edge, so half of its width
  // reaches outside the filled area.
  cairo_fill_preserve(cr);
  if (outline > 0) {
    SetColour(cr, Darker(c, 0.7));
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  // Needed even when no outline is drawn, because the preserving calls leave the path in place and
  // the next part would otherwise be added to it.
  cairo_new_path(cr);
}

namespace {

void Face(cairo_t* cr, bool serif) {
  cairo_select_font_face(cr, serif ? "DejaVu Serif" : "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_BOLD);
}

}  // namespace

// Returns a font size at which the text fits the width, without drawing. It measures once at
// maxSize and scales in proportion: maxSize 40, width 100 and a measured advance of 160 give 25.
// Empty text has no advance and gets maxSize. The result does not go below 4, so very long text
// can still be wider than asked. Pass the same serif value to CentredText, or the measurement does
// not apply.
double FitText(cairo_t* cr, const std::string& text, double width, double maxSize, bool serif) {
  Face(cr, serif);
  cairo_set_font_size(cr, maxSize);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  if (e.x_advance <= width || e.x_advance <= 0) return maxSize;
  return std::max(4.0, maxSize * width / e.x_advance);
}

// Draws text centred on (cx, cy). Horizontally it uses the advance of the whole string. Vertically
// it uses the ascent and descent of the font, not of the letters, so strings of the same face and
// size share a baseline whether or not they have descenders.
void CentredText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb fill,
                 Rgb outline, double outlineWidth, bool serif) {
  Face(cr, serif);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  const double x = cx - e.x_advance / 2;
  // cairo places text by its baseline, which lies below the centre. An ascent of 0.9 and a descent
  // of 0.2 put it 0.35 below cy.
  const double y = cy + (fe.ascent - fe.descent) / 2;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text.c_str());
  if (outlineWidth > 0) {
    SetColour(cr, outline);
    cairo_set_line_width(cr, outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline goes down first and the fill then covers its inner half, so letters keep their
    // full weight and only half of outlineWidth shows. The path is preserved because the fill
    // needs it again.
    cairo_stroke_preserve(cr);
  }
  SetColour(cr, fill);
  cairo_fill(cr);
}

// ---- the shape library ------------------------------------------------------------------

namespace {

using ShapeFn = std::function<void(cairo_t*, Rgb, Rgb)>;

// Adds a circle as its own sub-path, so several circles can be collected in one path without lines
// between them.
void Circle(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

// Adds a closed polygon from x, y pairs. The list needs at least one pair, and an odd value left
// at the end is ignored. Each call starts a new sub-path, so polygons can be stacked and painted
// together.
void Poly(cairo_t* cr, std::initializer_list<double> xy) {
  auto it = xy.begin();
  cairo_move_to(cr, it[0], it[1]);
  for (size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr, it[i], it[i + 1]);
  cairo_close_path(cr);
}

// Adds a star with n points by walking 2 * n corners that alternate between the outer radius ro
// and the inner radius ri. The angle starts at minus 90 degrees, so the first tip points up; rot
// turns it clockwise in radians. Five points give a step of 36 degrees.
void StarPath(cairo_t* cr, double cx, double cy, double ro, double ri, int n, double rot = 0) {
  for (int i = 0; i < 2 * n; ++i) {
    const double a = rot - M_PI / 2 + i * M_PI / n;
    const double r = i % 2 ? ri : ro;
    if (i == 0) cairo_move_to(cr, cx + r * cos(a), cy + r * sin(a));
    else cairo_line_to(cr, cx + r * cos(a), cy + r * sin(a));
  }
  cairo_close_path(cr);
}

// Paints a translucent white ellipse as a highlight. It fills the whole current path, so call it
// only after the previous part has been painted and cleared.
void Shine(cairo_t* cr, double x, double y, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  Circle(cr, 0, 0, 1);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
  cairo_fill(cr);
}

// Draws and clears the current path as a line with round ends and joins. The width is scaled by
// the transform in force here, not by the one used while the path was built.
void Stroke(cairo_t* cr, Rgb c, double w) {
  SetColour(cr, c);
  cairo_set_line_width(cr, w);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Draws the text twice at the same place and size: first in the main colour with a dark outline,
// then in a lighter tone clipped to y below 0.45, which gives a two-tone face. Text longer than
// one character, such as "10", uses the smaller size to stay inside the square.
void Letter(cairo_t* cr, const std::string& s, Rgb main, Rgb accent, bool serif) {
  CentredText(cr, s, 0.5, 0.52, s.size() > 1 ? 0.62 : 0.85, main, Darker(main, 0.75), 0.07, serif);
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, 1, 0.45);
  cairo_clip(cr);
  CentredText(cr, s, 0.5, 0.52, s.size() > 1 ? 0.62 : 0.85, Lighter(main, 0.35), main, 0, serif);
  cairo_restore(cr);
  (void)accent;
}

// Built once, on the first call, and shared from then on. The map keeps its keys sorted, which
// fixes the order in ShapeNames. In each function m is the main and a the accent colour, and parts
// are painted from back to front, so moving a line can hide or uncover a part.
const std::map<std::string, ShapeFn>& Shapes() {
  static const std::map<std::string, ShapeFn> shapes = {
      {"cherry", [](cairo_t* cr, Rgb m, Rgb a) {
         // Both stems end at (0.68, 0.12), where the leaf starts. They are stroked before the
         // fruit so that the cherries cover their lower ends.
         cairo_move_to(cr, 0.35, 0.62); cairo_curve_to(cr, 0.4, 0.35, 0.5, 0.2, 0.68, 0.12);
         cairo_move_to(cr, 0.66, 0.66); cairo_curve_to(cr, 0.64, 0.4, 0.66, 0.25, 0.68, 0.12);
         Stroke(cr, ParseColour("#3b7d23"), 0.045);
         Poly(cr, {0.68, 0.12, 0.9, 0.06, 0.8, 0.2}); FillShiny(cr, ParseColour("#4caf50"));
         Circle(cr, 0.32, 0.7, 0.19); FillShiny(cr, m);
         Circle(cr, 0.67, 0.72, 0.19); FillShiny(cr, m);
         Shine(cr, 0.26, 0.63, 0.05, 0.035); Shine(cr, 0.61, 0.65, 0.05, 0.035); (void)a; }},
      {"lemon", [](cairo_t* cr, Rgb m, Rgb) {
         // A unit circle under this scale becomes an ellipse. The transform is restored before
         // painting because the path survives cairo_restore; painting while still scaled would
         // stretch the outline unevenly. The other ellipses below work the same way.
         cairo_save(cr); cairo_translate(cr, 0.5, 0.52); cairo_rotate(cr, -0.35); cairo_scale(cr, 0.42, 0.3);
         Circle(cr, 0, 0, 1); cairo_restore(cr);
         // The two tips join the path of the body, so all three get one gradient. They are left
         // open: filling closes them, but the outline draws no line across their base.
         cairo_move_to(cr, 0.1, 0.7); cairo_line_to(cr, 0.06, 0.78); cairo_line_to(cr, 0.16, 0.74);
         cairo_move_to(cr, 0.9, 0.34); cairo_line_to(cr, 0.95, 0.26); cairo_line_to(cr, 0.84, 0.3);
         FillShiny(cr, m); Shine(cr, 0.38, 0.4, 0.1, 0.05); }},
      {"orange", [](cairo_t* cr, Rgb m, Rgb) {
         Circle(cr, 0.5, 0.56, 0.36); FillShiny(cr, m);
         Poly(cr, {0.5, 0.22, 0.7, 0.1, 0.78, 0.2, 0.58, 0.26}); FillShiny(cr, ParseColour("#43a047"));
         Shine(cr, 0.38, 0.42, 0.09, 0.06); }},
      {"plum", [](cairo_t* cr, Rgb m, Rgb) {
         cairo_save(cr); cairo_translate(cr, 0.5, 0.55); cairo_scale(cr, 0.33, 0.38); Circle(cr, 0, 0, 1);
         cairo_restore(cr); FillShiny(cr, m);
         cairo_move_to(cr, 0.5, 0.2); cairo_curve_to(cr, 0.46, 0.4, 0.5, 0.7, 0.5, 0.9);
         Stroke(cr, Darker(m, 0.4), 0.02);
         cairo_move_to(cr, 0.5, 0.18); cairo_line_to(cr, 0.56, 0.06); Stroke(cr, ParseColour("#5d4037"), 0.04);
         Shine(cr, 0.38, 0.4, 0.06, 0.09); }},
      {"grapes", [](cairo_t* cr, Rgb m, Rgb) {
         const double pts[][2] = {{0.32, 0.36}, {0.5, 0.34}, {0.68, 0.36}, {0.41, 0.52}, {0.59, 0.52},
                                  {0.32, 0.66}, {0.68, 0.66}, {0.5, 0.68}, {0.41, 0.82}, {0.59, 0.82}};
         // Berries are 0.23 wide but only about 0.18 apart in a row, so each one painted later
         // overlaps the edge of its neighbours. The leaf comes last and covers the top of the
         // bunch.
         for (auto& p : pts) { Circle(cr, p[0], p[1], 0.115); FillShiny(cr, m); Shine(cr, p[0] - 0.04, p[1] - 0.04, 0.03, 0.02); }
         Poly(cr, {0.5, 0.24, 0.75, 0.08, 0.86, 0.22, 0.6, 0.3}); FillShiny(cr, ParseColour("#558b2f")); }},
      {"melon", [](cairo_t* cr, Rgb m, Rgb) {
         cairo_move_to(cr, 0.08, 0.4); cairo_arc_negative(cr, 0.5, 0.4, 0.42, M_PI, 0); cairo_close_path(cr);
         cairo_new_path(cr);
         // With y downwards, the arc from 0 to pi is the lower half circle, and closing it makes
         // the flat top. The flesh has a radius of 0.37 against 0.44 here, which leaves a green
         // rind 0.07 wide.
         cairo_arc(cr, 0.5, 0.35, 0.44, 0, M_PI); cairo_close_path(cr); FillShiny(cr, ParseColour("#2e7d32"));
         cairo_arc(cr, 0.5, 0.35, 0.37, 0, M_PI); cairo_close_path(cr); FillShiny(cr, m, 0);
         for (int i = 0; i < 5; ++i) { Circle(cr, 0.3 + i * 0.1, 0.5 + (i % 2) * 0.08, 0.025); SetColour(cr, {0.1, 0.05, 0.05}); cairo_fill(cr); } }},
      {"bell", [](cairo_t* cr, Rgb m, Rgb) {
         cairo_move_to(cr, 0.5, 0.12);
         cairo_curve_to(cr, 0.78, 0.12, 0.74, 0.5, 0.88, 0.74); cairo_line_to(cr, 0.12, 0.74);
         cairo_curve_to(cr, 0.26, 0.5, 0.22, 0.12, 0.5, 0.12); cairo_close_path(cr); FillShiny(cr, m);
         RoundedRect(cr, 0.08, 0.72, 0.84, 0.08, 0.04); FillShiny(cr, Darker(m, 0.15));
         Circle(cr, 0.5, 0.86, 0.07); FillShiny(cr, Darker(m, 0.2)); Shine(cr, 0.38, 0.35, 0.05, 0.12); }},
      {"seven", [](cairo_t* cr, Rgb m, Rgb a) {
         Poly(cr, {0.16, 0.14, 0.86, 0.14, 0.86, 0.27, 0.55, 0.88, 0.36, 0.88, 0.64, 0.3, 0.16, 0.3});
         FillShiny(cr, m, 0.05); (void)a; }},
      {"bar", [](cairo_t* cr, Rgb m, Rgb a) {
         RoundedRect(cr, 0.06, 0.3, 0.88, 0.4, 0.08); FillShiny(cr, Darker(a, 0.6));
         RoundedRect(cr, 0.1, 0.34, 0.8, 0.32, 0.06); FillShiny(cr, m, 0.02);
         CentredText(cr, "BAR", 0.5, 0.5, 0.26, {1, 1, 1}, {0, 0, 0}, 0.03); }},
      {"star", [](cairo_t* cr, Rgb m, Rgb) { StarPath(cr, 0.5, 0.53, 0.44, 0.19, 5); FillShiny(cr, m, 0.035); }},
      {"diamond", [](cairo_t* cr, Rgb m, Rgb) {
         Poly(cr, {0.5, 0.9, 0.06, 0.38, 0.24, 0.14, 0.76, 0.14, 0.94, 0.38}); FillShiny(cr, m);
         Poly(cr, {0.06, 0.38, 0.94, 0.38, 0.76, 0.14, 0.24, 0.14}); FillShiny(cr, Lighter(m, 0.35), 0.015);
         cairo_move_to(cr, 0.36, 0.38); cairo_line_to(cr, 0.5, 0.9); cairo_line_to(cr, 0.64, 0.38);
         cairo_move_to(cr, 0.36, 0.38); cairo_line_to(cr, 0.44, 0.14); cairo_move_to(cr, 0.64, 0.38); cairo_line_to(cr, 0.56, 0.14);
         Stroke(cr, Darker(m, 0.4), 0.015); }},
      {"heart", [](cairo_t* cr, Rgb m, Rgb) {
         // The second curve mirrors the first around x = 0.5, with its control points in reverse
         // order: 0.08 pairs with 0.92 and 0.05 with 0.95. Change both together to keep the heart
         // even.
         cairo_move_to(cr, 0.5, 0.88); cairo_curve_to(cr, 0.05, 0.58, 0.08, 0.14, 0.5, 0.3);
         cairo_curve_to(cr, 0.92, 0.14, 0.95, 0.58, 0.5, 0.88); cairo_close_path(cr); FillShiny(cr, m);
         Shine(cr, 0.32, 0.36, 0.07, 0.05); }},
      {"clover", [](cairo_t* cr, Rgb m, Rgb) {
         cairo_move_to(cr, 0.5, 0.55); cairo_curve_to(cr, 0.55, 0.75, 0.6, 0.85, 0.7, 0.94); Stroke(cr, Darker(m, 0.3), 0.05);
         for (int i = 0; i < 4; ++i) {
           // The extra quarter of pi puts the four leaves on the diagonals. Restoring before
           // FillShiny keeps the light coming from the same side on each leaf instead of turning
           // with it.
           cairo_save(cr); cairo_translate(cr, 0.5, 0.48); cairo_rotate(cr, i * M_PI / 2 + M_PI / 4);
           cairo_move_to(cr, 0, 0); cairo_curve_to(cr, -0.3, -0.12, -0.2, -0.42, 0, -0.26);
           cairo_curve_to(cr, 0.2, -0.42, 0.3, -0.12, 0, 0); cairo_restore(cr); FillShiny(cr, m); } }},
      {"horseshoe", [](cairo_t* cr, Rgb m, Rgb) {
         // The outer arc covers 1.3 pi and leaves the opening at the bottom; the inner arc runs
         // back the other way so the two close into a band. Nail holes sit at radius 0.28, midway
         // between 0.2 and 0.36, and their angles from 0.95 pi to 2.05 pi stay within the ends.
         cairo_arc(cr, 0.5, 0.44, 0.36, M_PI * 0.85, M_PI * 2.15);
         cairo_arc_negative(cr, 0.5, 0.44, 0.2, M_PI * 2.15, M_PI * 0.85); cairo_close_path(cr); FillShiny(cr, m, 0.03);
         for (int i = 0; i < 6; ++i) { const double an = M_PI * (0.95 + i * 0.22); Circle(cr, 0.5 + 0.28 * cos(an), 0.44 + 0.28 * sin(an), 0.025);
           SetColour(cr, Darker(m, 0.6)); cairo_fill(cr); } }},
      {"crown", [](cairo_t* cr, Rgb m, Rgb a) {
         Poly(cr, {0.1, 0.78, 0.06, 0.3, 0.3, 0.52, 0.5, 0.18, 0.7, 0.52, 0.94, 0.3, 0.9, 0.78}); FillShiny(cr, m);
         RoundedRect(cr, 0.1, 0.74, 0.8, 0.12, 0.03); FillShiny(cr, Darker(m, 0.1));
         Circle(cr, 0.5, 0.8, 0.045); FillShiny(cr, a, 0.01); Circle(cr, 0.3, 0.8, 0.035); FillShiny(cr, ParseColour("#1e88e5"), 0.01);
         Circle(cr, 0.7, 0.8, 0.035); FillShiny(cr, ParseColour("#43a047"), 0.01);
         // Puts a ball just above each of the three tips of the outline. The middle tip is higher,
         // hence the separate y for 0.5; the comparison is exact because both sides are the same
         // literal.
         for (double x : {0.06, 0.5, 0.94}) { Circle(cr, x, x == 0.5 ? 0.16 : 0.28, 0.05); FillShiny(cr, Lighter(m, 0.2), 0.01); } }},
      {"coin", [](cairo_t* cr, Rgb m, Rgb) {
         Circle(cr, 0.5, 0.5, 0.4); FillShiny(cr, m, 0.03); Circle(cr, 0.5, 0.5, 0.31); FillShiny(cr, Lighter(m, 0.15), 0.02);
         CentredText(cr, "$", 0.5, 0.5, 0.44, Darker(m, 0.3), Darker(m, 0.6), 0.01); }},
      {"gem", [](cairo_t* cr, Rgb m, Rgb) {
         Poly(cr, {0.5, 0.08, 0.88, 0.32, 0.88, 0.68, 0.5, 0.92, 0.12, 0.68, 0.12, 0.32}); FillShiny(cr, m);
         Poly(cr, {0.5, 0.26, 0.7, 0.4, 0.7, 0.6, 0.5, 0.74, 0.3, 0.6, 0.3, 0.4}); FillShiny(cr, Lighter(m, 0.3), 0.015);
         Shine(cr, 0.4, 0.36, 0.06, 0.04); }},
      {"moon", [](cairo_t* cr, Rgb m, Rgb) {
         // The inner edge belongs to a smaller circle whose centre is shifted right and up, which
         // makes the crescent. The ends of the two arcs do not coincide, and cairo joins them with
         // short straight lines.
         cairo_arc(cr, 0.5, 0.5, 0.4, M_PI * 0.35, M_PI * 1.65);
         cairo_arc_negative(cr, 0.64, 0.44, 0.3, M_PI * 1.45, M_PI * 0.62); cairo_close_path(cr); FillShiny(cr, m); }},
      {"sun", [](cairo_t* cr, Rgb m, Rgb a) {
         StarPath(cr, 0.5, 0.5, 0.46, 0.3, 12); FillShiny(cr, a, 0.02); Circle(cr, 0.5, 0.5, 0.27); FillShiny(cr, m);
         Shine(cr, 0.42, 0.42, 0.07, 0.05); }},
      {"anchor", [](cairo_t* cr, Rgb m, Rgb) {
         Circle(cr, 0.5, 0.16, 0.07); Stroke(cr, m, 0.05);
         cairo_move_to(cr, 0.5, 0.23); cairo_line_to(cr, 0.5, 0.84); cairo_move_to(cr, 0.3, 0.34); cairo_line_to(cr, 0.7, 0.34);
         cairo_move_to(cr, 0.14, 0.6); cairo_curve_to(cr, 0.18, 0.8, 0.34, 0.86, 0.5, 0.86);
         // This path is stroked twice, wide and dark here, then narrower in the main colour below.
         // The difference of 0.04 leaves a dark edge of 0.02 on each side. Both copies of the
         // coordinates must stay the same.
         cairo_curve_to(cr, 0.66, 0.86, 0.82, 0.8, 0.86, 0.6); Stroke(cr, Darker(m, 0.5), 0.11);
         cairo_move_to(cr, 0.5, 0.23); cairo_line_to(cr, 0.5, 0.84); cairo_move_to(cr, 0.3, 0.34); cairo_line_to(cr, 0.7, 0.34);
         cairo_move_to(cr, 0.14, 0.6); cairo_curve_to(cr, 0.18, 0.8, 0.34, 0.86, 0.5, 0.86);
         cairo_curve_to(cr, 0.66, 0.86, 0.82, 0.8, 0.86, 0.6); Stroke(cr, m, 0.07);
         Poly(cr, {0.08, 0.62, 0.2, 0.52, 0.22, 0.66}); Poly(cr, {0.92, 0.62, 0.8, 0.52, 0.78, 0.66}); FillShiny(cr, m, 0.01); }},
      {"shell", [](cairo_t* cr, Rgb m, Rgb) {
         cairo_move_to(cr, 0.5, 0.88); cairo_curve_to(cr, 0.0, 0.7, 0.02, 0.12, 0.5, 0.12);
         cairo_curve_to(cr, 0.98, 0.12, 1.0, 0.7, 0.5, 0.88); cairo_close_path(cr); FillShiny(cr, m);
         // Seven ribs fan out from one point at the bottom. The abs term lowers the outer ends to
         // follow the rounded top: y is 0.18 in the middle and 0.36 at the sides.
         for (int i = -3; i <= 3; ++i) { cairo_move_to(cr, 0.5, 0.86); cairo_line_to(cr, 0.5 + i * 0.12, 0.18 + std::abs(i) * 0.06); }
         Stroke(cr, Darker(m, 0.4), 0.02); }},
      {"fish", [](cairo_t* cr, Rgb m, Rgb a) {
         cairo_move_to(cr, 0.08, 0.5); cairo_curve_to(cr, 0.3, 0.18, 0.62, 0.2, 0.74, 0.5);
         cairo_curve_to(cr, 0.62, 0.8, 0.3, 0.82, 0.08, 0.5); cairo_close_path(cr); FillShiny(cr, m);
         Poly(cr, {0.7, 0.5, 0.94, 0.3, 0.9, 0.5, 0.94, 0.7}); FillShiny(cr, a);
         Circle(cr, 0.24, 0.46, 0.04); SetColour(cr, {0, 0, 0}); cairo_fill(cr); }},
      {"ship", [](cairo_t* cr, Rgb m, Rgb a) {
         Poly(cr, {0.1, 0.66, 0.9, 0.66, 0.76, 0.86, 0.24, 0.86}); FillShiny(cr, ParseColour("#6d4c41"));
         cairo_move_to(cr, 0.5, 0.1); cairo_line_to(cr, 0.5, 0.66); Stroke(cr, ParseColour("#4e342e"), 0.03);
         Poly(cr, {0.52, 0.14, 0.84, 0.58, 0.52, 0.58}); FillShiny(cr, m);
         Poly(cr, {0.48, 0.2, 0.48, 0.58, 0.2, 0.58}); FillShiny(cr, Lighter(m, 0.2));
         Poly(cr, {0.5, 0.1, 0.66, 0.14, 0.5, 0.18}); FillShiny(cr, a, 0.01); }},
      {"pyramid", [](cairo_t* cr, Rgb m, Rgb a) {
         Poly(cr, {0.5, 0.1, 0.94, 0.84, 0.06, 0.84}); FillShiny(cr, m);
         Poly(cr, {0.5, 0.1, 0.94, 0.84, 0.58, 0.84}); SetColour(cr, Darker(m, 0.3), 0.6); cairo_fill(cr);
         // The sides widen by 0.44 over a height of 0.74, and each step is a fifth of both, so the
         // lines end exactly on the slopes. A step of i = 5 would be the base at y = 0.84.
         for (int i = 1; i < 5; ++i) { cairo_move_to(cr, 0.5 - i * 0.088, 0.1 + i * 0.148); cairo_line_to(cr, 0.5 + i * 0.088, 0.1 + i * 0.148); }
         Stroke(cr, Darker(m, 0.45), 0.012); Circle(cr, 0.5, 0.18, 0.04); FillShiny(cr, a, 0.01); }},
      {"scarab", [](cairo_t* cr, Rgb m, Rgb a) {
         cairo_save(cr); cairo_translate(cr, 0.5, 0.56); cairo_scale(cr, 0.26, 0.32); Circle(cr, 0, 0, 1); cairo_restore(cr); FillShiny(cr, m);
         Circle(cr, 0.5, 0.22, 0.1); FillShiny(cr, Darker(m, 0.2));
         // s mirrors the legs to the left and right and k counts three on each side. Feet are 0.2
         // apart but the roots only 0.14, so the legs spread.
         for (int s = -1; s <= 1; s += 2) for (int k = 0; k < 3; ++k) {
           cairo_move_to(cr, 0.5 + s * 0.2, 0.44 + k * 0.14); cairo_line_to(cr, 0.5 + s * 0.4, 0.36 + k * 0.2); }
         Stroke(cr, Darker(m, 0.5), 0.035);
         cairo_move_to(cr, 0.5, 0.3); cairo_line_to(cr, 0.5, 0.86); Stroke(cr, a, 0.02); }},
      {"eye", [](cairo_t* cr, Rgb m, Rgb a) {
         cairo_move_to(cr, 0.06, 0.46); cairo_curve_to(cr, 0.3, 0.16, 0.7, 0.16, 0.94, 0.46);
         cairo_curve_to(cr, 0.7, 0.74, 0.3, 0.74, 0.06, 0.46); cairo_close_path(cr); FillShiny(cr, {0.97, 0.95, 0.88});
         Circle(cr, 0.5, 0.45, 0.16); FillShiny(cr, m); Circle(cr, 0.5, 0.45, 0.07); SetColour(cr, {0, 0, 0}); cairo_fill(cr);
         cairo_move_to(cr, 0.36, 0.7); cairo_curve_to(cr, 0.36, 0.86, 0.26, 0.9, 0.18, 0.86); Stroke(cr, a, 0.04);
         cairo_move_to(cr, 0.06, 0.3); cairo_curve_to(cr, 0.3, 0.06, 0.7, 0.06, 0.94, 0.3); Stroke(cr, a, 0.04); }},
      {"ankh", [](cairo_t* cr, Rgb m, Rgb) {
         cairo_save(cr); cairo_translate(cr, 0.5, 0.27); cairo_scale(cr, 0.15, 0.18); Circle(cr, 0, 0, 1); cairo_restore(cr);
         // Loop and bars are both stroked dark before either gets the main colour. Finishing one
         // part first would leave a dark seam where they meet at y = 0.45. Each pair of widths
         // differs by 0.04, giving an edge of 0.02.
         Stroke(cr, Darker(m, 0.5), 0.12);
         cairo_move_to(cr, 0.5, 0.45); cairo_line_to(cr, 0.5, 0.9); cairo_move_to(cr, 0.22, 0.5); cairo_line_to(cr, 0.78, 0.5); Stroke(cr, Darker(m, 0.5), 0.14);
         cairo_save(cr); cairo_translate(cr, 0.5, 0.27); cairo_scale(cr, 0.15, 0.18); Circle(cr, 0, 0, 1); cairo_restore(cr);
         Stroke(cr, m, 0.08);
         cairo_move_to(cr, 0.5, 0.45); cairo_line_to(cr, 0.5, 0.9); cairo_move_to(cr, 0.22, 0.5); cairo_line_to(cr, 0.78, 0.5); Stroke(cr, m, 0.1); }},
      {"shield", [](cairo_t* cr, Rgb m, Rgb a) {
         cairo_move_to(cr, 0.14, 0.14); cairo_line_to(cr, 0.86, 0.14); cairo_curve_to(cr, 0.86, 0.6, 0.7, 0.8, 0.5, 0.92);
         cairo_curve_to(cr, 0.3, 0.8, 0.14, 0.6, 0.14, 0.14); cairo_close_path(cr); FillShiny(cr, a, 0.04);
         cairo_move_to(cr, 0.22, 0.2); cairo_line_to(cr, 0.78, 0.2); cairo_curve_to(cr, 0.78, 0.56, 0.66, 0.74, 0.5, 0.84);
         cairo_curve_to(cr, 0.34, 0.74, 0.22, 0.56, 0.22, 0.2); cairo_close_path(cr); FillShiny(cr, m, 0.01);
         Poly(cr, {0.46, 0.24, 0.54, 0.24, 0.54, 0.42, 0.7, 0.42, 0.7, 0.5, 0.54, 0.5, 0.54, 0.76, 0.46, 0.76, 0.46, 0.5, 0.3, 0.5, 0.3, 0.42, 0.46, 0.42});
         FillShiny(cr, a, 0.01); }},
      {"sword", [](cairo_t* cr, Rgb m, Rgb a) {
         Poly(cr, {0.47, 0.06, 0.53, 0.06, 0.56, 0.62, 0.44, 0.62}); FillShiny(cr, {0.85, 0.88, 0.92});
         RoundedRect(cr, 0.24, 0.6, 0.52, 0.07, 0.03); FillShiny(cr, a);
         RoundedRect(cr, 0.46, 0.66, 0.08, 0.2, 0.02); FillShiny(cr, m); Circle(cr, 0.5, 0.9, 0.05); FillShiny(cr, a); }},
      {"castle", [](cairo_t* cr, Rgb m, Rgb a) {
         Poly(cr, {0.1, 0.9, 0.1, 0.3, 0.16, 0.3, 0.16, 0.22, 0.22, 0.22, 0.22, 0.3, 0.28, 0.3, 0.28, 0.22, 0.34, 0.22, 0.34, 0.45,
                   0.66, 0.45, 0.66, 0.22, 0.72, 0.22, 0.72, 0.3, 0.78, 0.3, 0.78, 0.22, 0.84, 0.22, 0.84, 0.3, 0.9, 0.3, 0.9, 0.9});
         FillShiny(cr, m);
         Poly(cr, {0.38, 0.45, 0.38, 0.14, 0.62, 0.14, 0.62, 0.45}); FillShiny(cr, Lighter(m, 0.15));
         Poly(cr, {0.36, 0.14, 0.5, 0.02, 0.64, 0.14}); FillShiny(cr, a);
         // cairo_arc raises the end angle until it passes the start, so pi to 0 runs over the top
         // and forms the arch of the door.
         cairo_move_to(cr, 0.4, 0.9); cairo_line_to(cr, 0.4, 0.7); cairo_arc(cr, 0.5, 0.7, 0.1, M_PI, 0); cairo_line_to(cr, 0.6, 0.9);
         cairo_close_path(cr); SetColour(cr, Darker(m, 0.7)); cairo_fill(cr); }},
      {"acorn", [](cairo_t* cr, Rgb m, Rgb a) {
         cairo_save(cr); cairo_translate(cr, 0.5, 0.6); cairo_scale(cr, 0.27, 0.3); Circle(cr, 0, 0, 1); cairo_restore(cr); FillShiny(cr, m);
         cairo_move_to(cr, 0.18, 0.44); cairo_curve_to(cr, 0.18, 0.16, 0.82, 0.16, 0.82, 0.44); cairo_close_path(cr); FillShiny(cr, a);
         cairo_move_to(cr, 0.5, 0.22); cairo_line_to(cr, 0.56, 0.08); Stroke(cr, Darker(a, 0.4), 0.04); }},
      {"mushroom", [](cairo_t* cr, Rgb m, Rgb) {
         RoundedRect(cr, 0.38, 0.46, 0.24, 0.42, 0.08); FillShiny(cr, {0.96, 0.93, 0.84});
         cairo_move_to(cr, 0.06, 0.52); cairo_curve_to(cr, 0.06, 0.06, 0.94, 0.06, 0.94, 0.52); cairo_close_path(cr); FillShiny(cr, m);
         for (auto p : {std::pair{0.3, 0.32}, std::pair{0.52, 0.22}, std::pair{0.72, 0.36}, std::pair{0.5, 0.42}}) {
           Circle(cr, p.first, p.second, 0.05); SetColour(cr, {1, 1, 1}); cairo_fill(cr); } }},
      {"leaf", [](cairo_t* cr, Rgb m, Rgb) {
         cairo_move_to(cr, 0.14, 0.86); cairo_curve_to(cr, 0.1, 0.3, 0.5, 0.1, 0.9, 0.1);
         cairo_curve_to(cr, 0.9, 0.5, 0.7, 0.9, 0.14, 0.86); cairo_close_path(cr); FillShiny(cr, m);
         cairo_move_to(cr, 0.14, 0.86); cairo_curve_to(cr, 0.4, 0.6, 0.6, 0.4, 0.86, 0.14); Stroke(cr, Darker(m, 0.45), 0.025); }},
      {"pine", [](cairo_t* cr, Rgb m, Rgb) {
         RoundedRect(cr, 0.44, 0.76, 0.12, 0.16, 0.02); FillShiny(cr, ParseColour("#6d4c41"));
         Poly(cr, {0.5, 0.06, 0.72, 0.34, 0.62, 0.34, 0.8, 0.56, 0.68, 0.56, 0.88, 0.8, 0.12, 0.8, 0.32, 0.56, 0.2, 0.56, 0.38, 0.34, 0.28, 0.34});
         FillShiny(cr, m); }},
      {"owl", [](cairo_t* cr, Rgb m, Rgb a) {
         cairo_save(cr); cairo_translate(cr, 0.5, 0.55); cairo_scale(cr, 0.34, 0.38); Circle(cr, 0, 0, 1); cairo_restore(cr); FillShiny(cr, m);
         Poly(cr, {0.2, 0.3, 0.26, 0.1, 0.4, 0.24}); Poly(cr, {0.8, 0.3, 0.74, 0.1, 0.6, 0.24}); FillShiny(cr, m);
         for (double x : {0.37, 0.63}) { Circle(cr, x, 0.42, 0.11); FillShiny(cr, {1, 1, 0.9}, 0.01); Circle(cr, x, 0.42, 0.05); SetColour(cr, {0, 0, 0}); cairo_fill(cr); }
         Poly(cr, {0.46, 0.52, 0.54, 0.52, 0.5, 0.62}); FillShiny(cr, a, 0.01); }},
      {"ring", [](cairo_t* cr, Rgb m, Rgb a) {
         cairo_save(cr); cairo_translate(cr, 0.5, 0.62); cairo_scale(cr, 0.32, 0.28); Circle(cr, 0, 0, 1); cairo_restore(cr);
         Stroke(cr, Darker(m, 0.5), 0.1);
         cairo_save(cr); cairo_translate(cr, 0.5, 0.62); cairo_scale(cr, 0.32, 0.28); Circle(cr, 0, 0, 1); cairo_restore(cr);
         Stroke(cr, m, 0.065);
         Poly(cr, {0.5, 0.42, 0.34, 0.24, 0.42, 0.12, 0.58, 0.12, 0.66, 0.24}); FillShiny(cr, a); }},
      {"planet", [](cairo_t* cr, Rgb m, Rgb a) {
         cairo_save(cr); cairo_translate(cr, 0.5, 0.5); cairo_rotate(cr, -0.35); cairo_scale(cr, 0.46, 0.13);
         // Only the far half of the ring is drawn here, since pi to 2 pi is the upper half with y
         // downwards. The planet then covers its middle, and the near half is drawn last, across
         // the planet.
         cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI); cairo_restore(cr); Stroke(cr, a, 0.04);
         Circle(cr, 0.5, 0.5, 0.28); FillShiny(cr, m);
         cairo_save(cr); cairo_translate(cr, 0.5, 0.5); cairo_rotate(cr, -0.35); cairo_scale(cr, 0.46, 0.13);
         cairo_arc(cr, 0, 0, 1, 0, M_PI); cairo_restore(cr); Stroke(cr, a, 0.04); }},
      {"rocket", [](cairo_t* cr, Rgb m, Rgb a) {
         Poly(cr, {0.36, 0.62, 0.2, 0.82, 0.38, 0.76}); Poly(cr, {0.64, 0.62, 0.8, 0.82, 0.62, 0.76}); FillShiny(cr, a);
         cairo_move_to(cr, 0.5, 0.06); cairo_curve_to(cr, 0.72, 0.24, 0.68, 0.6, 0.62, 0.8); cairo_line_to(cr, 0.38, 0.8);
         cairo_curve_to(cr, 0.32, 0.6, 0.28, 0.24, 0.5, 0.06); cairo_close_path(cr); FillShiny(cr, m);
         Circle(cr, 0.5, 0.38, 0.07); FillShiny(cr, ParseColour("#81d4fa"), 0.02);
         Poly(cr, {0.42, 0.8, 0.58, 0.8, 0.5, 0.96}); FillShiny(cr, ParseColour("#ff9800"), 0.01); }},
      {"comet", [](cairo_t* cr, Rgb m, Rgb a) {
         Poly(cr, {0.62, 0.3, 0.06, 0.9, 0.74, 0.44}); SetColour(cr, a, 0.7); cairo_fill(cr);
         Poly(cr, {0.6, 0.36, 0.2, 0.9, 0.7, 0.46}); SetColour(cr, Lighter(a, 0.4), 0.8); cairo_fill(cr);
         StarPath(cr, 0.68, 0.34, 0.26, 0.12, 5, 0.2); FillShiny(cr, m); }},
      {"lightning", [](cairo_t* cr, Rgb m, Rgb) {
         Poly(cr, {0.58, 0.04, 0.2, 0.54, 0.46, 0.54, 0.36, 0.96, 0.8, 0.4, 0.54, 0.4, 0.68, 0.04}); FillShiny(cr, m, 0.035); }},
      {"fire", [](cairo_t* cr, Rgb m, Rgb a) {
         cairo_move_to(cr, 0.5, 0.94); cairo_curve_to(cr, 0.1, 0.9, 0.12, 0.5, 0.36, 0.3);
         cairo_curve_to(cr, 0.36, 0.46, 0.44, 0.5, 0.48, 0.48); cairo_curve_to(cr, 0.42, 0.3, 0.5, 0.14, 0.62, 0.06);
         cairo_curve_to(cr, 0.62, 0.3, 0.92, 0.44, 0.86, 0.7); cairo_curve_to(cr, 0.82, 0.88, 0.66, 0.94, 0.5, 0.94);
         cairo_close_path(cr); FillShiny(cr, m);
         cairo_move_to(cr, 0.5, 0.9); cairo_curve_to(cr, 0.3, 0.86, 0.32, 0.66, 0.46, 0.54);
         cairo_curve_to(cr, 0.52, 0.66, 0.7, 0.66, 0.68, 0.78); cairo_curve_to(cr, 0.66, 0.88, 0.58, 0.9, 0.5, 0.9);
         cairo_close_path(cr); FillShiny(cr, a, 0.01); }},
      {"drop", [](cairo_t* cr, Rgb m, Rgb) {
         cairo_move_to(cr, 0.5, 0.06); cairo_curve_to(cr, 0.6, 0.3, 0.82, 0.46, 0.82, 0.64);
         // The arc picks up where the curve ends, at 0.5 + 0.32 = 0.82, and finishes at 0.18,
         // where the left curve starts. A change of radius must move those points as well.
         cairo_arc(cr, 0.5, 0.64, 0.32, 0, M_PI); cairo_curve_to(cr, 0.18, 0.46, 0.4, 0.3, 0.5, 0.06); cairo_close_path(cr);
         FillShiny(cr, m); Shine(cr, 0.38, 0.62, 0.05, 0.1); }},
      {"trophy", [](cairo_t* cr, Rgb m, Rgb) {
         cairo_move_to(cr, 0.24, 0.12); cairo_line_to(cr, 0.76, 0.12); cairo_curve_to(cr, 0.76, 0.46, 0.64, 0.58, 0.5, 0.6);
         cairo_curve_to(cr, 0.36, 0.58, 0.24, 0.46, 0.24, 0.12); cairo_close_path(cr); FillShiny(cr, m);
         cairo_arc(cr, 0.22, 0.28, 0.1, M_PI * 0.5, M_PI * 1.5); Stroke(cr, Darker(m, 0.2), 0.04);
         // Runs backwards from half pi to minus half pi so that it passes through the right side,
         // mirroring the left handle.
         cairo_arc_negative(cr, 0.78, 0.28, 0.1, M_PI * 0.5, -M_PI * 0.5); Stroke(cr, Darker(m, 0.2), 0.04);
         RoundedRect(cr, 0.45, 0.58, 0.1, 0.16, 0.02); FillShiny(cr, Darker(m, 0.1));
         RoundedRect(cr, 0.3, 0.74, 0.4, 0.12, 0.03); FillShiny(cr, ParseColour("#5d4037"));
         Shine(cr, 0.38, 0.26, 0.04, 0.09); }},
      {"flag", [](cairo_t* cr, Rgb m, Rgb) {
         cairo_move_to(cr, 0.2, 0.06); cairo_line_to(cr, 0.2, 0.94); Stroke(cr, ParseColour("#5d4037"), 0.05);
         cairo_rectangle(cr, 0.22, 0.1, 0.66, 0.44); SetColour(cr, {1, 1, 1}); cairo_fill(cr);
         // The cells are 0.11 wide, so six by four fill the 0.66 by 0.44 cloth exactly. Only the
         // dark squares are painted; the white ones are the cloth below.
         for (int i = 0; i < 6; ++i) for (int j = 0; j < 4; ++j) if ((i + j) % 2) {
           cairo_rectangle(cr, 0.22 + i * 0.11, 0.1 + j * 0.11, 0.11, 0.11); SetColour(cr, Darker(m, 0.6)); cairo_fill(cr); }
         cairo_rectangle(cr, 0.22, 0.1, 0.66, 0.44); Stroke(cr, Darker(m, 0.6), 0.02); }},
      {"horse", [](cairo_t* cr, Rgb m, Rgb a) {
         cairo_move_to(cr, 0.3, 0.92); cairo_curve_to(cr, 0.26, 0.6, 0.32, 0.4, 0.42, 0.3);
         cairo_curve_to(cr, 0.46, 0.18, 0.52, 0.1, 0.56, 0.08); cairo_curve_to(cr, 0.62, 0.12, 0.66, 0.14, 0.7, 0.2);
         cairo_curve_to(cr, 0.8, 0.3, 0.9, 0.42, 0.86, 0.5); cairo_curve_to(cr, 0.8, 0.54, 0.72, 0.46, 0.64, 0.42);
         cairo_curve_to(cr, 0.62, 0.58, 0.74, 0.72, 0.76, 0.92); cairo_close_path(cr); FillShiny(cr, m);
         cairo_move_to(cr, 0.44, 0.28); cairo_curve_to(cr, 0.34, 0.4, 0.3, 0.56, 0.32, 0.7); Stroke(cr, a, 0.05);
         Circle(cr, 0.66, 0.24, 0.025); SetColour(cr, {0, 0, 0}); cairo_fill(cr); }},
      {"dice", [](cairo_t* cr, Rgb m, Rgb a) {
         // The transform stays on for the whole die so that body, pips and gradient tilt together.
         // Rotation alone does not distort line widths, unlike the scaling used for ellipses.
         cairo_save(cr); cairo_translate(cr, 0.5, 0.5); cairo_rotate(cr, 0.2);
         RoundedRect(cr, -0.34, -0.34, 0.68, 0.68, 0.12); FillShiny(cr, m);
         for (auto p : {std::pair{-0.17, -0.17}, std::pair{0.17, 0.17}, std::pair{0.0, 0.0}, std::pair{0.17, -0.17}, std::pair{-0.17, 0.17}}) {
           Circle(cr, p.first, p.second, 0.06); SetColour(cr, a); cairo_fill(cr); }
         cairo_restore(cr); }},
      {"key", [](cairo_t* cr, Rgb m, Rgb) {
         // Both circles run in the same direction, so the default winding rule would fill the
         // small one too. Even-odd leaves it as a hole; the default is put back for the parts that
         // follow.
         Circle(cr, 0.3, 0.3, 0.18); Circle(cr, 0.3, 0.3, 0.08); cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD); FillShiny(cr, m);
         cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
         Poly(cr, {0.4, 0.36, 0.46, 0.3, 0.9, 0.74, 0.84, 0.8}); FillShiny(cr, m);
         Poly(cr, {0.7, 0.6, 0.76, 0.54, 0.86, 0.64, 0.8, 0.7}); Poly(cr, {0.58, 0.48, 0.64, 0.42, 0.72, 0.5, 0.66, 0.56}); FillShiny(cr, m); }},
      {"chest", [](cairo_t* cr, Rgb m, Rgb a) {
         RoundedRect(cr, 0.1, 0.42, 0.8, 0.44, 0.04); FillShiny(cr, m);
         cairo_move_to(cr, 0.1, 0.44); cairo_curve_to(cr, 0.1, 0.16, 0.9, 0.16, 0.9, 0.44); cairo_close_path(cr); FillShiny(cr, Lighter(m, 0.1));
         cairo_rectangle(cr, 0.1, 0.42, 0.8, 0.06); FillShiny(cr, a, 0.01);
         RoundedRect(cr, 0.44, 0.44, 0.12, 0.16, 0.02); FillShiny(cr, a, 0.015);
         for (double x : {0.2, 0.8}) { cairo_rectangle(cr, x - 0.03, 0.24, 0.06, 0.62); FillShiny(cr, a, 0.01); } }},
      {"compass", [](cairo_t* cr, Rgb m, Rgb a) {
         Circle(cr, 0.5, 0.5, 0.42); FillShiny(cr, a); Circle(cr, 0.5, 0.5, 0.34); FillShiny(cr, {0.96, 0.94, 0.86}, 0.01);
         Poly(cr, {0.5, 0.18, 0.57, 0.5, 0.5, 0.82, 0.43, 0.5}); FillShiny(cr, m, 0.01);
         Poly(cr, {0.18, 0.5, 0.5, 0.43, 0.82, 0.5, 0.5, 0.57}); FillShiny(cr, Darker(m, 0.3), 0.01); }},
      {"snowflake", [](cairo_t* cr, Rgb m, Rgb) {
         // The first pass strokes arms and side branches in a dark tone; the second lays the main
         // colour over the arms alone, so the branches stay dark. Branches leave the arm at 0.8
         // radians, about 46 degrees, to either side.
         for (int i = 0; i < 6; ++i) { const double an = i * M_PI / 3;
           cairo_move_to(cr, 0.5, 0.5); cairo_line_to(cr, 0.5 + 0.42 * cos(an), 0.5 + 0.42 * sin(an));
           for (double t : {0.22, 0.32}) { const double bx = 0.5 + t * cos(an), by = 0.5 + t * sin(an);
             cairo_move_to(cr, bx, by); cairo_line_to(cr, bx + 0.1 * cos(an + 0.8), by + 0.1 * sin(an + 0.8));
             cairo_move_to(cr, bx, by); cairo_line_to(cr, bx + 0.1 * cos(an - 0.8), by + 0.1 * sin(an - 0.8)); } }
         Stroke(cr, Darker(m, 0.5), 0.07);
         for (int i = 0; i < 6; ++i) { const double an = i * M_PI / 3;
           cairo_move_to(cr, 0.5, 0.5); cairo_line_to(cr, 0.5 + 0.42 * cos(an), 0.5 + 0.42 * sin(an)); }
         Stroke(cr, m, 0.045); }},
      {"flower", [](cairo_t* cr, Rgb m, Rgb a) {
         // The order of transforms matters: turn, move out by 0.24, then stretch. Petals reach in
         // to 0.24 - 0.2 = 0.04 from the centre, and the disc of radius 0.13 painted last hides
         // where they meet.
         for (int i = 0; i < 6; ++i) { cairo_save(cr); cairo_translate(cr, 0.5, 0.5); cairo_rotate(cr, i * M_PI / 3);
           cairo_translate(cr, 0, -0.24); cairo_scale(cr, 0.12, 0.2); Circle(cr, 0, 0, 1); cairo_restore(cr); FillShiny(cr, m); }
         Circle(cr, 0.5, 0.5, 0.13); FillShiny(cr, a); }},
      {"pearl", [](cairo_t* cr, Rgb m, Rgb a) {
         cairo_move_to(cr, 0.08, 0.66); cairo_curve_to(cr, 0.1, 0.9, 0.9, 0.9, 0.92, 0.66); cairo_close_path(cr); FillShiny(cr, a);
         cairo_move_to(cr, 0.1, 0.6); cairo_curve_to(cr, 0.1, 0.1, 0.9, 0.1, 0.9, 0.6); cairo_close_path(cr); FillShiny(cr, Lighter(a, 0.2));
         Circle(cr, 0.5, 0.6, 0.17); FillShiny(cr, m, 0.01); Shine(cr, 0.45, 0.55, 0.05, 0.04); }},
      {"ace", [](cairo_t* cr, Rgb m, Rgb a) { Letter(cr, "A", m, a, true); }},
      {"king", [](cairo_t* cr, Rgb m, Rgb a) { Letter(cr, "K", m, a, true); }},
      {"queen", [](cairo_t* cr, Rgb m, Rgb a) { Letter(cr, "Q", m, a, true); }},
      {"jack", [](cairo_t* cr, Rgb m, Rgb a) { Letter(cr, "J", m, a, true); }},
      {"ten", [](cairo_t* cr, Rgb m, Rgb a) { Letter(cr, "10", m, a, true); }},
      {"spade", [](cairo_t* cr, Rgb m, Rgb) {
         cairo_move_to(cr, 0.5, 0.08); cairo_curve_to(cr, 0.95, 0.42, 0.92, 0.8, 0.54, 0.66);
         cairo_line_to(cr, 0.62, 0.9); cairo_line_to(cr, 0.38, 0.9); cairo_line_to(cr, 0.46, 0.66);
         cairo_curve_to(cr, 0.08, 0.8, 0.05, 0.42, 0.5, 0.08); cairo_close_path(cr); FillShiny(cr, m); }},
  };
  return shapes;
}

}  // namespace

// These three wrappers give code outside this file the same drawing helpers, which have internal
// linkage here. The path rules of the helpers apply unchanged.
void ShapeCircle(cairo_t* cr, double x, double y, double r) { Circle(cr, x, y, r); }
void ShapeStroke(cairo_t* cr, Rgb c, double width) { Stroke(cr, c, width); }
void ShapeShine(cairo_t* cr, double x, double y, double rx, double ry) { Shine(cr, x, y, rx, ry); }

// True for the same names that ShapeNames lists. The table is searched first, then the theme names
// one by one.
bool HasShape(const std::string& name) {
  if (Shapes().count(name) > 0) return true;
  for (const std::string& n : ThemeShapeNames())
    if (n == name) return true;
  return false;
}

// Draws in the current user space and does no scaling itself. A table entry wins over a theme
// shape of the same name. Saving and restoring undoes changes to colour, line style, font, clip
// and transform, but the current path is not part of that state, so start with an empty path or
// the first part will include it.
void DrawShape(cairo_t* cr, const std::string& name, Rgb main, Rgb accent) {
  auto it = Shapes().find(name);
  cairo_save(cr);
  if (it != Shapes().end()) it->second(cr, main, accent);
  else DrawThemeShape(cr, name, main, accent);
  cairo_restore(cr);
}

// Lists the table names in sorted order, followed by the theme names in the order they are given.
// Duplicates are not removed, so a name present in both would appear twice.
std::vector<std::string> ShapeNames() {
  std::vector<std::string> names;
  for (auto& [k, v] : Shapes()) names.push_back(k);
  for (const std::string& n : ThemeShapeNames()) names.push_back(n);
  return names;
}

}  // namespace gen
