// The bonus screens' own kinds: a full scene (the themed background with a floor, the closed
// objects, labels and meter windows), the objects that open over it in a run of frames, and a
// figure that faces either way.
#include <cmath>
#include <map>

#include "assets/gen/kinds.h"

namespace gen {
namespace {

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

// The floor of a forest scene from y down: dark earth under a rolling meadow, tall grass and
// fern fronds along its edge, and trunks standing back in the mist above it.
void ForestFloor(cairo_t* cr, const Manifest& m, double w, double h, double y, int seed) {
  const Rgb bark = ParseColour("#4e342e"), moss = m.theme.Get("bg2");
  for (int i = 0; i < 7; ++i) {
    const double x = std::fmod(23.0 + i * 97.0 + seed * 11.0, w), tw = 18 + 10 * (i % 3);
    cairo_rectangle(cr, x, 0, tw, y + 4);
    SetLinearSource(cr, x, 0, x + tw, 0, {{0, Darker(bark, 0.5)}, {0.4, bark}, {1, Darker(bark, 0.7)}});
    cairo_fill(cr);
  }
  cairo_move_to(cr, 0, h);
  cairo_line_to(cr, 0, y);
  for (double x = 0; x <= w; x += 8) cairo_line_to(cr, x, y + 5 * sin(x / 53.0 + seed) + 3 * sin(x / 17.0));
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  SetLinearSource(cr, 0, y, 0, h, {{0, Lighter(moss, 0.25)}, {0.25, moss}, {1, Darker(ParseColour("#3e2723"), 0.4)}});
  cairo_fill(cr);
  for (int i = 0; i < 60; ++i) {
    const double x = std::fmod(7.0 + i * 41.0 + seed * 5.0, w), top = y - 10 - 12 * ((i * 5) % 4);
    cairo_move_to(cr, x, y + 6);
    cairo_curve_to(cr, x - 3, y - 4, x + 4, top + 6, x + 3 * ((i % 2) * 2 - 1), top);
    SetColour(cr, Mix(ParseColour("#7cb342"), moss, 0.2 * (i % 3)), 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
}

// The floor of a scene from y down: a sand band with dunes, weed and rising bubbles.
// sea: weeds and rising bubbles; otherwise glowing embers over the ground.
void Floor(cairo_t* cr, const Manifest& m, double w, double h, double y, int seed, bool sea) {
  if (m.theme.motif == "forest") {
    ForestFloor(cr, m, w, h, y, seed);
    return;
  }
  const Rgb sand = Mix(m.theme.Get("accent"), m.theme.Get("bg"), 0.55);
  cairo_move_to(cr, 0, h);
  cairo_line_to(cr, 0, y);
  for (double x = 0; x <= w; x += 8) cairo_line_to(cr, x, y + 6 * sin(x / 47.0 + seed) + 4 * sin(x / 13.0));
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  SetLinearSource(cr, 0, y, 0, h, {{0, sand}, {1, Darker(sand, 0.5)}});
  cairo_fill(cr);
  if (!sea) {
    for (int i = 0; i < 40; ++i) {
      const double ex = std::fmod(11.0 + i * 67.0 + seed * 5.0, w), ey = std::fmod(23.0 + i * 89.0, y);
      Ellipse(cr, ex, ey, 1 + i % 3, 1 + i % 3);
      SetColour(cr, i % 2 ? m.theme.Get("accent") : m.theme.Get("accent2"), 0.45);
      cairo_fill(cr);
    }
    return;
  }
  const Rgb weed = Mix(ParseColour("#2e7d32"), m.theme.Get("bg2"), 0.3);
  for (int i = 0; i < 9; ++i) {
    const double x = std::fmod(37.0 + i * 71.0 + seed * 13.0, w), top = y - 60 - 25 * ((i * 7) % 3);
    cairo_move_to(cr, x, y + 8);
    cairo_curve_to(cr, x - 14, y - 20, x + 14, top + 30, x + 2 * ((i % 2) * 2 - 1), top);
    SetColour(cr, weed, 0.8);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 24; ++i) {
    const double bx = std::fmod(19.0 + i * 53.0 + seed * 7.0, w), by = std::fmod(31.0 + i * 97.0, y);
    Ellipse(cr, bx, by, 2 + i % 4, 2 + i % 4);
    SetColour(cr, m.theme.Get("cell"), 0.35);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

// A tin can in (0,0)-(w,h), its lid lifted by `open` (0 closed .. 1 open), the text on its label.
void Can(cairo_t* cr, const Manifest& m, Rgb body, double w, double h, double open,
         const std::string& text) {
  const double x0 = w * 0.14, x1 = w * 0.86, rx = (x1 - x0) / 2, cx = w / 2, ry = h * 0.07;
  const double top = h * 0.3, bottom = h * 0.9;
  cairo_rectangle(cr, x0, top, x1 - x0, bottom - top);
  Ellipse(cr, cx, bottom, rx, ry);
  SetLinearSource(cr, x0, 0, x1, 0,
                  {{0, Darker(body, 0.45)}, {0.35, Lighter(body, 0.45)}, {0.6, body}, {1, Darker(body, 0.55)}});
  cairo_fill(cr);
  for (const double band : {0.42, 0.8}) {
    cairo_rectangle(cr, x0, h * band, x1 - x0, h * 0.03);
    SetColour(cr, Darker(body, 0.35));
    cairo_fill(cr);
  }
  Ellipse(cr, cx, top, rx, ry);
  SetColour(cr, open > 0 ? ParseColour("#1b1b1b") : Lighter(body, 0.25));
  cairo_fill_preserve(cr);
  SetColour(cr, Darker(body, 0.5));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  if (open > 0) {  // the lid floats up and tilts back
    const double lift = open * h * 0.2;
    Ellipse(cr, cx + open * rx * 0.25, top - lift, rx * 0.98, ry * (1 - 0.5 * open));
    SetColour(cr, Lighter(body, 0.35));
    cairo_fill_preserve(cr);
    SetColour(cr, Darker(body, 0.5));
    cairo_stroke(cr);
  }
  if (text.empty()) {  // a closed can: a question mark on the label
    CentredText(cr, "?", cx, h * 0.61, h * 0.24, m.theme.Get("accent"), m.theme.Get("dark"), 2.5, true);
    return;
  }
  Ellipse(cr, cx, h * 0.61, rx * 0.82, h * 0.15);
  SetColour(cr, m.theme.Get("cell"));
  cairo_fill_preserve(cr);
  SetColour(cr, m.theme.Get("accent"));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  CentredText(cr, text, cx, h * 0.61, FitText(cr, text, rx * 1.4, h * 0.22, true), m.theme.Get("accent2"),
              m.theme.Get("dark"), 2.5, true);
}

// A sea chest in (0,0)-(w,h), its lid swung up by `open`, gold glowing from inside as it opens.
void Chest(cairo_t* cr, const Manifest& m, Rgb wood, double w, double h, double open, bool rope) {
  const Rgb gold = m.theme.Get("accent");
  const double x0 = w * 0.06, x1 = w * 0.94, hinge = h * 0.52, bottom = h * 0.96;
  if (rope) {
    cairo_move_to(cr, w / 2, 0);
    cairo_line_to(cr, w / 2, h * 0.3);
    SetColour(cr, ParseColour("#c8a96a"));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  if (open > 0) {  // the glow of the treasure behind the lid
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, hinge, 4, w / 2, hinge, w * 0.55 * open + 6);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.8, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 1, gold.r, gold.g, gold.b, 0);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 0, w, hinge);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  // The lid: closed it stands from 0.3h to the hinge; opening, its front edge rises and it
  // shows its darker inside.
  const double lidTop = h * (0.3 - 0.28 * open), lidBottom = hinge - open * h * 0.34;
  RoundedRect(cr, x0, lidTop, x1 - x0, std::max(6.0, lidBottom - lidTop + 8), 12);
  SetLinearSource(cr, 0, lidTop, 0, lidBottom,
                  {{0, Lighter(wood, open > 0.5 ? 0.0 : 0.3)}, {1, Darker(wood, open > 0.5 ? 0.55 : 0.2)}});
  cairo_fill(cr);
  if (open > 0) {  // the open mouth, heaped with coins
    cairo_rectangle(cr, x0 + 4, lidBottom + 6, x1 - x0 - 8, hinge - lidBottom - 6);
    SetLinearSource(cr, 0, lidBottom + 6, 0, hinge,
                    {{0, ParseColour("#2b1a10")}, {1, Mix(ParseColour("#2b1a10"), gold, 0.8 * open)}});
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i) {
      Ellipse(cr, x0 + (x1 - x0) * (0.15 + i * 0.117), hinge - 5 - 3 * (i % 2), w * 0.06, h * 0.025);
      SetColour(cr, Lighter(gold, 0.1 * (i % 3)), open);
      cairo_fill(cr);
    }
  }
  cairo_rectangle(cr, x0, hinge, x1 - x0, bottom - hinge);
  SetLinearSource(cr, 0, hinge, 0, bottom, {{0, wood}, {1, Darker(wood, 0.45)}});
  cairo_fill(cr);
  for (const double bx : {0.22, 0.78}) {  // the bands and the lock
    cairo_rectangle(cr, w * bx - 4, lidTop + 4, 8, bottom - lidTop - 4);
    SetColour(cr, Darker(gold, 0.2));
    cairo_fill(cr);
  }
  cairo_rectangle(cr, x0, hinge - 2, x1 - x0, 5);
  SetColour(cr, Darker(gold, 0.25));
  cairo_fill(cr);
  RoundedRect(cr, w / 2 - w * 0.07, hinge + 4, w * 0.14, h * 0.13, 4);
  FillShiny(cr, gold, 0.01);
}

void Object(cairo_t* cr, const Manifest& m, const Item& it, int f, int n, double open) {
  const double body = it.Num("body", 1);
  if (body > 0 && body < 1) {  // body=F: the object keeps to the middle F of the picture's width
    Item narrow = it;
    narrow.w = int(it.w * body);
    narrow.opts.erase("body");
    cairo_save(cr);
    cairo_translate(cr, (it.w - narrow.w) / 2.0, 0);
    Object(cr, m, narrow, f, n, open);
    cairo_restore(cr);
    return;
  }
  const std::string shape = it.Opt("shape", "chest");
  const std::string text = Expand(it.text, f, it.first);
  if (shape == "can") {
    const Rgb body = Colour(m, it, "colour", "edge");
    if (open > 0) {  // the opened can stands in a spot of light that hides the closed one
      RoundedRect(cr, 1, 1, it.w - 2, it.h - 2, 12);
      SetLinearSource(cr, 0, 0, 0, it.h, {{0, Lighter(m.theme.Get("panel"), 0.35)}, {1, m.theme.Get("bg")}});
      cairo_fill_preserve(cr);
      SetColour(cr, m.theme.Get("accent"));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
    Can(cr, m, body, it.w, it.h, open, text);
  } else if (shape == "chest") {
    Chest(cr, m, Colour(m, it, "colour", "#8d5a3b"), it.w, it.h, open, it.Opt("rope") == "1");
  } else {  // any library shape, filling the picture
    cairo_save(cr);
    cairo_scale(cr, it.w, it.h);
    DrawShape(cr, shape, Colour(m, it, "colour", "accent"), m.theme.Get("accent2"));
    cairo_restore(cr);
  }
}

const std::map<std::string, Kind>& SceneKinds() {
  static const std::map<std::string, Kind> kinds = {
      // scene: floor=Y, sea=0 (embers in place of weeds and bubbles), objects=x,y,w,h/... closed objects (shape=, colour=), labels=x,y,size,TEXT/...
      // centred texts, boxes= meter windows as for frame.
      {"scene", [](cairo_t* cr, const Manifest& m, const Item& it, int f, int, bool& keyed) {
         keyed = false;
         Background(cr, m, it.w, it.h, it.first + f);
         Floor(cr, m, it.w, it.h, it.Num("floor", it.h * 0.7), it.first, it.Opt("sea", "1") == "1");
         for (const auto& g : Groups(it.Opt("objects"))) {
           cairo_save(cr);
           cairo_translate(cr, Field(g, 0), Field(g, 1));
           Item closed = it;
           closed.w = int(Field(g, 2));
           closed.h = int(Field(g, 3));
           closed.text.clear();
           Object(cr, m, closed, 0, 1, 0);
           cairo_restore(cr);
         }
         for (const auto& g : Groups(it.Opt("labels")))
           if (g.size() >= 4)
             CentredText(cr, g[3], Field(g, 0), Field(g, 1), Field(g, 2), m.theme.Get("accent"),
                         m.theme.Get("dark"), std::max(1.5, Field(g, 2) / 9), true);
         MeterBoxes(cr, m, it.Opt("boxes"));
       }},
      // object: shape=chest|can; anim=open opens a run from closed to open over its frames,
      // otherwise it stands at open=0..1; the text ({i} the running number) shows on an opened can.
      {"object", [](cairo_t* cr, const Manifest& m, const Item& it, int f, int n, bool& keyed) {
         keyed = true;
         const double open = it.Opt("anim") == "open" && n > 1 ? double(f) / (n - 1) : it.Num("open", 0);
         Object(cr, m, it, f, n, open);
       }},
      // token: a library shape (shape=, colour=) with a text over it (size=, textcolour=,
      // texty= as a fraction of the height), on a round plate when plate=1. Over a run it may
      // anim=grow (from small to full size), shrink, fade (to nothing), rise (upwards out of the
      // picture), sink (downwards into it), bob, pulse, spin, or stand still (none).
      {"token", [](cairo_t* cr, const Manifest& m, const Item& it, int f, int n, bool& keyed) {
         keyed = true;
         const std::string anim = it.Opt("anim", "none");
         const double t = n > 1 ? double(f) / (n - 1) : 1;
         double scale = it.Num("scale", 0.9), alpha = 1, dy = 0, rot = 0;
         if (anim == "grow") scale *= 0.2 + 0.8 * t;
         if (anim == "shrink") scale *= 1 - 0.8 * t;
         if (anim == "fade") alpha = 1 - 0.85 * t;
         if (anim == "rise") dy = -t * 0.6;
         if (anim == "sink") dy = t * 0.6;
         if (anim == "bob") dy = 0.06 * sin(double(f) / std::max(1, n) * 2 * M_PI);
         if (anim == "pulse") scale *= 0.85 + 0.15 * sin(double(f) / std::max(1, n) * 2 * M_PI);
         if (anim == "spin") rot = double(f) / std::max(1, n) * 2 * M_PI;
         cairo_push_group(cr);
         if (it.Opt("plate") == "1") {
           Ellipse(cr, it.w / 2.0, it.h / 2.0, it.w * 0.47, it.h * 0.47);
           cairo_pattern_t* p = cairo_pattern_create_radial(it.w / 2.0, it.h / 2.0, 2, it.w / 2.0, it.h / 2.0,
                                                            std::max(it.w, it.h) * 0.5);
           const Rgb c = Colour(m, it, "platecolour", "panel");
           cairo_pattern_add_color_stop_rgb(p, 0, Lighter(c, 0.4).r, Lighter(c, 0.4).g, Lighter(c, 0.4).b);
           cairo_pattern_add_color_stop_rgb(p, 1, Darker(c, 0.4).r, Darker(c, 0.4).g, Darker(c, 0.4).b);
           cairo_set_source(cr, p);
           cairo_fill_preserve(cr);
           cairo_pattern_destroy(p);
           SetColour(cr, m.theme.Get("accent"));
           cairo_set_line_width(cr, 3);
           cairo_stroke(cr);
         }
         if (it.Opt("shape") != "none") {
           const double side = std::min(it.w, it.h) * scale;
           cairo_save(cr);
           cairo_translate(cr, it.w / 2.0, it.h / 2.0 + dy * it.h);
           cairo_rotate(cr, rot);
           cairo_translate(cr, -side / 2, -side / 2);
           cairo_scale(cr, side, side);
           DrawShape(cr, it.Opt("shape", "star"), Colour(m, it, "colour", "accent"), m.theme.Get("accent2"));
           cairo_restore(cr);
         }
         const std::string text = Expand(it.text, f, it.first);
         if (!text.empty()) {
           const double size = FitText(cr, text, it.w * 0.92, it.Num("size", it.h * 0.3), true);
           CentredText(cr, text, it.w / 2.0, it.h * it.Num("texty", 0.5) + dy * it.h, size,
                       Colour(m, it, "textcolour", "accent"), m.theme.Get("dark"), std::max(2.0, size / 9), true);
         }
         cairo_pop_group_to_source(cr);
         cairo_paint_with_alpha(cr, alpha);
       }},
      // figure: a library shape that faces=left as drawn or right mirrored, with bubbles (bubbles=0: none).
      {"figure", [](cairo_t* cr, const Manifest& m, const Item& it, int, int, bool& keyed) {
         keyed = true;
         const double side = std::min(it.w, it.h) * 0.9;
         cairo_save(cr);
         cairo_translate(cr, it.w / 2.0, it.h / 2.0);
         if (it.Opt("faces", "left") == "right") cairo_scale(cr, -1, 1);
         cairo_translate(cr, -side / 2, -side / 2);
         cairo_scale(cr, side, side);
         DrawShape(cr, it.Opt("shape", "fish"), Colour(m, it, "colour", "accent2"), m.theme.Get("accent"));
         cairo_restore(cr);
         const bool right = it.Opt("faces", "left") == "right";
         for (int i = 0; i < 3 && it.Opt("bubbles", "1") == "1"; ++i) {
           const double bx = right ? it.w * (0.86 + 0.03 * i) : it.w * (0.14 - 0.03 * i);
           Ellipse(cr, bx, it.h * (0.36 - 0.12 * i), 3 + i, 3 + i);
           SetColour(cr, m.theme.Get("cell"), 0.8);
           cairo_set_line_width(cr, 1.5);
           cairo_stroke(cr);
         }
       }},
  };
  return kinds;
}

}  // namespace

const Kind* FindSceneKind(const std::string& name) {
  auto k = SceneKinds().find(name);
  return k == SceneKinds().end() ? nullptr : &k->second;
}

}  // namespace gen
