// Picture kinds of the treasure-vault screens: a vault wall with rows of niches and a prize
// window, the niches' frames and jewelled doors, a trap that springs, an empty niche with a
// glint, level markers, and coins with their faces, backdrops and shine.
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "assets/gen/kinds.h"

namespace gen {
namespace {

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

// A faceted gem centred on (cx, cy), radius r.
void Gem(cairo_t* cr, double cx, double cy, double r, Rgb c, double glow = 0) {
  if (glow > 0) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r * 0.2, cx, cy, r * 2.2);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.9, 0.8 * glow);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r * 2.2, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = M_PI / 8 + i * M_PI / 4;
    cairo_line_to(cr, cx + r * cos(a), cy + r * sin(a));
  }
  cairo_close_path(cr);
  SetLinearSource(cr, cx - r, cy - r, cx + r, cy + r, {{0, Lighter(c, 0.6)}, {0.5, c}, {1, Darker(c, 0.5)}});
  cairo_fill_preserve(cr);
  SetColour(cr, Darker(c, 0.6));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = M_PI / 8 + i * M_PI / 4;
    cairo_line_to(cr, cx + r * 0.55 * cos(a), cy + r * 0.55 * sin(a));
  }
  cairo_close_path(cr);
  SetColour(cr, Lighter(c, 0.35), 0.8);
  cairo_fill(cr);
}

// Stone blocks over the whole picture, in the theme's darker colours.
void Stones(cairo_t* cr, const Manifest& m, double w, double h, double rowH, double blockW) {
  const Rgb stone = Mix(m.theme.Get("bg2"), {0.3, 0.3, 0.35}, 0.5);
  for (int row = 0; row * rowH < h; ++row) {
    const double off = (row % 2) * blockW / 2;
    for (double x = -off; x < w; x += blockW) {
      const double shade = 0.85 + 0.15 * std::sin(row * 3.1 + x * 0.7);
      RoundedRect(cr, x + 1.5, row * rowH + 1.5, blockW - 3, rowH - 3, 3);
      SetLinearSource(cr, 0, row * rowH, 0, (row + 1) * rowH,
                      {{0, Lighter(stone, 0.12 * shade)}, {1, Darker(stone, 0.45 * shade)}});
      cairo_fill(cr);
    }
  }
}

// The vault wall: stone, a carved frame around the niches (grid=x0,y0,pitch,columns,rows), the
// prize window (window=x,y,w,h) with its label above, dark side margins for the twinkles
// (margin=W on either side) and centred labels (labels=x,y,size,TEXT/...).
void VaultScreen(cairo_t* cr, const Manifest& m, const Item& it) {
  const Rgb gold = m.theme.Get("accent"), dark = m.theme.Get("dark");
  Background(cr, m, it.w, it.h, it.first);
  Stones(cr, m, it.w, it.h, 26, 64);
  const double margin = it.Num("margin", 96);
  for (const double x : {0.0, it.w - margin}) {
    cairo_rectangle(cr, x, 0, margin, it.h);
    SetLinearSource(cr, x, 0, x + margin, 0,
                    {{0, Darker(m.theme.Get("bg"), 0.3)}, {0.5, m.theme.Get("bg")}, {1, Darker(m.theme.Get("bg"), 0.3)}});
    cairo_fill(cr);
    cairo_rectangle(cr, x == 0 ? margin - 4 : x, 0, 4, it.h);
    FillShiny(cr, gold, 0);
  }
  auto grid = Groups(it.Opt("grid"));
  if (!grid.empty() && grid[0].size() >= 5) {
    const auto& g = grid[0];
    const double x0 = Field(g, 0), y0 = Field(g, 1), pitch = Field(g, 2);
    const int cols = int(Field(g, 3)), rows = int(Field(g, 4));
    RoundedRect(cr, x0 - 12, y0 - 10, pitch * cols + 24, pitch * rows + 14, 10);
    SetColour(cr, Darker(m.theme.Get("bg"), 0.4));
    cairo_fill_preserve(cr);
    SetColour(cr, gold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int r = 0; r < rows; ++r) {  // a gem beside every level, brighter towards the top
      const Rgb c = Mix(m.theme.Get("accent2"), gold, double(rows - 1 - r) / std::max(1, rows - 1));
      Gem(cr, x0 - 20, y0 + pitch * (r + 0.5), 6, c);
      Gem(cr, x0 + pitch * cols + 20, y0 + pitch * (r + 0.5), 6, c);
    }
  }
  auto win = Groups(it.Opt("window"));
  if (!win.empty() && win[0].size() >= 4) {
    const auto& g = win[0];
    const double x = Field(g, 0), y = Field(g, 1), w = Field(g, 2), h = Field(g, 3);
    RoundedRect(cr, x - 6, y - 6, w + 12, h + 12, 8);
    FillShiny(cr, gold, 0.02);
    cairo_rectangle(cr, x, y, w, h);
    SetColour(cr, dark);
    cairo_fill(cr);
  }
  for (const auto& g : Groups(it.Opt("labels")))
    if (g.size() >= 4) {
      std::string text = g[3];
      for (char& c : text)
        if (c == '_') c = ' ';
      CentredText(cr, text, Field(g, 0), Field(g, 1), Field(g, 2), gold, dark, std::max(1.5, Field(g, 2) / 9), true);
    }
}

// A niche's frame: dark velvet inside a gold rim; lit=1 for the one the player opened.
void Niche(cairo_t* cr, const Manifest& m, const Item& it) {
  const bool lit = it.Opt("lit") == "1";
  const Rgb rim = lit ? Lighter(m.theme.Get("accent"), 0.3) : Darker(m.theme.Get("accent"), 0.25);
  RoundedRect(cr, 1, 1, it.w - 2, it.h - 2, 7);
  FillShiny(cr, rim, 0.01);
  RoundedRect(cr, 5, 5, it.w - 10, it.h - 10, 5);
  const Rgb velvet = lit ? Mix(m.theme.Get("panel"), m.theme.Get("accent"), 0.25) : Darker(m.theme.Get("panel"), 0.45);
  cairo_pattern_t* p = cairo_pattern_create_radial(it.w / 2.0, it.h * 0.45, 4, it.w / 2.0, it.h / 2.0, it.w * 0.6);
  const Rgb in = Lighter(velvet, 0.3), out = Darker(velvet, 0.5);
  cairo_pattern_add_color_stop_rgb(p, 0, in.r, in.g, in.b);
  cairo_pattern_add_color_stop_rgb(p, 1, out.r, out.g, out.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// The jewelled door of a niche, frame f of 4: closed, glowing while it waits for the pick, its
// lock turning, unlocked. colour= the door's gem.
void Door(cairo_t* cr, const Manifest& m, const Item& it, int f) {
  const Rgb plate = Mix(m.theme.Get("bg2"), m.theme.Get("accent"), 0.2 + 0.08 * f);
  const Rgb gem = Colour(m, it, "colour", "accent2");
  const double w = it.w, h = it.h;
  if (f == 1) {  // the glow around a door that can be picked
    RoundedRect(cr, 0, 0, w, h, 8);
    SetColour(cr, Lighter(m.theme.Get("accent"), 0.4));
    cairo_fill(cr);
  }
  RoundedRect(cr, 3, 3, w - 6, h - 6, 6);
  SetLinearSource(cr, 0, 0, w, h, {{0, Lighter(plate, 0.35)}, {0.5, plate}, {1, Darker(plate, 0.45)}});
  cairo_fill_preserve(cr);
  SetColour(cr, m.theme.Get("accent"));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (const double y : {h * 0.22, h * 0.78}) {  // the bands and their rivets
    cairo_rectangle(cr, 4, y - 3, w - 8, 6);
    SetColour(cr, Darker(m.theme.Get("accent"), 0.3));
    cairo_fill(cr);
    for (const double x : {w * 0.2, w * 0.5, w * 0.8}) Gem(cr, x, y, 2.2, m.theme.Get("cell"));
  }
  const double turn = f >= 2 ? (f - 1) * M_PI / 4 : 0;
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_rotate(cr, turn);
  Gem(cr, 0, 0, w * 0.17, f == 3 ? Lighter(gem, 0.35) : gem, f == 1 ? 1.0 : 0.3 * f);
  cairo_restore(cr);
  if (f == 0) CentredText(cr, "?", w / 2, h * 0.5, h * 0.22, m.theme.Get("cell"), m.theme.Get("dark"), 1.5, true);
}

// The trap springing over frames 0..n-1: cracks spread from the middle, red fire grows and
// "TRAP" flashes at the end.
void Trap(cairo_t* cr, const Manifest& m, const Item& it, int f, int n) {
  const double t = n > 1 ? double(f) / (n - 1) : 1, w = it.w, h = it.h;
  cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 2, w / 2, h / 2, w * (0.25 + 0.45 * t));
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.85, 0.3, 0.95);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 0.9, 0.1, 0.05, 0.9);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.3, 0, 0, 0.0);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 5, 5, w - 10, h - 10);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  for (int i = 0; i < 7; ++i) {  // the cracks, longer each frame
    const double a = i * 2 * M_PI / 7 + 0.4;
    double x = w / 2, y = h / 2;
    cairo_move_to(cr, x, y);
    for (int k = 1; k <= 4; ++k) {
      const double r = (w * 0.45) * t * k / 4;
      x = w / 2 + r * cos(a + 0.25 * ((k + i) % 2 ? 1 : -1));
      y = h / 2 + r * sin(a + 0.25 * ((k + i) % 2 ? 1 : -1));
      cairo_line_to(cr, x, y);
    }
    SetColour(cr, {0.1, 0.0, 0.0});
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
  }
  // The jaws of the trap close from the sides.
  const double close = std::min(1.0, t * 1.4);
  for (const int side : {-1, 1}) {
    const double edge = side < 0 ? 6 + (w / 2 - 10) * close * 0.6 : w - 6 - (w / 2 - 10) * close * 0.6;
    cairo_new_path(cr);
    for (int k = 0; k <= 6; ++k) {
      const double y = 8 + (h - 16) * k / 6.0;
      cairo_line_to(cr, side < 0 ? 6 : w - 6, y);
      cairo_line_to(cr, edge + side * -8, y + (h - 16) / 12.0);
    }
    cairo_line_to(cr, side < 0 ? 6 : w - 6, h - 8);
    cairo_close_path(cr);
    SetLinearSource(cr, 0, 0, 0, h, {{0, {0.75, 0.75, 0.8}}, {1, {0.3, 0.3, 0.35}}});
    cairo_fill(cr);
  }
  if (f >= n - 3)
    CentredText(cr, "TRAP", w / 2, h / 2, h * 0.26, {1, 0.95, 0.4}, {0.4, 0, 0}, 2.5, true);
}

// An empty niche: a climbing arrow and "CLIMB", with a glint sweeping across over the run
// (frame 0 at rest).
void Empty(cairo_t* cr, const Manifest& m, const Item& it, int f, int n) {
  const double w = it.w, h = it.h;
  const Rgb c = m.theme.Get("accent2");
  cairo_move_to(cr, w / 2, h * 0.14);
  cairo_line_to(cr, w * 0.75, h * 0.42);
  cairo_line_to(cr, w * 0.6, h * 0.42);
  cairo_line_to(cr, w * 0.6, h * 0.62);
  cairo_line_to(cr, w * 0.4, h * 0.62);
  cairo_line_to(cr, w * 0.4, h * 0.42);
  cairo_line_to(cr, w * 0.25, h * 0.42);
  cairo_close_path(cr);
  SetLinearSource(cr, 0, h * 0.14, 0, h * 0.62, {{0, Lighter(c, 0.5)}, {1, Darker(c, 0.3)}});
  cairo_fill_preserve(cr);
  SetColour(cr, m.theme.Get("dark"));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  CentredText(cr, Expand(it.text.empty() ? "CLIMB" : it.text, f, it.first), w / 2, h * 0.8, h * 0.17,
              m.theme.Get("cell"), m.theme.Get("dark"), 1.5);
  if (f > 0 && n > 1) {  // the glint: a bright diagonal band crossing the niche
    const double t = double(f) / (n - 1), x = -w * 0.4 + t * w * 1.8;
    cairo_save(cr);
    cairo_rectangle(cr, 5, 5, w - 10, h - 10);
    cairo_clip(cr);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + 12, 0);
    cairo_line_to(cr, x + 12 - h * 0.5, h);
    cairo_line_to(cr, x - h * 0.5, h);
    cairo_close_path(cr);
    SetColour(cr, {1, 1, 1}, 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// A level marker: a gold arrow with a gem, pointing right (side=left) or left (side=right).
void Marker(cairo_t* cr, const Manifest& m, const Item& it) {
  const double w = it.w, h = it.h;
  if (it.Opt("side", "left") == "right") {
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
  }
  cairo_move_to(cr, 2, h * 0.3);
  cairo_line_to(cr, w * 0.55, h * 0.3);
  cairo_line_to(cr, w * 0.55, 2);
  cairo_line_to(cr, w - 2, h / 2);
  cairo_line_to(cr, w * 0.55, h - 2);
  cairo_line_to(cr, w * 0.55, h * 0.7);
  cairo_line_to(cr, 2, h * 0.7);
  cairo_close_path(cr);
  FillShiny(cr, m.theme.Get("accent"), 0.04);
  Gem(cr, w * 0.3, h / 2, h * 0.14, Colour(m, it, "colour", "accent2"));
}

// The value for a run's frame: values=1,2,3 lists one per frame.
std::string ValueOf(const Item& it, int f) {
  std::vector<std::string> values;
  std::stringstream ss(it.Opt("values"));
  std::string v;
  while (std::getline(ss, v, ',')) values.push_back(v);
  return f < int(values.size()) ? values[size_t(f)] : "";
}

// A coin face filling the picture: side=front (a crown), back (a star), or value (values= one
// per frame, shown as "xN"); metal=gold|silver; each frame of a front or back run is one step
// duller (dim=1 makes every frame dull).
void Coin(cairo_t* cr, const Manifest& m, const Item& it, int f) {
  const std::string side = it.Opt("side", "front");
  const double dull = side == "value" ? (it.Opt("dim") == "1" ? 0.45 : 0.0) : 0.17 * f;
  Rgb metal = it.Opt("metal", "gold") == "gold" ? ParseColour("#ffc83d") : ParseColour("#cfd8dc");
  metal = Mix(metal, m.theme.Get("bg2"), dull);
  const double w = it.w, h = it.h, cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 1;
  Ellipse(cr, cx, cy, r, r);
  SetLinearSource(cr, 0, 0, w, h, {{0, Lighter(metal, 0.55)}, {0.5, metal}, {1, Darker(metal, 0.55)}});
  cairo_fill(cr);
  Ellipse(cr, cx, cy, r * 0.84, r * 0.84);
  SetLinearSource(cr, w, h, 0, 0, {{0, Lighter(metal, 0.35)}, {1, Darker(metal, 0.35)}});
  cairo_fill(cr);
  for (int i = 0; i < 24; ++i) {  // the milled rim
    const double a = i * M_PI / 12;
    cairo_move_to(cr, cx + r * 0.88 * cos(a), cy + r * 0.88 * sin(a));
    cairo_line_to(cr, cx + r * 0.98 * cos(a), cy + r * 0.98 * sin(a));
  }
  SetColour(cr, Darker(metal, 0.5));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  const Rgb ink = Darker(metal, 0.6);
  if (side == "value") {
    const std::string text = "x" + ValueOf(it, f);
    CentredText(cr, text, cx, cy, FitText(cr, text, r * 1.45, r * 0.8, true), m.theme.Get("text"), ink, 3, true);
  } else {
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.5, cy - r * 0.5);
    cairo_scale(cr, r, r);
    DrawShape(cr, side == "front" ? "crown" : "star", Darker(metal, 0.25), Lighter(metal, 0.4));
    cairo_restore(cr);
  }
}

// The plate behind a coin: a rounded tile over the whole cell with a glow, a step darker at each
// frame of its run.
void CoinBack(cairo_t* cr, const Manifest& m, const Item& it, int f) {
  const double w = it.w, h = it.h;
  const Rgb tile = Darker(m.theme.Get("bg2"), 0.15 * f);
  RoundedRect(cr, 1, 1, w - 2, h - 2, 10);
  SetLinearSource(cr, 0, 0, 0, h, {{0, Lighter(tile, 0.2)}, {1, Darker(tile, 0.4)}});
  cairo_fill_preserve(cr);
  SetColour(cr, Mix(m.theme.Get("accent"), tile, 0.3 * f));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  const Rgb c = Mix(m.theme.Get("accent"), tile, 0.3 * f);
  cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, 4, w / 2, h / 2, std::min(w, h) / 2);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.9);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  RoundedRect(cr, 3, 3, w - 6, h - 6, 9);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// A glint travelling round a coin's rim over the run.
void CoinShine(cairo_t* cr, const Manifest&, const Item& it, int f, int n) {
  const double w = it.w, h = it.h, r = std::min(w, h) / 2 - 3;
  const double a = -M_PI / 2 + 2 * M_PI * (n > 0 ? double(f) / n : 0);
  const double x = w / 2 + r * cos(a), y = h / 2 + r * sin(a);
  cairo_move_to(cr, x, y - 9);
  cairo_line_to(cr, x + 2.5, y - 2.5);
  cairo_line_to(cr, x + 9, y);
  cairo_line_to(cr, x + 2.5, y + 2.5);
  cairo_line_to(cr, x, y + 9);
  cairo_line_to(cr, x - 2.5, y + 2.5);
  cairo_line_to(cr, x - 9, y);
  cairo_line_to(cr, x - 2.5, y - 2.5);
  cairo_close_path(cr);
  SetColour(cr, {1, 1, 0.92});
  cairo_fill(cr);
}

const std::map<std::string, Kind>& TreasureKinds() {
  static const std::map<std::string, Kind> kinds = {
      {"vaultscreen", [](cairo_t* cr, const Manifest& m, const Item& it, int, int, bool& keyed) {
         keyed = false;
         VaultScreen(cr, m, it);
       }},
      {"niche", [](cairo_t* cr, const Manifest& m, const Item& it, int, int, bool& keyed) {
         keyed = true;
         Niche(cr, m, it);
       }},
      {"door", [](cairo_t* cr, const Manifest& m, const Item& it, int f, int, bool& keyed) {
         keyed = true;
         Door(cr, m, it, f % 4);
       }},
      {"trap", [](cairo_t* cr, const Manifest& m, const Item& it, int f, int n, bool& keyed) {
         keyed = true;
         Trap(cr, m, it, f, n);
       }},
      {"emptyniche", [](cairo_t* cr, const Manifest& m, const Item& it, int f, int n, bool& keyed) {
         keyed = true;
         Empty(cr, m, it, f, n);
       }},
      {"levelmarker", [](cairo_t* cr, const Manifest& m, const Item& it, int, int, bool& keyed) {
         keyed = true;
         Marker(cr, m, it);
       }},
      {"coin", [](cairo_t* cr, const Manifest& m, const Item& it, int f, int, bool& keyed) {
         keyed = true;
         Coin(cr, m, it, f);
       }},
      {"coinback", [](cairo_t* cr, const Manifest& m, const Item& it, int f, int, bool& keyed) {
         keyed = true;
         CoinBack(cr, m, it, f);
       }},
      {"coinshine", [](cairo_t* cr, const Manifest& m, const Item& it, int f, int n, bool& keyed) {
         keyed = true;
         CoinShine(cr, m, it, f, n);
       }},
  };
  return kinds;
}

}  // namespace

const Kind* FindTreasureKind(const std::string& name) {
  auto k = TreasureKinds().find(name);
  return k == TreasureKinds().end() ? nullptr : &k->second;
}

}  // namespace gen
