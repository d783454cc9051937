#include "assets/gen/kinds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include "assets/gen/art.h"

namespace gen {
namespace {


const Rgb kInk = {0.1, 0.05, 0.05}, kSteel = {0.72, 0.76, 0.8}, kGold = {1.0, 0.79, 0.16},
          kWood = {0.47, 0.3, 0.16}, kStone = {0.45, 0.42, 0.4};

void Fill(cairo_t* cr, Rgb c, double edge = 1.5) {
  SetColour(cr, c);
  cairo_fill_preserve(cr);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, edge);
  cairo_stroke(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, width + 3);
  cairo_stroke_preserve(cr);
  SetColour(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

// A knight's pose: the angles are of the limbs from straight down, positive forwards (right).
struct Pose {
  double lean = 0, sword = 0.3, shield = -0.2, stride = 0, crouch = 0, headDown = 0;
  bool bag = false;
};

// The knight with his feet at (x, y), s pixels tall; armour in the given colour.
void Knight(cairo_t* cr, double x, double y, double s, const Pose& p, Rgb armour, Rgb plume) {
  const double u = s / 100.0;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, p.lean);
  const double hip = -46 * u * (1 - 0.5 * p.crouch);
  // Legs, one forward and one back by the stride; crouching, the knees come forwards.
  for (int side = -1; side <= 1; side += 2) {
    const double a = side * p.stride;
    const double kx = std::sin(a) * 24 * u + 20 * u * p.crouch,
                 ky = hip + std::cos(a) * 24 * u * (1 - 0.6 * p.crouch);
    Line(cr, side * 5 * u, hip, kx + side * 4 * u, ky, 9 * u, Darker(armour, 0.25));
    Line(cr, kx + side * 4 * u, ky, kx + side * 4 * u + std::sin(a * 0.5) * 8 * u, 0, 8 * u,
         Darker(armour, 0.35));
  }
  // Body, a breastplate with a tabard.
  const double top = hip - 36 * u;
  RoundedRect(cr, -13 * u, top, 26 * u, 38 * u, 6 * u);
  Fill(cr, armour);
  cairo_new_path(cr);
  cairo_move_to(cr, -8 * u, top + 12 * u);
  cairo_line_to(cr, 8 * u, top + 12 * u);
  cairo_line_to(cr, 6 * u, hip + 6 * u);
  cairo_line_to(cr, -6 * u, hip + 6 * u);
  cairo_close_path(cr);
  Fill(cr, plume, 1);
  // Shield arm behind, sword arm in front.
  const double sx = -12 * u, sy = top + 6 * u;
  const double hx = sx - std::sin(-p.shield) * 26 * u, hy = sy + std::cos(p.shield) * 26 * u;
  Line(cr, sx, sy, hx, hy, 7 * u, armour);
  cairo_save(cr);
  cairo_translate(cr, hx - 8 * u, hy - 14 * u);
  cairo_scale(cr, 18 * u, 24 * u);
  DrawShape(cr, "shield", plume, kGold);
  cairo_restore(cr);
  const double ax = 12 * u, ay = top + 6 * u;
  const double bx = ax + std::sin(p.sword) * 26 * u, by = ay + std::cos(p.sword) * 26 * u;
  Line(cr, ax, ay, bx, by, 7 * u, armour);
  if (p.bag) {
    Ellipse(cr, bx, by + 8 * u, 10 * u, 9 * u);
    Fill(cr, kGold);
    CentredText(cr, "$", bx, by + 9 * u, 11 * u, kWood, kInk, 0);
  } else {
    const double ex = bx + std::sin(p.sword) * 40 * u, ey = by + std::cos(p.sword) * 40 * u;
    Line(cr, bx, by, ex, ey, 4 * u, kSteel);
    Line(cr, bx - std::cos(p.sword) * 7 * u, by + std::sin(p.sword) * 7 * u,
         bx + std::cos(p.sword) * 7 * u, by - std::sin(p.sword) * 7 * u, 3 * u, kGold);
  }
  // Helmet with its visor and plume.
  cairo_save(cr);
  cairo_translate(cr, 0, top - 11 * u);
  cairo_rotate(cr, p.headDown);
  cairo_new_path(cr);
  cairo_move_to(cr, -2 * u, -11 * u);
  cairo_curve_to(cr, -6 * u, -26 * u, -22 * u, -24 * u, -24 * u, -12 * u);
  cairo_curve_to(cr, -14 * u, -16 * u, -8 * u, -12 * u, -4 * u, -8 * u);
  cairo_close_path(cr);
  Fill(cr, plume, 1);
  RoundedRect(cr, -11 * u, -12 * u, 22 * u, 24 * u, 9 * u);
  Fill(cr, Lighter(armour, 0.15));
  Line(cr, -6 * u, -2 * u, 9 * u, -2 * u, 2 * u, kInk);
  cairo_restore(cr);
  cairo_restore(cr);
}

double Ease(double t) { return 0.5 - 0.5 * std::cos(std::clamp(t, 0.0, 1.0) * M_PI); }

// The knight's poses over a run of frames: pose=stand|reach|spare|empty|walk|fall.
void KnightScene(cairo_t* cr, const Manifest& m, const Item& it, int f, int n, bool& keyed) {
  keyed = true;
  const std::string pose = it.Opt("pose", "stand");
  const Rgb armour = Colour(m, it, "colour", "#b0bec5"), plume = Colour(m, it, "plume", "panel");
  const double t = n > 1 ? double(f) / (n - 1) : 0;
  const double W = it.w, H = it.h, s = it.Num("size", H * 0.9);
  double x = it.Num("x", W / 2), y = H - 2;
  Pose p;
  if (pose == "reach") {  // steps forward, lifts his sword to the item, brings its prize down
    p.stride = 0.35 * std::sin(f * 1.7);
    const double up = t < 0.7 ? Ease(t / 0.7) : 1 - Ease((t - 0.7) / 0.3) * 0.6;
    p.sword = 0.3 + 2.6 * up;
    p.shield = -0.3 - 0.4 * up;
    p.lean = -0.06 * up;
    p.bag = t > 0.8;
  } else if (pose == "spare") {  // reaches up, then shrugs: the item was nothing
    const double up = Ease(t / 0.5), down = Ease((t - 0.5) / 0.5);
    p.sword = 0.3 + 2.5 * up - 1.4 * down;
    p.shield = -0.3 - 1.2 * down;
    p.headDown = 0.25 * down * std::sin(f * 1.3);
    p.stride = 0.2 * std::sin(f * 1.1);
  } else if (pose == "empty") {  // reaches up, sinks to his knees, head down
    const double up = Ease(t / 0.35), sink = Ease((t - 0.35) / 0.65);
    p.sword = 0.3 + 2.5 * up * (1 - sink) + 0.9 * sink;
    p.shield = -0.3 + 0.3 * sink;
    p.crouch = 0.9 * sink;
    p.headDown = 0.5 * sink;
    p.lean = 0.12 * sink;
  } else if (pose == "walk") {  // pulling the cart behind him
    p.stride = 0.45 * std::sin(2 * M_PI * f / std::max(1, n));
    p.shield = -0.9;
    p.sword = -0.2;
    p.lean = 0.08;
  } else if (pose == "fall") {  // tumbles off the ladder along an arc to the ground
    x = W * (0.92 - 0.47 * t);
    y = H * (0.45 + 0.55 * t * t);
    p.lean = -t * 3.2;
    p.sword = 2.0 + 0.8 * std::sin(f);
    p.shield = -2.0;
    p.stride = 0.6;
    if (t > 0.85) {
      p.lean = -1.57;
      y = H - 12;
      p.headDown = 0.3;
    }
  }
  Knight(cr, x, y, s, p, armour, plume);
}

// An item hanging on its rope: a banner with an emblem, a light running over it.
void Banner(cairo_t* cr, const Manifest& m, const Item& it, int f, int n, bool& keyed) {
  keyed = true;
  const double W = it.w, H = it.h, bw = W * 0.8, bx = (W - bw) / 2, top = H * 0.3;
  const Rgb cloth = Colour(m, it, "colour", "panel");
  Line(cr, W / 2, 0, W / 2, top, 3, kWood);
  cairo_new_path(cr);
  cairo_move_to(cr, bx, top);
  cairo_line_to(cr, bx + bw, top);
  cairo_line_to(cr, bx + bw, H - 4);
  cairo_line_to(cr, W / 2, H - 22);
  cairo_line_to(cr, bx, H - 4);
  cairo_close_path(cr);
  SetLinearSource(cr, bx, 0, bx + bw, 0, {{0, Darker(cloth, 0.3)}, {0.5, Lighter(cloth, 0.2)}, {1, Darker(cloth, 0.3)}});
  cairo_fill_preserve(cr);
  SetColour(cr, kGold);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  Line(cr, bx - 6, top, bx + bw + 6, top, 5, kWood);
  const double side = bw * 0.7;
  cairo_save(cr);
  cairo_translate(cr, W / 2 - side / 2, top + 14);
  cairo_scale(cr, side, side);
  DrawShape(cr, it.Opt("shape", "shield"), Colour(m, it, "emblem", "accent"), kGold);
  cairo_restore(cr);
  // The shimmer: a light band moves down the banner over the run.
  const double at = n > 1 ? double(f) / n : 0;
  cairo_new_path(cr);
  cairo_rectangle(cr, bx + 2, top + (H - top) * at - 6, bw - 4, 12);
  SetColour(cr, {1, 1, 0.85}, 0.35);
  cairo_fill(cr);
}

// Stone wall with arches, a beam at the top for the items, a floor and the player's hint.
void Hall(cairo_t* cr, const Manifest& m, const Item& it, int, int, bool& keyed) {
  keyed = false;
  const double W = it.w, H = it.h;
  SetLinearSource(cr, 0, 0, 0, H, {{0, Darker(m.theme.Get("bg2"), 0.3)}, {1, m.theme.Get("bg")}});
  cairo_paint(cr);
  for (int row = 0; row * 24 < H * 0.78; ++row)
    for (int col = -1; col * 48 < W; ++col) {
      RoundedRect(cr, col * 48 + (row % 2) * 24 + 2, row * 24 + 2, 44, 20, 3);
      SetColour(cr, Darker(kStone, 0.35 + 0.08 * ((row * 7 + col * 3) % 4)));
      cairo_fill(cr);
    }
  for (int a = 0; a < 3; ++a) {  // windows with a night sky
    const double cx = 110 + a * 210, top = 150;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 34, top + 150);
    cairo_line_to(cr, cx - 34, top + 34);
    cairo_arc(cr, cx, top + 34, 34, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + 34, top + 150);
    cairo_close_path(cr);
    SetLinearSource(cr, 0, top, 0, top + 150, {{0, {0.05, 0.07, 0.25}}, {1, {0.2, 0.1, 0.3}}});
    cairo_fill_preserve(cr);
    SetColour(cr, kGold);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  cairo_rectangle(cr, 0, H * 0.78, W, H * 0.22);  // the floor
  SetLinearSource(cr, 0, H * 0.78, 0, H, {{0, kWood}, {1, Darker(kWood, 0.6)}});
  cairo_fill(cr);
  for (int k = 0; k < 16; ++k) Line(cr, k * 44 - 20, H, k * 44 + 10, H * 0.78, 1, Darker(kWood, 0.4));
  RoundedRect(cr, 100, 2, W - 110, 14, 5);  // the beam
  SetColour(cr, Darker(kWood, 0.2));
  cairo_fill(cr);
  if (!it.text.empty()) {
    std::stringstream ss(it.text);
    std::string line;
    for (int k = 0; std::getline(ss, line, '|'); ++k)
      CentredText(cr, line, it.Num("textx", W / 2), it.Num("texty", 250) + 18 * k, 15,
                  m.theme.Get("accent"), kInk, 2);
  }
}

// The sky over the ladder's field, the castle tower at the right and the two meter windows.
void LadderSky(cairo_t* cr, const Manifest& m, const Item& it, int, int, bool& keyed) {
  keyed = false;
  const double H = it.h;
  SetLinearSource(cr, 0, 0, 0, H, {{0, {0.25, 0.5, 0.85}}, {0.6, {0.75, 0.85, 0.95}}, {1, {0.9, 0.9, 0.8}}});
  cairo_paint(cr);
  Ellipse(cr, 120, 200, 30, 30);
  SetColour(cr, {1, 0.95, 0.6});
  cairo_fill(cr);
  // The tower: stones, battlements and a window.
  const double tx = 482, tw = 158;
  cairo_rectangle(cr, tx, 60, tw, H);
  SetColour(cr, kStone);
  cairo_fill(cr);
  for (int row = 0; row < 20; ++row)
    for (int col = 0; col < 5; ++col) {
      RoundedRect(cr, tx + col * 34 + (row % 2) * 17 - 8, 62 + row * 22, 32, 20, 2);
      SetColour(cr, Lighter(kStone, 0.05 * ((row + col) % 3)));
      cairo_fill(cr);
    }
  for (int b = 0; b < 5; ++b) {
    cairo_rectangle(cr, tx + b * 34, 36, 22, 26);
    SetColour(cr, Darker(kStone, 0.1));
    cairo_fill(cr);
  }
  // The meters of the ladder's win and the whole win.
  const char* labels[2] = {"LADDER", "WIN"};
  const double ys[2] = {49, 98};
  for (int k = 0; k < 2; ++k) {
    RoundedRect(cr, 43, ys[k] - 16, 140, 40, 7);
    SetColour(cr, Darker(m.theme.Get("panel"), 0.5));
    cairo_fill_preserve(cr);
    SetColour(cr, m.theme.Get("edge"));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    CentredText(cr, labels[k], 113, ys[k] - 9, 10, m.theme.Get("accent"), kInk, 0);
  }
}

// The ground before the tower: hills, the river and the hump of the stone bridge (keyed above).
void Field(cairo_t* cr, const Manifest& m, const Item& it, int, int, bool& keyed) {
  keyed = true;
  const double W = it.w, H = it.h;
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 60);
  cairo_curve_to(cr, 160, 20, 320, 70, 470, 40);
  cairo_line_to(cr, W, 40);
  cairo_line_to(cr, W, H);
  cairo_line_to(cr, 0, H);
  cairo_close_path(cr);
  SetLinearSource(cr, 0, 20, 0, H, {{0, {0.35, 0.65, 0.25}}, {1, {0.12, 0.35, 0.1}}});
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 112, W, 40);  // the road
  SetColour(cr, {0.62, 0.5, 0.33});
  cairo_fill(cr);
  for (int k = 0; k < 30; ++k) {  // grass tufts
    const double gx = (k * 97) % 640, gy = 175 + (k * 53) % 50;
    Line(cr, gx, gy, gx - 3, gy - 8, 1.5, {0.2, 0.5, 0.15});
    Line(cr, gx + 4, gy, gx + 6, gy - 9, 1.5, {0.2, 0.5, 0.15});
  }
}

// A band of clouds, seamless across its width.
void Clouds(cairo_t* cr, const Manifest&, const Item& it, int, int, bool& keyed) {
  keyed = true;
  for (int k = 0; k < 5; ++k) {
    const double cx = 64 + k * 128, cy = it.h * (0.45 + 0.12 * (k % 2));
    for (int b = 0; b < 4; ++b) {
      Ellipse(cr, cx - 30 + b * 20, cy - (b % 2) * 8, 24, 13);
      SetColour(cr, {1, 1, 1}, 0.95);
      cairo_fill(cr);
    }
  }
}

// A flat stone of the path.
void Stone(cairo_t* cr, const Manifest&, const Item& it, int f, int, bool& keyed) {
  keyed = true;
  Ellipse(cr, it.w / 2.0, it.h / 2.0, it.w / 2.0 - 2, it.h / 2.0 - 2);
  Fill(cr, Lighter(kStone, 0.08 * (f % 3)));
}

// The bag of gold on its rope, hanging from the tower's top.
void RopeBag(cairo_t* cr, const Manifest&, const Item& it, int, int, bool& keyed) {
  keyed = true;
  const double W = it.w, H = it.h;
  Line(cr, W / 2, 0, W / 2, H - 40, 2.5, {0.8, 0.7, 0.45});
  Ellipse(cr, W / 2, H - 22, W / 2 - 4, 20);
  Fill(cr, {0.75, 0.6, 0.3});
  CentredText(cr, "$", W / 2, H - 20, 20, kGold, kInk, 1.5);
}

// The ladder up the tower; later frames sway it under the knight's weight.
void Ladder(cairo_t* cr, const Manifest&, const Item& it, int f, int n, bool& keyed) {
  keyed = true;
  const double W = it.w, H = it.h, sway = n > 1 ? 6 * std::sin(f * 2.1) : 0;
  const double x0 = it.Num("rail", W - 80), x1 = x0 + 46, top = it.Num("top", 40);
  Line(cr, x0 + sway, top, x0, H, 6, kWood);
  Line(cr, x1 + sway, top, x1, H, 6, kWood);
  for (double y = top + 12; y < H; y += 34) {
    const double k = 1 - (y - top) / (H - top);
    Line(cr, x0 + sway * k, y, x1 + sway * k, y, 4, Lighter(kWood, 0.2));
  }
}

// The knight's cart, loaded with gold.
void Cart(cairo_t* cr, const Manifest&, const Item& it, int, int, bool& keyed) {
  keyed = true;
  const double W = it.w, H = it.h;
  // The body stands low: the pile of gold drawn before the cart shows above its side.
  const double top = it.Num("top", 40);
  RoundedRect(cr, 4, top, W - 8, H - top - 12, 5);
  Fill(cr, kWood);
  for (int k = 1; k < 4; ++k) Line(cr, 4 + k * (W - 8) / 4, top + 2, 4 + k * (W - 8) / 4, H - 14, 1.5, Darker(kWood, 0.4));
  Line(cr, W - 6, H - 22, W, H - 30, 4, kWood);  // the shaft
}

// A cart wheel; each frame turns it a little on.
void Wheel(cairo_t* cr, const Manifest&, const Item& it, int f, int n, bool& keyed) {
  keyed = true;
  const double r = std::min(it.w, it.h) / 2.0 - 2, cx = it.w / 2.0, cy = it.h / 2.0;
  Ellipse(cr, cx, cy, r, r);
  Fill(cr, Darker(kWood, 0.2), 2);
  Ellipse(cr, cx, cy, r - 5, r - 5);
  Fill(cr, {0.75, 0.6, 0.4}, 1);
  const double a0 = n > 0 ? M_PI / 2 * f / n : 0;
  for (int k = 0; k < 4; ++k) {
    const double a = a0 + k * M_PI / 4;
    Line(cr, cx - std::cos(a) * (r - 5), cy - std::sin(a) * (r - 5), cx + std::cos(a) * (r - 5),
         cy + std::sin(a) * (r - 5), 2, Darker(kWood, 0.3));
  }
}

// A pennant waving on the tower.
void Pennant(cairo_t* cr, const Manifest& m, const Item& it, int f, int n, bool& keyed) {
  keyed = true;
  const double W = it.w, H = it.h, ph = n > 0 ? 2 * M_PI * f / n : 0;
  Line(cr, 4, 2, 4, H - 2, 3, kWood);
  cairo_new_path(cr);
  cairo_move_to(cr, 6, 6);
  for (int k = 0; k <= 10; ++k) {
    const double x = 6 + (W - 10) * k / 10.0;
    cairo_line_to(cr, x, 6 + (H * 0.18) * k / 10.0 + 4 * std::sin(ph + k * 0.7));
  }
  for (int k = 10; k >= 0; --k) {
    const double x = 6 + (W - 10) * k / 10.0;
    cairo_line_to(cr, x, H * 0.5 - (H * 0.18) * k / 10.0 + 4 * std::sin(ph + k * 0.7));
  }
  cairo_close_path(cr);
  Fill(cr, Colour(m, it, "colour", "panel"), 1);
}

const std::map<std::string, Kind>& Scenes() {
  static const std::map<std::string, Kind> scenes = {
      {"knight", KnightScene}, {"banner", Banner}, {"hall", Hall},   {"laddersky", LadderSky},
      {"field", Field},        {"clouds", Clouds}, {"stone", Stone}, {"ropebag", RopeBag},
      {"ladder", Ladder},      {"cart", Cart},     {"wheel", Wheel}, {"pennant", Pennant},
  };
  return scenes;
}

}  // namespace

const Kind* FindCastleKind(const std::string& name) {
  auto s = Scenes().find(name);
  return s == Scenes().end() ? nullptr : &s->second;
}

}  // namespace gen
