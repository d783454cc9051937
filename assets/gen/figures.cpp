// Picture kinds of the scenes with figures: scrolling sky bands, stage backgrounds with a
// see-through sky, a juggler drawn in parts, thrown fruit, birds, and the pieces of a climbing
// wall and a swinging pointer.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include "assets/gen/kinds.h"

namespace gen {
namespace {

// The point "x,y" of an option, left as it is when absent.
void Point(const Item& it, const std::string& key, double& x, double& y) {
  auto g = Groups(it.Opt(key));
  if (!g.empty() && g[0].size() >= 2) {
    x = Field(g[0], 0);
    y = Field(g[0], 1);
  }
}

struct Rng {
  uint32_t r;
  explicit Rng(int seed) : r(uint32_t(seed) * 2654435761u + 977u) {}
  double operator()() {
    r = r * 1103515245u + 12345u;
    return (r >> 8) / double(1 << 24);
  }
};

const Rgb kSkin = {1.0, 0.84, 0.69}, kGlove = {1, 1, 1}, kHair = {1.0, 0.56, 0.0},
          kNose = {0.9, 0.05, 0.1}, kInk = {0.12, 0.04, 0.1};

void Circle(cairo_t* cr, double x, double y, double r, Rgb c, double edge = 0, Rgb e = kInk) {
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  SetColour(cr, c);
  if (edge > 0) {
    cairo_fill_preserve(cr);
    SetColour(cr, e);
    cairo_set_line_width(cr, edge);
    cairo_stroke(cr);
  } else {
    cairo_fill(cr);
  }
}

void Stroke(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts, double width, Rgb c) {
  cairo_new_path(cr);
  bool first = true;
  for (auto [x, y] : pts) {
    if (first) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
    first = false;
  }
  SetColour(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// A soft cloud of a few overlapping discs around (x, y), s wide.
void Cloud(cairo_t* cr, double x, double y, double s, Rgb c, double alpha) {
  cairo_push_group(cr);
  const double d[5][3] = {{-0.3, 0.05, 0.22}, {-0.1, -0.1, 0.28}, {0.15, -0.05, 0.25},
                          {0.33, 0.07, 0.18}, {0.0, 0.1, 0.25}};
  for (auto& k : d) Circle(cr, x + k[0] * s, y + k[1] * s * 0.6, k[2] * s, c);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

// A band of sky with clouds that joins itself at its left and right edges, so it scrolls
// seamlessly by its own width.
void Sky(cairo_t* cr, const Manifest& m, const Item& it, int, int, bool& keyed) {
  keyed = false;
  const Rgb top = Colour(m, it, "from", "#6ec6ff"), bottom = Colour(m, it, "to", "#ffd1e8");
  SetLinearSource(cr, 0, 0, 0, it.h, {{0, top}, {1, bottom}});
  cairo_paint(cr);
  Rng rnd(int(it.Num("seed", it.first)));
  const int clouds = int(it.Num("clouds", 6));
  const double size = it.Num("cloud", it.h * 0.9);
  for (int i = 0; i < clouds; ++i) {
    const double x = rnd() * it.w, y = it.h * (0.3 + 0.5 * rnd()), s = size * (0.6 + 0.5 * rnd());
    for (double dx : {-double(it.w), 0.0, double(it.w)}) Cloud(cr, x + dx, y, s, {1, 1, 1}, 0.85);
  }
  if (it.Opt("hills") == "1") {  // distant hills along the bottom, joined at the edges too
    cairo_new_path(cr);
    cairo_move_to(cr, 0, it.h);
    for (int x = 0; x <= it.w + 3; x += 4) {
      const double u = 2 * M_PI * std::min(x, it.w) / it.w;
      cairo_line_to(cr, std::min(x, it.w), it.h * (0.78 - 0.12 * std::sin(3 * u) - 0.06 * std::sin(7 * u + 1)));
    }
    cairo_line_to(cr, it.w, it.h);
    cairo_close_path(cr);
    SetColour(cr, Mix(m.theme.Get("bg2"), {0.6, 0.8, 1.0}, 0.55));
    cairo_fill(cr);
  }
}

// A dark meter window with its label to the left.
void MeterWindow(cairo_t* cr, const Manifest& m, double x, double y, double w, double h,
                 const std::string& label, double labelSize = 9) {
  RoundedRect(cr, x, y, w, h, 5);
  SetColour(cr, {0.08, 0.02, 0.07});
  cairo_fill_preserve(cr);
  SetColour(cr, m.theme.Get("edge"));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  if (label.empty()) return;
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, labelSize);
  cairo_text_extents_t e;
  cairo_text_extents(cr, label.c_str(), &e);
  CentredText(cr, label, x - 6 - e.width / 2, y + h / 2, labelSize, m.theme.Get("accent"), {0, 0, 0}, 0);
}

void Bar(cairo_t* cr, const Manifest& m, double y, double h) {
  SetLinearSource(cr, 0, y, 0, y + h,
                  {{0, Darker(m.theme.Get("panel"), 0.2)}, {1, Darker(m.theme.Get("bg"), 0.3)}});
  cairo_rectangle(cr, 0, y, 640, h);
  cairo_fill(cr);
  SetColour(cr, m.theme.Get("accent"));
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, 0, y < 1 ? y + h - 1 : y + 1);
  cairo_line_to(cr, 640, y < 1 ? y + h - 1 : y + 1);
  cairo_stroke(cr);
}

// A fruit of the theme's shapes in a square of side s at (x, y), turned by angle.
void Fruit(cairo_t* cr, const std::string& shape, double cx, double cy, double s, double angle,
           Rgb main, Rgb accent) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_translate(cr, -s / 2, -s / 2);
  cairo_scale(cr, s, s);
  DrawShape(cr, shape, main, accent);
  cairo_restore(cr);
}

// LUMO's double-up stage: the meters bar on top, a see-through sky (the scrolling bands show
// through it), meadow and hills, the juggler's drum, a fruit crate, and the bottom bar.
void Stage(cairo_t* cr, const Manifest& m, const Item& it, int, int, bool& keyed) {
  keyed = true;
  double skyTop = 34, skyBottom = 160;
  Point(it, "sky", skyTop, skyBottom);
  const Rgb grass = {0.36, 0.72, 0.3}, grass2 = {0.2, 0.5, 0.2};
  // the far hills' outline, kept inside the low band so no row of the sky is left uncovered
  auto Ridge = [&](double x) { return skyBottom - 24 - 10 * std::sin(x / 70.0) - 5 * std::sin(x / 23.0 + 2); };
  // far hills, just below the sky
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 480);
  for (int x = 0; x <= 640; x += 4)
    cairo_line_to(cr, x, Ridge(x));
  cairo_line_to(cr, 640, 480);
  cairo_close_path(cr);
  SetColour(cr, Mix(grass2, {0.5, 0.6, 0.9}, 0.35));
  cairo_fill(cr);
  // the meadow
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 480);
  for (int x = 0; x <= 640; x += 4) cairo_line_to(cr, x, skyBottom + 28 - 10 * std::sin(x / 110.0 + 1));
  cairo_line_to(cr, 640, 480);
  cairo_close_path(cr);
  SetLinearSource(cr, 0, skyBottom, 0, 430, {{0, grass}, {1, grass2}});
  cairo_fill(cr);
  // fruit trees on the hills
  Rng rnd(7);
  for (int i = 0; i < 9; ++i) {
    const double x = 20 + i * 72 + rnd() * 30, y = skyBottom + 18 + rnd() * 10;
    if (x > 200 && x < 400) continue;  // the juggler stands there
    Stroke(cr, {{x, y}, {x, y + 26}}, 5, {0.45, 0.28, 0.12});
    Circle(cr, x, y, 16, {0.18, 0.55, 0.2});
    for (int k = 0; k < 3; ++k) Circle(cr, x - 8 + k * 8, y - 2 + (k % 2) * 6, 3, {0.95, 0.2, 0.2});
  }
  // the juggler's drum
  const double dx = 292, dy = 336;
  SetLinearSource(cr, dx - 62, 0, dx + 62, 0,
                  {{0, Darker(m.theme.Get("accent2"), 0.4)}, {0.5, m.theme.Get("accent2")},
                   {1, Darker(m.theme.Get("accent2"), 0.4)}});
  cairo_rectangle(cr, dx - 62, dy, 124, 40);
  cairo_fill(cr);
  for (int k = 0; k < 7; ++k)
    Stroke(cr, {{dx - 62 + k * 20.6, dy}, {dx - 52 + k * 20.6, dy + 40}}, 3, m.theme.Get("accent"));
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, dx, dy + 40);
  cairo_scale(cr, 62, 12);
  cairo_arc(cr, 0, 0, 1, 0, M_PI);
  cairo_restore(cr);
  SetColour(cr, Darker(m.theme.Get("accent2"), 0.5));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, dx, dy);
  cairo_scale(cr, 62, 12);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  SetColour(cr, m.theme.Get("accent"));
  cairo_fill(cr);
  // a crate of fruit at the left, where the basket stands
  SetColour(cr, {0.62, 0.4, 0.18});
  RoundedRect(cr, 118, 300, 116, 44, 4);
  cairo_fill(cr);
  for (int k = 0; k < 3; ++k) Stroke(cr, {{120, 306 + k * 14.0}, {232, 306 + k * 14.0}}, 2, {0.4, 0.25, 0.1});
  const char* fruits[] = {"orange", "lemon", "plum", "cherry", "orange"};
  for (int k = 0; k < 5; ++k) Fruit(cr, fruits[k], 132 + k * 22, 292, 26, 0.3 * k, {1, 0.5, 0.1}, {1, 0.9, 0.3});
  // the bars, top and bottom
  Bar(cr, m, 0, skyTop);
  MeterWindow(cr, m, 74, 6, 80, 26, "WIN");
  MeterWindow(cr, m, 250, 6, 100, 26, "CREDIT");
  MeterWindow(cr, m, 408, 6, 50, 26, "BET");
  MeterWindow(cr, m, 575, 6, 60, 26, "TOTAL");
  Bar(cr, m, 425, 55);
  CentredText(cr, "BET: THROW", 250, 442, 15, m.theme.Get("accent"), {0, 0, 0}, 2);
  CentredText(cr, "START: TAKE WIN", 250, 462, 13, m.theme.Get("text"), {0, 0, 0}, 2);
  // the sky is left open down to the hills, for the bands behind; the credit's money keeps a plate
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, skyTop);
  for (int x = 0; x <= 640; x += 4)
    cairo_line_to(cr, x, Ridge(x));
  cairo_line_to(cr, 640, skyTop);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
  RoundedRect(cr, 262, skyTop - 4, 84, 22, 5);
  SetColour(cr, Darker(m.theme.Get("panel"), 0.5));
  cairo_fill(cr);
}

// The juggler, drawn in screen places; each part is one picture whose position is given by
// at=x,y. The parts: body (5 frames of the sway), head, eyes (half shut, shut), mouth (round,
// wide), hands (open, then closing on the fruit); eyes take look=1 for pupils that go round.
void JugglerBody(cairo_t* cr, const Manifest& m, int f, bool reach = false) {
  const Rgb suit = m.theme.Get("accent2"), trim = m.theme.Get("accent");
  const double sway[5] = {0, 1, 2, 1, 0}, hand[5] = {0, -3, -5, -3, 0};
  const double s = sway[f % 5];
  // legs and shoes
  Stroke(cr, {{280 + s, 300}, {276, 326}}, 9, Darker(suit, 0.35));
  Stroke(cr, {{294 + s, 300}, {300, 326}}, 9, Darker(suit, 0.35));
  for (double x : {270.0, 306.0}) {
    cairo_save(cr);
    cairo_translate(cr, x, 330);
    cairo_scale(cr, 12, 6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColour(cr, kNose);
    cairo_fill(cr);
  }
  if (reach) {  // the right arm up too, for climbing
    Stroke(cr, {{300 + s, 258}, {318, 236}, {326, 212 + hand[f % 5]}}, 9, suit);
    Circle(cr, 328, 208 + hand[f % 5], 7, kGlove, 1.2);
  } else {  // the right arm reaching out to throw
    Stroke(cr, {{300 + s, 258}, {330, 282 + hand[f % 5] / 2}, {370, 282 + hand[f % 5]}}, 9, suit);
    Circle(cr, 374, 280 + hand[f % 5], 7, kGlove, 1.2);
  }
  // the torso with its ruffle and buttons
  RoundedRect(cr, 270 + s, 250, 34, 52, 10);
  SetLinearSource(cr, 270, 0, 304, 0, {{0, Darker(suit, 0.2)}, {0.5, suit}, {1, Darker(suit, 0.3)}});
  cairo_fill(cr);
  for (int k = 0; k < 3; ++k) Circle(cr, 287 + s, 266 + k * 11, 3, trim, 0.8);
  cairo_new_path(cr);
  for (int k = 0; k <= 8; ++k) cairo_line_to(cr, 268 + s + k * 4.75, k % 2 ? 256 : 249);
  SetColour(cr, trim);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // the shoulder of the catching arm
  Circle(cr, 272 + s, 258, 5, suit);
}

void JugglerHead(cairo_t* cr, const Manifest& m) {
  const Rgb trim = m.theme.Get("accent"), suit = m.theme.Get("accent2");
  Circle(cr, 267, 225, 8, kHair);
  Circle(cr, 305, 225, 8, kHair);
  Circle(cr, 286, 226, 19, kSkin, 1.2);
  // a small hat
  cairo_new_path(cr);
  cairo_move_to(cr, 276, 211);
  cairo_line_to(cr, 296, 211);
  cairo_line_to(cr, 289, 203);
  cairo_close_path(cr);
  SetColour(cr, suit);
  cairo_fill(cr);
  Circle(cr, 289, 204, 2.5, trim);
  for (double x : {279.0, 293.0}) {
    Circle(cr, x, 221, 4.2, {1, 1, 1}, 0.8);
    Circle(cr, x - 1, 221.5, 2, kInk);
  }
  Circle(cr, 286, 229, 4.2, kNose);
  cairo_new_path(cr);
  cairo_arc(cr, 286, 233, 7, 0.25, M_PI - 0.25);
  SetColour(cr, {0.7, 0.05, 0.1});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// look=1: open eyes whose pupils go round, following the spinning reels.
void JugglerEyes(cairo_t* cr, int f, int n, bool look) {
  for (double x : {279.0, 293.0}) {
    if (look) {
      const double a = 2 * M_PI * f / std::max(n, 1);
      Circle(cr, x, 221, 4.4, {1, 1, 1}, 0.8);
      Circle(cr, x + 2.2 * std::cos(a), 221.5 + 1.6 * std::sin(a), 2, kInk);
    } else if (f == 0) {  // half shut: the lids come down over the upper half
      cairo_new_path(cr);
      cairo_arc(cr, x, 221, 4.6, M_PI, 2 * M_PI);
      cairo_close_path(cr);
      SetColour(cr, kSkin);
      cairo_fill(cr);
      Stroke(cr, {{x - 4.6, 221}, {x + 4.6, 221}}, 1.2, kInk);
    } else {  // shut, smiling
      Circle(cr, x, 221, 4.8, kSkin);
      cairo_new_path(cr);
      cairo_arc(cr, x, 223, 4, M_PI + 0.3, 2 * M_PI - 0.3);
      SetColour(cr, kInk);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
  }
}

void JugglerMouth(cairo_t* cr, int f) {
  cairo_new_path(cr);
  cairo_rectangle(cr, 276, 234, 20, 9);
  SetColour(cr, kSkin);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, 286, 237);
  if (f == 0) {
    cairo_scale(cr, 4, 3.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  } else {
    cairo_scale(cr, 8, 6);
    cairo_arc(cr, 0, 0, 1, 0, M_PI);
  }
  cairo_restore(cr);
  SetColour(cr, {0.6, 0.02, 0.08});
  cairo_fill(cr);
}

// The catching arm: frame 0 an open glove held up, 1 to 3 closing round the fruit.
void JugglerHands(cairo_t* cr, const Manifest& m, int f) {
  const Rgb suit = m.theme.Get("accent2");
  Stroke(cr, {{272, 258}, {258, 240}, {246, 220}}, 9, suit);
  Circle(cr, 243, 215, 7.5, kGlove, 1.2);
  const double open = 1.0 - f / 3.0;
  for (int k = 0; k < 4; ++k) {
    const double a = -M_PI / 2 - 0.9 + k * 0.55, len = 5 + 5 * open;
    const double bx = 243 + 6 * std::cos(a), by = 215 + 6 * std::sin(a);
    const double tx = bx + len * std::cos(a - (1 - open) * 1.2),
                 ty = by + len * std::sin(a - (1 - open) * 1.2);
    Stroke(cr, {{bx, by}, {tx, ty}}, 4.5, kInk);
    Stroke(cr, {{bx, by}, {tx, ty}}, 3, kGlove);
  }
}

void Juggler(cairo_t* cr, const Manifest& m, const Item& it, int f, int n, bool& keyed) {
  keyed = true;
  double x = 0, y = 0;
  Point(it, "at", x, y);
  cairo_translate(cr, -x, -y);
  const std::string part = it.Opt("part", "body");
  if (part == "body") JugglerBody(cr, m, f);
  else if (part == "head") JugglerHead(cr, m);
  else if (part == "eyes") JugglerEyes(cr, f, n, it.Opt("look") == "1");
  else if (part == "mouth") JugglerMouth(cr, f);
  else if (part == "hands") JugglerHands(cr, m, f);
}

// A thrown fruit, turning as it flies; centres=x,y/... places it in each frame (the centre of
// the picture by default), fall=1 tips it over and fades it as it drops.
void ThrownFruit(cairo_t* cr, const Manifest& m, const Item& it, int f, int n, bool& keyed) {
  keyed = true;
  double cx = it.w / 2.0, cy = it.h / 2.0;
  auto g = Groups(it.Opt("centres"));
  if (size_t(f) < g.size() && g[size_t(f)].size() >= 2) {
    cx = Field(g[size_t(f)], 0);
    cy = Field(g[size_t(f)], 1);
  }
  const double s = it.Num("size", 34);
  const double turn = it.Num("turn", 0.6);
  Fruit(cr, it.Opt("shape", "orange"), cx, cy, s, f * turn, Colour(m, it, "colour", "#fb8c00"),
        m.theme.Get("accent"));
  if (it.Opt("streak") == "1" && n > 1) {  // a speed streak behind the fruit
    cairo_new_path(cr);
    cairo_arc(cr, cx + 8, cy + 8, s * 0.55, 0.2, 1.4);
    SetColour(cr, {1, 1, 1}, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

// A small bird with its wings up (frame 0) or down (frame 1), facing dir=left or right.
void Bird(cairo_t* cr, const Manifest& m, const Item& it, int f, int, bool& keyed) {
  keyed = true;
  const double w = it.w, h = it.h;
  if (it.Opt("dir", "right") == "left") {
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
  }
  const Rgb body = Colour(m, it, "colour", "#ffffff");
  const double wy = f % 2 ? h * 0.9 : h * 0.1;
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.45, h * 0.55);
    cairo_curve_to(cr, w * (0.45 + 0.1 * side), wy, w * (0.45 + 0.3 * side), wy, w * (0.45 + 0.4 * side), wy);
    cairo_line_to(cr, w * (0.45 + 0.12 * side), h * 0.6);
    cairo_close_path(cr);
    SetColour(cr, Darker(body, 0.1));
    cairo_fill_preserve(cr);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, w * 0.5, h * 0.6);
  cairo_scale(cr, w * 0.28, h * 0.16);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  SetColour(cr, body);
  cairo_fill(cr);
  Circle(cr, w * 0.78, h * 0.52, h * 0.13, body);
  Circle(cr, w * 0.8, h * 0.49, 1.3, kInk);
  cairo_new_path(cr);
  cairo_move_to(cr, w * 0.86, h * 0.48);
  cairo_line_to(cr, w * 0.98, h * 0.54);
  cairo_line_to(cr, w * 0.86, h * 0.58);
  SetColour(cr, m.theme.Get("accent"));
  cairo_fill(cr);
}

// The whole juggler with its feet at (cx, feet), scaled; reach raises both arms.
void WholeJuggler(cairo_t* cr, const Manifest& m, double cx, double feet, double scale, int sway,
                  bool reach) {
  cairo_save(cr);
  cairo_translate(cr, cx, feet);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -300, -336);
  JugglerHands(cr, m, 0);
  JugglerBody(cr, m, sway, reach);
  JugglerHead(cr, m);
  cairo_restore(cr);
}

void Star(cairo_t* cr, double x, double y, double r, Rgb c) {
  cairo_new_path(cr);
  for (int k = 0; k < 10; ++k) {
    const double a = -M_PI / 2 + k * M_PI / 5, rr = k % 2 ? r * 0.45 : r;
    cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
  }
  cairo_close_path(cr);
  SetColour(cr, c);
  cairo_fill_preserve(cr);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// The juggler of the climbing bonus in one picture: pose=stand, climb (rising into the cell,
// arms up), fall (tumbling down), dazed (sitting with stars round its head) or dust (puffs
// behind the feet of a walking juggler, at the picture's x behind=).
void Climber(cairo_t* cr, const Manifest& m, const Item& it, int f, int n, bool& keyed) {
  keyed = true;
  const std::string pose = it.Opt("pose", "stand");
  const double cx = it.Num("cx", it.w / 2.0), scale = it.Num("scale", 0.56);
  if (pose == "stand") {
    WholeJuggler(cr, m, cx, it.h - 4, scale, 0, false);
  } else if (pose == "climb") {
    const double rise = n > 1 ? double(n - 1 - f) / (n - 1) : 0;
    WholeJuggler(cr, m, cx, it.h - 4 + rise * 70, scale, f % 5, true);
  } else if (pose == "fall") {
    cairo_translate(cr, cx, it.h * 0.5 + f * 5);
    cairo_rotate(cr, f * 0.55);
    WholeJuggler(cr, m, 0, 38, scale, 2, true);
  } else if (pose == "dazed") {
    WholeJuggler(cr, m, cx, it.h - 2, scale * 0.95, 2, false);
    for (int k = 0; k < 3; ++k) {
      const double a = f * 0.45 + k * 2.09;
      Star(cr, cx + 22 * std::cos(a), 16 + 6 * std::sin(a), 5, m.theme.Get("accent"));
    }
  } else if (pose == "dust") {
    const double bx = it.Num("behind", 10);
    for (int k = 0; k < 3; ++k) {
      const double r = 3 + ((f + k) % 3) * 2.5;
      Circle(cr, bx + (k - 1) * 7, it.h - 8 - k * 3, r, {0.9, 0.85, 0.8});
    }
  }
}

// The wall behind the crates: bricks in the theme's dark colours, with vines.
void Wall(cairo_t* cr, const Manifest& m, const Item& it, int, int, bool& keyed) {
  keyed = false;
  const Rgb base = Darker(m.theme.Get("bg2"), 0.35);
  SetColour(cr, Darker(base, 0.4));
  cairo_paint(cr);
  for (int row = 0; row * 19 < it.h; ++row)
    for (int col = -1; col * 38 < it.w; ++col) {
      const double x = col * 38 + (row % 2) * 19, y = row * 19;
      RoundedRect(cr, x + 1, y + 1, 36, 17, 3);
      SetColour(cr, Mix(base, m.theme.Get("bg"), ((row * 7 + col * 3) % 5) / 8.0));
      cairo_fill(cr);
    }
  Rng rnd(3);
  for (int v = 0; v < 6; ++v) {
    double x = rnd() * it.w, y = 0;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    while (y < it.h) {
      y += 20;
      x += (rnd() - 0.5) * 16;
      cairo_line_to(cr, x, y);
      if (rnd() > 0.6) Circle(cr, x + 5, y, 4, {0.2, 0.55, 0.25});
      cairo_move_to(cr, x, y);
    }
    SetColour(cr, {0.15, 0.42, 0.2});
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
}

// The column of meters at the left of both bonus screens, a title and the walkway or floor.
void BonusPanel(cairo_t* cr, const Manifest& m, const std::string& title, const std::string& hint) {
  SetLinearSource(cr, 0, 0, 160, 0, {{0, Darker(m.theme.Get("panel"), 0.2)}, {1, Darker(m.theme.Get("bg"), 0.2)}});
  cairo_rectangle(cr, 0, 0, 160, 385);
  cairo_fill(cr);
  Stroke(cr, {{159, 0}, {159, 385}}, 3, m.theme.Get("accent"));
  CentredText(cr, title, 80, 40, 24, m.theme.Get("accent"), {0, 0, 0}, 2.5);
  const struct {
    double y;
    const char* label;
  } meters[] = {{127, "TOTAL BET"}, {177, "CREDIT"}, {225, "BONUS WIN"}, {274, "WIN"}};
  for (auto& mt : meters) {
    CentredText(cr, mt.label, 80, mt.y - 9, 10, m.theme.Get("text"), {0, 0, 0}, 0);
    RoundedRect(cr, 22, mt.y - 1, 116, 22, 5);
    SetColour(cr, {0.08, 0.02, 0.07});
    cairo_fill(cr);
  }
  CentredText(cr, hint, 80, 350, 13, m.theme.Get("text"), {0, 0, 0}, 1.5);
}

// The climbing bonus: the meters' column, a frame round the wall (see-through, the wall is drawn
// before) and the walkway along the bottom.
void ClimbScreen(cairo_t* cr, const Manifest& m, const Item& it, int, int, bool& keyed) {
  keyed = true;
  BonusPanel(cr, m, "BONUS", "START: CLIMB");
  SetLinearSource(cr, 0, 380, 0, 480, {{0, {0.55, 0.35, 0.18}}, {1, {0.3, 0.18, 0.08}}});
  cairo_rectangle(cr, 0, 380, 640, 100);
  cairo_fill(cr);
  for (int k = 0; k < 16; ++k) Stroke(cr, {{k * 42.0, 382}, {k * 42.0 + 20, 478}}, 1.5, {0.25, 0.14, 0.06});
  Stroke(cr, {{0, 381}, {640, 381}}, 3, m.theme.Get("accent"));
  SetColour(cr, Darker(m.theme.Get("panel"), 0.3));
  cairo_rectangle(cr, 636, 0, 4, 380);
  cairo_fill(cr);
  (void)it;
}

// A closed crate of the wall; frame f moves a glint across it.
void Crate(cairo_t* cr, const Manifest& m, const Item& it, int f, int n, bool& keyed) {
  keyed = false;
  const Rgb c = Colour(m, it, "colour", "panel");
  SetColour(cr, Darker(c, 0.6));
  cairo_paint(cr);
  RoundedRect(cr, 3, 3, it.w - 6, it.h - 6, 8);
  SetLinearSource(cr, 0, 0, it.w, it.h, {{0, Lighter(c, 0.25)}, {1, Darker(c, 0.3)}});
  cairo_fill(cr);
  Stroke(cr, {{10, 10}, {it.w - 10.0, it.h - 10.0}}, 5, Darker(c, 0.35));
  Stroke(cr, {{it.w - 10.0, 10}, {10, it.h - 10.0}}, 5, Darker(c, 0.35));
  CentredText(cr, "?", it.w / 2.0, it.h / 2.0, it.h * 0.5, m.theme.Get("accent"), {0, 0, 0}, 2.5);
  const double g = n > 1 ? double(f) / n : 0;
  cairo_save(cr);
  RoundedRect(cr, 3, 3, it.w - 6, it.h - 6, 8);
  cairo_clip(cr);
  Stroke(cr, {{-20 + g * 160, 0}, {-60 + g * 160, double(it.h)}}, 10, {1, 1, 1});
  cairo_restore(cr);
}

// A crate bursting open: a flash and flying splinters, over frames 0 to n - 1.
void Burst(cairo_t* cr, const Manifest& m, const Item& it, int f, int n, bool& keyed) {
  keyed = true;
  const Rgb c = Colour(m, it, "colour", "panel");
  const double u = n > 1 ? double(f) / (n - 1) : 1;
  cairo_new_path(cr);
  cairo_arc(cr, it.w / 2.0, it.h / 2.0, 10 + 40 * u, 0, 2 * M_PI);
  SetColour(cr, Lighter(m.theme.Get("accent"), 0.5), 1 - u * 0.8);
  cairo_fill(cr);
  Rng rnd(11);
  for (int k = 0; k < 8; ++k) {
    const double a = k * M_PI / 4 + rnd() * 0.4, d = 8 + 38 * u;
    const double x = it.w / 2.0 + d * std::cos(a), y = it.h / 2.0 + d * std::sin(a);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a + u * 3);
    cairo_rectangle(cr, -8, -4, 16, 8);
    SetColour(cr, c);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// A woven basket 100 wide centred on x, its rim 20 below y.
void BasketShape(cairo_t* cr, double x, double y, Rgb c) {
  cairo_save(cr);
  cairo_translate(cr, x - 50, y);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 20);
  cairo_line_to(cr, 100, 20);
  cairo_line_to(cr, 86, 80);
  cairo_line_to(cr, 14, 80);
  cairo_close_path(cr);
  SetColour(cr, c);
  cairo_fill(cr);
  for (int k = 0; k < 4; ++k)
    Stroke(cr, {{4.0 + k * 3, 34.0 + k * 14}, {96.0 - k * 3, 34.0 + k * 14}}, 2, Darker(c, 0.4));
  cairo_restore(cr);
}

// The swinging bonus: tent stripes, two baskets on their stands and the pointer's base.
void SwingScreen(cairo_t* cr, const Manifest& m, const Item& it, int, int, bool& keyed) {
  keyed = false;
  SetColour(cr, Darker(m.theme.Get("bg"), 0.2));
  cairo_paint(cr);
  for (int k = 0; k < 24; ++k) {
    cairo_move_to(cr, 400, -40);
    cairo_line_to(cr, -340 + k * 62.0, 480);
    cairo_line_to(cr, -340 + (k + 1) * 62.0, 480);
    cairo_close_path(cr);
    SetColour(cr, k % 2 ? Darker(m.theme.Get("accent2"), 0.25) : Darker(m.theme.Get("bg2"), 0.1));
    cairo_fill(cr);
  }
  SetLinearSource(cr, 0, 380, 0, 480, {{0, Darker(m.theme.Get("bg"), 0.1)}, {1, {0.05, 0.0, 0.04}}});
  cairo_rectangle(cr, 0, 380, 640, 100);
  cairo_fill(cr);
  Stroke(cr, {{0, 381}, {640, 381}}, 3, m.theme.Get("accent"));
  BonusPanel(cr, m, "SUPER", "START: STOP");
  CentredText(cr, "STOP THE POINTER AT A BASKET!", 400, 40, 20, m.theme.Get("accent"), {0, 0, 0}, 2.5);
  CentredText(cr, "25, 50 OR 75 TOTAL BETS", 400, 72, 16, m.theme.Get("text"), {0, 0, 0}, 2);
  for (double bx : {210.0, 429.0}) {  // the baskets' stands and empty baskets
    Stroke(cr, {{bx, 330}, {bx, 350}}, 6, {0.5, 0.32, 0.12});
    BasketShape(cr, bx, 250, {0.72, 0.48, 0.2});
  }
  Circle(cr, 320, 470, 14, m.theme.Get("accent"), 2);
  (void)it;
}

// The pointer, a wand with a cherry at its tip, turned from the left end (frame 0) to the
// right end (the last frame) round its foot at the bottom centre.
void Pointer(cairo_t* cr, const Manifest& m, const Item& it, int f, int n, bool& keyed) {
  keyed = true;
  const double a = (n > 1 ? -1.0 + 2.0 * f / (n - 1) : 0) * 0.6;
  const double px = it.w / 2.0, py = it.h - 5, len = it.h - 30;
  const double tx = px + len * std::sin(a), ty = py - len * std::cos(a);
  Stroke(cr, {{px, py}, {tx, ty}}, 7, kInk);
  Stroke(cr, {{px, py}, {tx, ty}}, 4, m.theme.Get("accent"));
  Fruit(cr, "cherry", tx, ty, 26, a, {0.85, 0.05, 0.1}, {0.2, 0.6, 0.2});
  Circle(cr, px, py, 6, m.theme.Get("accent2"), 1.5);
}

// An arrow pointing up at a basket, lit=1 glowing.
void Arrow(cairo_t* cr, const Manifest& m, const Item& it, int, int, bool& keyed) {
  keyed = true;
  const bool lit = it.Opt("lit") == "1";
  cairo_new_path(cr);
  cairo_move_to(cr, it.w / 2.0, 2);
  cairo_line_to(cr, it.w - 4.0, it.h - 4.0);
  cairo_line_to(cr, 4, it.h - 4.0);
  cairo_close_path(cr);
  SetColour(cr, lit ? m.theme.Get("accent") : Darker(m.theme.Get("panel"), 0.5));
  cairo_fill_preserve(cr);
  SetColour(cr, lit ? Rgb{1, 1, 1} : kInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// A basket after a stop: full=1 spilling gold coins with rays, else empty and greyed with a cross.
void Basket(cairo_t* cr, const Manifest& m, const Item& it, int, int, bool& keyed) {
  keyed = true;
  const bool full = it.Opt("full") == "1";
  const double bx = it.Num("bx", 55), by = it.Num("by", 8);
  if (full)
    for (int k = 0; k < 12; ++k) {
      const double a = k * M_PI / 6;
      Stroke(cr, {{bx + 20 * std::cos(a), by + 40 + 20 * std::sin(a)},
                  {bx + 52 * std::cos(a), by + 40 + 46 * std::sin(a)}}, 3, m.theme.Get("accent"));
    }
  BasketShape(cr, bx, by, full ? Rgb{0.85, 0.6, 0.25} : Rgb{0.4, 0.36, 0.34});
  if (full) {
    for (int k = 0; k < 9; ++k)
      Circle(cr, bx - 34 + (k % 5) * 17 + (k / 5) * 8, by + 18 - (k / 5) * 12, 8, {1, 0.82, 0.2}, 1.2, {0.6, 0.4, 0});
  } else {
    Stroke(cr, {{bx - 25, by + 28}, {bx + 25, by + 72}}, 8, {0.85, 0.1, 0.15});
    Stroke(cr, {{bx + 25, by + 28}, {bx - 25, by + 72}}, 8, {0.85, 0.1, 0.15});
  }
}

// A sign whose glow pulses over the run's frames.
void PulseSign(cairo_t* cr, const Manifest& m, const Item& it, int f, int n, bool& keyed) {
  keyed = true;
  const double u = n > 1 ? 0.5 + 0.5 * std::sin(2 * M_PI * f / n) : 1;
  RoundedRect(cr, 2, 2, it.w - 4, it.h - 4, it.h * 0.4);
  SetColour(cr, Mix(m.theme.Get("accent2"), {1, 1, 1}, 0.35 * u));
  cairo_fill_preserve(cr);
  SetColour(cr, m.theme.Get("accent"));
  cairo_set_line_width(cr, 2 + 2 * u);
  cairo_stroke(cr);
  CentredText(cr, it.text, it.w / 2.0, it.h / 2.0, it.h * 0.5, {1, 1, 1}, {0, 0, 0}, 2);
}

const std::map<std::string, Kind>& Figures() {
  static const std::map<std::string, Kind> figures = {
      {"sky", Sky},       {"stage", Stage},   {"juggler", Juggler},         {"fruit", ThrownFruit},
      {"bird", Bird},     {"climber", Climber}, {"wall", Wall},           {"climbscreen", ClimbScreen},
      {"crate", Crate},   {"burst", Burst},   {"swingscreen", SwingScreen}, {"pointer", Pointer},
      {"arrow", Arrow},   {"basket", Basket}, {"pulsesign", PulseSign},
  };
  return figures;
}

}  // namespace

const Kind* FindFigureKind(const std::string& name) {
  auto f = Figures().find(name);
  return f == Figures().end() ? nullptr : &f->second;
}

}  // namespace gen
