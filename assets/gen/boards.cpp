// Picture kinds of the game boards of two bonuses: a frame of lamp cells round a reel window with
// its lamps lit one by one, and a race track with its lanes, start gates, place flags and the
// panels over it. Every place and text comes from the manifest line.

#include <cmath>
#include <map>
#include <string>

#include "assets/gen/art.h"
#include "assets/gen/kinds.h"

namespace gen {
namespace {

void Plate(cairo_t* cr, double x, double y, double w, double h, double r, Rgb fill, Rgb edge, double ew) {
  RoundedRect(cr, x, y, w, h, r);
  SetColour(cr, fill);
  cairo_fill_preserve(cr);
  SetColour(cr, edge);
  cairo_set_line_width(cr, ew);
  cairo_stroke(cr);
}

void Clear(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  cairo_restore(cr);
}

std::string Blanks(std::string s) {
  for (char& c : s)
    if (c == '_') c = ' ';
  return s;
}

// The text of frame f among "A/B/C": the last one for frames beyond the list.
std::string TextOfFrame(const Item& it, const std::string& key, int f) {
  auto g = Groups(it.Opt(key));
  if (g.empty()) return Expand(it.text, f, it.first);
  const auto& row = g[size_t(std::min<int>(f, int(g.size()) - 1))];
  return row.empty() ? std::string() : Blanks(row[0]);
}

// One lamp cell: dark, or lit with a glow; its text is the cell's prize.
void LampCell(cairo_t* cr, const Manifest& m, double x, double y, double w, double h,
              const std::string& text, bool lit) {
  const Rgb accent = m.theme.Get("accent"), edge = m.theme.Get("edge");
  const bool none = text == "MISS";
  if (lit) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x + w / 2, y + h / 2, 2, x + w / 2, y + h / 2, w * 0.7);
    const Rgb glow = none ? m.theme.Get("accent2") : Lighter(accent, 0.4);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.45, glow.r, glow.g, glow.b);
    cairo_pattern_add_color_stop_rgb(p, 1, glow.r * 0.5, glow.g * 0.5, glow.b * 0.5);
    RoundedRect(cr, x + 2, y + 2, w - 4, h - 4, 9);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, {1, 1, 1});
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  } else {
    Plate(cr, x + 3, y + 3, w - 6, h - 6, 8, Darker(m.theme.Get("panel"), none ? 0.7 : 0.45), edge, 1.5);
  }
  const double size = FitText(cr, text, w - 14, h * 0.45);
  CentredText(cr, text, x + w / 2, y + h / 2, size, lit ? Rgb{0.1, 0.02, 0.2} : (none ? m.theme.Get("accent2") : accent),
              lit ? Rgb{1, 1, 1} : Rgb{0, 0, 0}, lit ? 1.0 : 2.0);
}

// The lamp board: the themed screen with meter boxes, a cell for each "x,y,TEXT" of cells= in the
// size cell=w,h, plates "x,y,w,h,TEXT" for figures, and a see-through window= over the reels.
void LampBoard(cairo_t* cr, const Manifest& m, const Item& it, int, int, bool& keyed) {
  keyed = true;
  Background(cr, m, it.w, it.h, it.first);
  auto size = Groups(it.Opt("cell", "70,48"));
  const double cw = Field(size[0], 0), ch = Field(size[0], 1);
  for (const auto& c : Groups(it.Opt("cells")))
    if (c.size() >= 3) LampCell(cr, m, Field(c, 0), Field(c, 1), cw, ch, Blanks(c[2]), false);
  for (const auto& p : Groups(it.Opt("plates"))) {
    if (p.size() < 5) continue;
    const double x = Field(p, 0), y = Field(p, 1), w = Field(p, 2), h = Field(p, 3);
    Plate(cr, x, y, w, h, 8, Darker(m.theme.Get("panel"), 0.5), m.theme.Get("accent"), 2);
    CentredText(cr, Blanks(p[4]), x + w / 2, y + 11, 11, m.theme.Get("text"), {0, 0, 0}, 0);
  }
  MeterBoxes(cr, m, it.Opt("boxes"));
  if (!it.text.empty())
    CentredText(cr, Expand(it.text, 0, it.first), it.w / 2.0, it.Num("titley", 40), 20, m.theme.Get("accent"),
                {0, 0, 0}, 2.5);
  auto win = Groups(it.Opt("window"));
  if (!win.empty() && win[0].size() >= 4) {
    const double x = Field(win[0], 0), y = Field(win[0], 1), w = Field(win[0], 2), h = Field(win[0], 3);
    RoundedRect(cr, x - 3, y - 3, w + 6, h + 6, 6);
    SetColour(cr, m.theme.Get("accent"));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Clear(cr, x, y, w, h);
  }
}

// A lit lamp cell; frame f shows the f-th text of texts=.
void Lamp(cairo_t* cr, const Manifest& m, const Item& it, int f, int, bool& keyed) {
  keyed = true;
  LampCell(cr, m, 0, 0, it.w, it.h, TextOfFrame(it, "texts", f), true);
}

// One lane of turf that joins itself at its left and right edges, with a rail along its top.
void Lane(cairo_t* cr, const Manifest& m, const Item& it, int, int, bool& keyed) {
  keyed = false;
  const Rgb turf = m.theme.Get("bg2");
  for (int k = 0; k < 16; ++k) {
    SetColour(cr, k % 2 ? turf : Darker(turf, 0.12));
    cairo_rectangle(cr, k * it.w / 16.0, 0, it.w / 16.0, it.h);
    cairo_fill(cr);
  }
  SetColour(cr, Lighter(turf, 0.25));
  for (int k = 0; k < 40; ++k) {  // tufts at the same places in every copy
    const double x = std::fmod(k * 97.3, it.w), y = 8 + std::fmod(k * 37.1, it.h - 14);
    cairo_move_to(cr, x, y + 5);
    cairo_line_to(cr, x + 2, y);
    cairo_line_to(cr, x + 4, y + 5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  SetColour(cr, {0.95, 0.95, 0.95});
  cairo_rectangle(cr, 0, 0, it.w, 3);
  cairo_fill(cr);
  for (int k = 0; k < 8; ++k) {
    cairo_rectangle(cr, k * it.w / 8.0 + 20, 0, 4, 8);
    cairo_fill(cr);
  }
}

// The race screen over the lanes: the themed top with meter boxes and title, a see-through
// window= where the lanes run, and the stands below.
void RaceScreen(cairo_t* cr, const Manifest& m, const Item& it, int, int, bool& keyed) {
  keyed = true;
  Background(cr, m, it.w, it.h, it.first);
  MeterBoxes(cr, m, it.Opt("boxes"));
  if (!it.text.empty())
    CentredText(cr, Expand(it.text, 0, it.first), it.w / 2.0, it.Num("titley", 45), 26, m.theme.Get("accent"),
                {0, 0, 0}, 3);
  auto win = Groups(it.Opt("window"));
  if (!win.empty() && win[0].size() >= 4)
    Clear(cr, Field(win[0], 0), Field(win[0], 1), Field(win[0], 2), Field(win[0], 3));
}

// The fixed marks over the lanes: each lane's number at its start (lanes= "y,TEXT/..."), and the
// chequered finish line at finish=x.
void LaneMarks(cairo_t* cr, const Manifest& m, const Item& it, int, int, bool& keyed) {
  keyed = true;
  const double fx = it.Num("finish", 570), pitch = it.Num("pitch", 62);
  for (int y = 0; y < it.h; y += 6)
    for (int c = 0; c < 2; ++c) {
      SetColour(cr, ((y / 6 + c) % 2) ? Rgb{0.05, 0.05, 0.05} : Rgb{1, 1, 1});
      cairo_rectangle(cr, fx - 6 + 6 * c, y, 6, 6);
      cairo_fill(cr);
    }
  int lane = 0;
  for (const auto& l : Groups(it.Opt("lanes"))) {
    const double y = lane * pitch + pitch / 2;
    Plate(cr, 2, y - 12, 26, 24, 6, Darker(m.theme.Get("panel"), 0.4), m.theme.Get("accent"), 1.5);
    CentredText(cr, Blanks(l[0]), 15, y, 13, m.theme.Get("accent"), {0, 0, 0}, 1.5);
    ++lane;
  }
}

// A start gate opening over the frames of its run: the bars swing up and away.
void Gate(cairo_t* cr, const Manifest& m, const Item& it, int f, int n, bool& keyed) {
  keyed = true;
  const double u = n > 1 ? double(f) / (n - 1) : 0;
  SetColour(cr, Darker(m.theme.Get("accent2"), 0.2));
  cairo_rectangle(cr, 0, 0, 6, it.h);
  cairo_fill(cr);
  const double a = u * M_PI / 2;  // closed across the lane, then standing open
  for (int k = 0; k < 3; ++k) {
    const double y0 = 6 + k * (it.h - 12) / 2.0;
    cairo_new_path(cr);
    cairo_move_to(cr, 3, y0);
    cairo_line_to(cr, 3 + (it.w - 6) * std::cos(a), y0 - (it.w - 6) * std::sin(a) * 0.3);
    SetColour(cr, k % 2 ? Rgb{1, 1, 1} : m.theme.Get("accent2"));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
}

// A place flag waving over the frames of its run, with the place's text.
void PlaceFlag(cairo_t* cr, const Manifest& m, const Item& it, int f, int n, bool& keyed) {
  keyed = true;
  const double t = n > 0 ? double(f) / n * 2 * M_PI : 0;
  SetColour(cr, {0.8, 0.8, 0.8});
  cairo_rectangle(cr, 4, 2, 3, it.h - 4);
  cairo_fill(cr);
  cairo_new_path(cr);
  const double w = it.w - 10, h = it.h * 0.6;
  cairo_move_to(cr, 7, 4);
  for (int k = 0; k <= 12; ++k) cairo_line_to(cr, 7 + w * k / 12, 4 + 3 * std::sin(t + k * 0.6));
  for (int k = 12; k >= 0; --k) cairo_line_to(cr, 7 + w * k / 12, 4 + h + 3 * std::sin(t + k * 0.6));
  cairo_close_path(cr);
  SetColour(cr, Colour(m, it, "colour", "accent"));
  cairo_fill_preserve(cr);
  SetColour(cr, {0, 0, 0});
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  CentredText(cr, Expand(it.text, f, it.first), 7 + w / 2, 4 + h / 2 + 3 * std::sin(t + 3.6), h * 0.62,
              {0.1, 0.05, 0.0}, {1, 1, 1}, 1.2);
}

// A runner galloping: its legs reach and gather over the frames of the run.
void Runner(cairo_t* cr, const Manifest& m, const Item& it, int f, int n, bool& keyed) {
  keyed = true;
  const double t = n > 0 ? double(f) / n * 2 * M_PI : 0;
  const double w = it.w, h = it.h, by = h * 0.45 + 2 * std::sin(t);
  const Rgb coat = Colour(m, it, "colour", "#6d4c41"), silk = m.theme.Get("accent2");
  auto leg = [&](double x, double phase) {
    const double a = 0.6 * std::sin(t + phase);
    cairo_new_path(cr);
    cairo_move_to(cr, x, by + h * 0.12);
    cairo_line_to(cr, x + h * 0.35 * std::sin(a), by + h * 0.12 + h * 0.35 * std::cos(a));
    SetColour(cr, Darker(coat, 0.3));
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  };
  leg(w * 0.3, 0), leg(w * 0.36, 2.5), leg(w * 0.68, 1.2), leg(w * 0.74, 3.7);
  cairo_save(cr);  // body
  cairo_translate(cr, w * 0.52, by);
  cairo_scale(cr, w * 0.3, h * 0.16);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  SetColour(cr, coat);
  cairo_fill_preserve(cr);
  SetColour(cr, Darker(coat, 0.6));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  SetColour(cr, coat);
  cairo_new_path(cr);  // neck and head, facing right
  cairo_move_to(cr, w * 0.72, by - h * 0.05);
  cairo_line_to(cr, w * 0.86, by - h * 0.32);
  cairo_line_to(cr, w * 0.98, by - h * 0.22);
  cairo_line_to(cr, w * 0.84, by + h * 0.02);
  cairo_close_path(cr);
  cairo_fill_preserve(cr);
  SetColour(cr, Darker(coat, 0.6));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_new_path(cr);  // tail
  cairo_move_to(cr, w * 0.23, by - h * 0.05);
  cairo_curve_to(cr, w * 0.12, by - h * 0.1, w * 0.08, by + h * 0.1 * std::sin(t), w * 0.03, by + h * 0.2);
  SetColour(cr, Darker(coat, 0.5));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_new_path(cr);  // the rider
  cairo_arc(cr, w * 0.55, by - h * 0.3, h * 0.13, 0, 2 * M_PI);
  SetColour(cr, silk);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, w * 0.6, by - h * 0.5, h * 0.08, 0, 2 * M_PI);
  SetColour(cr, m.theme.Get("accent"));
  cairo_fill(cr);
}

// A down arrow over the picked runner.
void PickMark(cairo_t* cr, const Manifest& m, const Item& it, int, int, bool& keyed) {
  keyed = true;
  cairo_new_path(cr);
  cairo_move_to(cr, it.w * 0.3, 1);
  cairo_line_to(cr, it.w * 0.7, 1);
  cairo_line_to(cr, it.w * 0.7, it.h * 0.45);
  cairo_line_to(cr, it.w - 1.0, it.h * 0.45);
  cairo_line_to(cr, it.w / 2.0, it.h - 1.0);
  cairo_line_to(cr, 1, it.h * 0.45);
  cairo_line_to(cr, it.w * 0.3, it.h * 0.45);
  cairo_close_path(cr);
  SetColour(cr, m.theme.Get("accent"));
  cairo_fill_preserve(cr);
  SetColour(cr, {0, 0, 0});
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

const std::map<std::string, Kind>& BoardKinds() {
  static const std::map<std::string, Kind> kinds = {
      {"lampboard", LampBoard}, {"lamp", Lamp},           {"lane", Lane},
      {"racescreen", RaceScreen}, {"lanemarks", LaneMarks}, {"gate", Gate},
      {"placeflag", PlaceFlag}, {"runner", Runner},       {"pickmark", PickMark},
  };
  return kinds;
}

}  // namespace

const Kind* FindBoardKind(const std::string& name) {
  auto k = BoardKinds().find(name);
  return k == BoardKinds().end() ? nullptr : &k->second;
}

}  // namespace gen
