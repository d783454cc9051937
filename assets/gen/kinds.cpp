/*
 * Turns manifest items into pictures and sounds. RenderItem picks the drawing routine by the
 * item's kind: a few kinds are handled inside it, the next come from the table in Kinds, and the
 * remaining names are asked of further lookup functions in a fixed order. The routines build on
 * shared pieces (Background, Panel, Lines, SymbolArt, MeterBoxes) that paint on a cairo context,
 * and report through keyed whether the result gets a see-through colour. Sounds take a separate
 * path: SynthSound and DefaultSound call Voice, which adds tones into a Synth buffer and converts
 * the sum to 16-bit samples. Option texts are taken apart by Numbers, SplitLines and Groups.
 */
#include "assets/gen/kinds.h"
#include "assets/gen/layout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include "assets/gen/cards.h"
#include "money/lines.h"

namespace gen {

// Fills the placeholders in a text for one picture of a run. With frame 2 and first 10, "{n}"
// becomes 3, "{i}" becomes 2 and "{index}" becomes 12.
std::string Expand(std::string text, int frame, int first) {
  auto rep = [&](const std::string& k, const std::string& v) {
    // Searches from the start again after a replacement. That ends because the values put in are
    // plain numbers and so cannot contain a placeholder themselves.
    for (size_t p; (p = text.find(k)) != std::string::npos;) text.replace(p, k.size(), v);
  };
  rep("{n}", std::to_string(frame + 1));
  rep("{i}", std::to_string(frame));
  rep("{index}", std::to_string(first + frame));
  return text;
}

// "a,b,c,d": n numbers; false when the text holds fewer.
bool Numbers(const std::string& s, double* out, int n) {
  std::stringstream ss(s);
  std::string part;
  int k = 0;
  // Stops after n numbers, so further fields are ignored: "1,2,3,4,5" with n = 4 succeeds and
  // leaves the 5 unread.
  while (k < n && std::getline(ss, part, ',')) {
    try {
      out[k++] = std::stod(part);
    } catch (...) {
      // A field that is no number ends the parse. The numbers before it have already been stored
      // in out by then, so callers use out only after a true result.
      return false;
    }
  }
  // An empty text reaches this point with k at 0 and gives false, which lets callers treat an
  // empty option as absent.
  return k == n;
}

// Splits at '|'. An empty text gives no lines at all, "A||B" keeps the blank line in the middle,
// and a '|' at the very end adds nothing.
std::vector<std::string> SplitLines(const std::string& s) {
  std::vector<std::string> out;
  std::stringstream ss(s);
  std::string line;
  while (std::getline(ss, line, '|')) out.push_back(line);
  return out;
}

// The option's value may be a literal colour, recognised by its leading '#' and total length of
// seven characters, or else a name looked up in the theme. The same rule applies to def, so a
// default can be written either way.
Rgb Colour(const Manifest& m, const Item& it, const std::string& key, const std::string& def) {
  const std::string v = it.Opt(key, def);
  return v.size() == 7 && v[0] == '#' ? ParseColour(v) : m.theme.Get(v);
}

// A few of the game's motif shapes scattered over a rectangle, faint.
void Motif(cairo_t* cr, const Manifest& m, double x, double y, double w, double h, double alpha,
           int seed) {
  static const std::map<std::string, std::vector<std::string>> motifs = {
      {"ocean", {"shell", "fish", "anchor", "pearl"}}, {"fruit", {"cherry", "lemon", "star", "bell"}},
      {"desert", {"pyramid", "eye", "ankh", "scarab"}}, {"castle", {"crown", "shield", "sword", "castle"}},
      {"forest", {"leaf", "acorn", "pine", "mushroom"}}, {"jewels", {"diamond", "gem", "ring", "crown"}},
      {"space", {"star", "planet", "comet", "moon"}}, {"race", {"horseshoe", "flag", "trophy", "clover"}},
      {"fire", {"fire", "seven", "lightning", "coin"}}, {"plain", {"star", "diamond", "heart", "coin"}}};
  // A motif name outside the table falls back to the "plain" shapes, so that entry has to stay in
  // the map.
  auto it = motifs.find(m.theme.motif);
  const auto& names = it == motifs.end() ? motifs.at("plain") : it->second;
  // A small generator of its own, started from the seed, so the same seed and rectangle give the
  // same scatter on another run. rnd drops the low eight bits and yields values from 0 up to but
  // not including 1.
  uint32_t r = uint32_t(seed) * 2654435761u + 12345u;
  auto rnd = [&]() { r = r * 1103515245u + 12345u; return (r >> 8) / double(1 << 24); };
  // One shape is placed per cell. A 640 by 480 area gets cells of 480 * 0.6 = 288 pixels, while
  // small strips are held at 28 so the shapes do not shrink to specks.
  const double cell = std::max(28.0, std::min(w, h) * 0.6);
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  // The shapes are collected at full strength in a group and faded once at the end. Fading them
  // one by one would make overlapping shapes show through each other.
  cairo_push_group(cr);
  // Both loops begin half a cell outside the rectangle and run past its far side, so shapes cut by
  // the border fill the edges. The clip set above removes what sticks out.
  for (double cy = y - cell / 2; cy < y + h + cell; cy += cell)
    for (double cx = x - cell / 2; cx < x + w + cell; cx += cell) {
      const double s = cell * (0.45 + 0.3 * rnd());
      cairo_save(cr);
      cairo_translate(cr, cx + rnd() * cell * 0.5, cy + rnd() * cell * 0.5);
      cairo_rotate(cr, (rnd() - 0.5) * 0.8);
      cairo_scale(cr, s, s);
      // Moves the middle of the unit square onto the origin, so the turn and the scale above act
      // about the shape's centre rather than its corner.
      cairo_translate(cr, -0.5, -0.5);
      DrawShape(cr, names[size_t(rnd() * names.size()) % names.size()], m.theme.Get("accent"),
                m.theme.Get("accent2"));
      cairo_restore(cr);
    }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

// Paints the whole surface, then scatters the motif over it at 12 percent strength. The gradient
// runs from bg2 at the top through bg in the middle to bg2 at 60 percent brightness at the foot.
// Callers draw it first, since it covers what was there.
void Background(cairo_t* cr, const Manifest& m, double w, double h, int seed) {
  const Rgb a = m.theme.Get("bg"), b = m.theme.Get("bg2");
  SetLinearSource(cr, 0, 0, 0, h, {{0, b}, {0.5, a}, {1, {b.r * 0.6, b.g * 0.6, b.b * 0.6}}});
  cairo_paint(cr);
  Motif(cr, m, 0, 0, w, h, 0.12, seed);
}

// Declared ahead of its definition because MeterBoxes calls it first.
void Panel(cairo_t* cr, const Manifest& m, double x, double y, double w, double h, double r,
           Rgb fill, Rgb edge, double edgeWidth);

// Meter windows "x,y,w,h,LABEL/..." (underscores stand for blanks): a dark box with a small label.
void MeterBoxes(cairo_t* cr, const Manifest& m, const std::string& spec) {
  std::stringstream ss(spec);
  std::string box;
  // Takes the boxes one at a time. The first four fields are the rectangle, the fifth is the
  // label, and a later field sets the side the label stands on, with "above" as the default.
  while (std::getline(ss, box, '/')) {
    double v[4];
    std::string label, where = "above";
    std::stringstream bs(box);
    std::string part;
    int k = 0;
    while (std::getline(bs, part, ',')) {
      if (k < 4) v[k] = std::stod(part);
      else if (k == 4) label = part;
      else where = part;  // above, below, left or right of the box
      ++k;
    }
    // A box with fewer than four numbers is skipped. This also keeps v from being read before its
    // four entries are filled.
    if (k < 4) continue;
    for (char& c : label)
      if (c == '_') c = ' ';
    Panel(cr, m, v[0], v[1], v[2], v[3], 5, Darker(m.theme.Get("panel"), 0.6), m.theme.Get("edge"), 1.2);
    // A box without a label is still drawn; only the text is left out.
    if (label.empty()) continue;
    cairo_text_extents_t e;
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 8.5);
    // The width of the label is needed for the left and right positions, where the text is placed
    // by its centre but has to keep 4 pixels from the box.
    cairo_text_extents(cr, label.c_str(), &e);
    double cx = v[0] + v[2] / 2, cy = v[1] - 5;
    if (where == "below") cy = v[1] + v[3] + 6;
    // For a box at x = 100, 80 wide, with a label 30 wide, the centre lies at 100 - 4 - 15 = 81 on
    // the left or 100 + 80 + 4 + 15 = 199 on the right. The label stands outside the box, so the
    // surrounding picture must leave room for it.
    if (where == "left" || where == "right") {
      cy = v[1] + v[3] / 2;
      cx = where == "left" ? v[0] - 4 - e.width / 2 : v[0] + v[2] + 4 + e.width / 2;
    }
    CentredText(cr, label, cx, cy, 8.5, m.theme.Get("text"), {0, 0, 0}, 0);
  }
}

// Draws a rounded box shaded from light at the top to dark at the foot, with an optional rim. Edge
// and fill use one path, so the rim follows the corners exactly.
void Panel(cairo_t* cr, const Manifest& m, double x, double y, double w, double h, double r,
           Rgb fill, Rgb edge, double edgeWidth) {
  // A stroke lies half on each side of its path. Moving the path in by half the rim's width keeps
  // the whole rim inside the given rectangle.
  RoundedRect(cr, x + edgeWidth / 2, y + edgeWidth / 2, w - edgeWidth, h - edgeWidth, r);
  SetLinearSource(cr, 0, y, 0, y + h, {{0, Lighter(fill, 0.25)}, {0.5, fill}, {1, Darker(fill, 0.35)}});
  cairo_fill_preserve(cr);
  if (edgeWidth > 0) {
    SetColour(cr, edge);
    cairo_set_line_width(cr, edgeWidth);
    cairo_stroke(cr);
  }
  // Without a rim the preserved path would still be current and would join the next shape drawn by
  // the caller.
  cairo_new_path(cr);
  (void)m;
}

// The lines centred in the column, each fitted to the width; with a plate given, each must lie
// inside it.
void Lines(cairo_t* cr, const std::vector<std::string>& lines, double cx, double top, double bottom,
           double width, double maxSize, Rgb fill, Rgb outline, bool serif = false,
           const Box* plate = nullptr) {
  if (lines.empty()) return;
  // Shares the height equally between the lines. Three lines from 0 to 90 get 30 pixels each, are
  // centred at 15, 45 and 75, and may be at most 24 in size.
  const double step = (bottom - top) / lines.size();
  for (size_t i = 0; i < lines.size(); ++i) {
    // Fits one line at a time, so a long line comes out smaller than a short one beneath it.
    // Callers that want a common size must pass it in as maxSize, as the pays page does.
    const double size = FitText(cr, lines[i], width, std::min(maxSize, step * 0.8), serif);
    const double outlineWidth = std::max(1.0, size / 9);
    CentredText(cr, lines[i], cx, top + step * (i + 0.5), size, fill, outline, outlineWidth, serif);
    // Checks with the same position, size and outline width as the drawing above; the two calls
    // have to stay in step for the check to mean anything.
    if (plate) CheckTextInPlate(cr, lines[i], cx, top + step * (i + 0.5), size, outlineWidth, *plate, serif);
  }
}

// Draws the symbol s of the game into the rectangle (x, y, w, h), with its banner.
void SymbolArt(cairo_t* cr, const Manifest& m, int s, double x, double y, double w, double h,
               bool withBackground, double glow) {
  // s indexes the symbol table directly, so it has to be a number the manifest's table holds. The
  // layers go down in order: cell background, rays, shape, banner, border.
  const SymbolDef& d = m.symbols[s];
  const Rgb accent = m.theme.Get("accent"), accent2 = m.theme.Get("accent2");
  if (withBackground) {
    const Rgb cell = m.theme.Get("cell");
    cairo_pattern_t* g = cairo_pattern_create_radial(x + w / 2, y + h / 2, 0, x + w / 2, y + h / 2,
                                                     std::max(w, h) * 0.7);
    const Rgb edge = Darker(cell, 0.12);
    cairo_pattern_add_color_stop_rgb(g, 0, cell.r, cell.g, cell.b);
    cairo_pattern_add_color_stop_rgb(g, 1, edge.r, edge.g, edge.b);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context keeps its own reference to a source pattern, so releasing it here is fine even
    // where the source is still set. The same holds for the other patterns in these routines.
    cairo_pattern_destroy(g);
  }
  // Symbol 1 and those from 9 up leave the foot of the cell free for a banner, by a smaller shape
  // placed nearer the top.
  const bool special = s == 1 || s >= 9;
  if (s == 9 || glow > 0) {
    // Rays behind the scatter (and behind any glowing frame).
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h * 0.45);
    // The rays reach half the shorter side at rest and 58 percent of it at full glow.
    const double rr = std::min(w, h) * (0.5 + 0.08 * glow);
    // Sixteen wedges, each half as wide as the distance to the next, so rays and gaps alternate
    // evenly around the circle. They are gathered in one path and filled together.
    for (int i = 0; i < 16; ++i) {
      cairo_move_to(cr, 0, 0);
      cairo_arc(cr, 0, 0, rr, i * M_PI / 8, i * M_PI / 8 + M_PI / 16);
      cairo_close_path(cr);
    }
    SetColour(cr, Lighter(accent, 0.3), 0.35 + 0.3 * glow);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // In a 100 by 100 cell an ordinary symbol gets a square of 95 * 0.9 = 85.5 pixels, centred. A
  // special one gets 80 * 0.9 = 72 and starts 4 pixels below the top.
  const double box = std::min(w, h * (special ? 0.8 : 0.95)) * 0.9;
  cairo_save(cr);
  cairo_translate(cr, x + (w - box) / 2, y + (special ? h * 0.04 : (h - box) / 2));
  cairo_scale(cr, box, box);
  // An entry that was not set keeps its background and any banner but gets no shape.
  if (d.set) DrawShape(cr, d.shape, d.colour, accent);
  cairo_restore(cr);
  if (!d.label.empty()) {
    // The banner stands at the foot of the band the label keeps to, scaled with the cell.
    const double scale = m.symbolH > 0 ? h / m.symbolH : 1.0;
    // Without a labelBottom in the manifest the whole cell counts as the band, and the banner
    // stands 2 pixels above its foot.
    const bool banded = m.labelBottom > 0;
    const double bandTop = y + (banded ? m.labelTop * scale : 0);
    const double bandBottom = banded ? y + m.labelBottom * scale : y + h - 2;
    // With symbolH 100, labelBottom 90 and a cell drawn 50 high, the band ends at y + 45. The
    // banner takes the minimum of 12 pixels, as a fifth of the height would be 10, and so starts
    // at y + 33.
    const double bh = std::max(12.0, h * 0.2);
    const double by = bandBottom - bh;
    // For an unbanded cell the 2 pixels taken off bandBottom are added back, so the banner is
    // tested against the full height of the cell. A misfit is noted and the drawing goes on.
    const std::string fault = Outside({x + 3, by, w - 6, bh}, {x, bandTop, w, bandBottom - bandTop + (banded ? 0 : 2)}, -0.01);
    if (!fault.empty()) NoteLayoutFault("label \"" + d.label + "\" outside the readable band: " + fault);
    Panel(cr, m, x + 3, by, w - 6, bh, bh / 2, s == 1 ? accent2 : Darker(accent, 0.1),
          Lighter(accent, 0.5), 1.5);
    // As large as fits the banner's width and, with the margin, its height.
    double size = FitText(cr, d.label, w - 14, bh * 0.8);
    // FitText has settled the size by the width; this loop lowers it in quarter steps until the
    // measured ink, outline included, also leaves the margin above and below. It gives up at 5 so
    // that it ends even in a very low banner.
    while (size > 5 && TextInk(cr, d.label, x + w / 2, by + bh / 2, size, 1.2).h > bh - 2 * kTextMargin - 1)
      size -= 0.25;
    CentredText(cr, d.label, x + w / 2, by + bh / 2, size, {1, 1, 1}, {0, 0, 0}, 1.2);
    CheckTextInPlate(cr, d.label, x + w / 2, by + bh / 2, size, 1.2, {x + 3, by, w - 6, bh});
  }
  // Symbols from 10 up get a border in the second accent, drawn last so it lies over the
  // background and the banner's ends.
  if (s >= 10) {
    RoundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, 8);
    SetColour(cr, accent2);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}


// The index is used as it comes, so i must be 0 to 6. RenderItem passes the frame number, which
// means a run of this kind holds at most seven pictures.
std::string Denom(int i) {
  static const char* t[7] = {"0.10", "0.20", "0.50", "1.00", "2.00", "5.00", "10.00"};
  return t[i];
}

// "a,b,c/d,e,f": the comma-separated fields of each group; underscores stand for blanks.
std::vector<std::vector<std::string>> Groups(const std::string& spec) {
  std::vector<std::vector<std::string>> out;
  std::stringstream ss(spec);
  for (std::string group; std::getline(ss, group, '/');) {
    std::vector<std::string> fields;
    std::stringstream gs(group);
    // Empty fields between commas are kept so that later ones hold their position: "1,,3" gives
    // three fields. A group with nothing in it, as between two slashes, is dropped below.
    for (std::string f; std::getline(gs, f, ',');) {
      for (char& c : f)
        if (c == '_') c = ' ';
      fields.push_back(f);
    }
    if (!fields.empty()) out.push_back(fields);
  }
  return out;
}

// A field past the end of the group counts as 0, so trailing numbers may be left off. A field that
// is present must be a number, otherwise std::stod throws.
double Field(const std::vector<std::string>& g, size_t i) { return i < g.size() ? std::stod(g[i]) : 0.0; }

namespace {

// Draws one page of the help: the common background, panel and heading, then a body chosen by
// page=. The values pays, features and lines have layouts of their own, and other values are
// treated as plain text.
void HelpPage(cairo_t* cr, const Manifest& m, const Item& it, int frame) {
  const double W = it.w, H = it.h;
  // The frame goes into the seed, so successive pages get different scatters behind the panel.
  Background(cr, m, W, H, 99 + frame);
  const Rgb accent = m.theme.Get("accent"), text = m.theme.Get("text"), dark = m.theme.Get("dark");
  Panel(cr, m, 8, 8, W - 16, H - 16, 18, Darker(m.theme.Get("panel"), 0.3), accent, 3);
  const std::string page = it.Opt("page", "text");
  std::string title = it.text.empty() ? m.title : Expand(it.text, frame, it.first);
  // The first part of the text is the heading on every sort of page. The plain text page uses the
  // remaining parts as its body.
  auto lines = SplitLines(title);
  const double titleSize = FitText(cr, lines[0], W - 60, H * 0.075);
  CentredText(cr, lines[0], W / 2, H * 0.08, titleSize, accent, dark, 2);
  if (page == "pays") {
    // free=x,y,w,h/...: places the screen draws over the page (the denomination rule); the
    // grid of pays ends above the highest of them.
    double gridBottom = H * 0.93;
    // On a page 480 high the grid would end at 446.4. A free place starting at y = 400 pulls that
    // up to 396, leaving 4 pixels between the two.
    for (const auto& g : Groups(it.Opt("free"))) gridBottom = std::min(gridBottom, Field(g, 1) - 4);
    const double cw = (W - 40) / 3, ch = (gridBottom - H * 0.15) / 3;
    // Two entries a line on every cell where one a line would be too small to read in the fullest.
    const bool paired = (ch * 0.85 - 8) / 5 < 11;
    // The texts of all nine cells are prepared before anything is drawn, because the common size
    // further down depends on the widest of them. Pairing starts when cells are lower than about
    // 74 pixels.
    std::vector<std::string> cellLines[9];
    for (int s = 0; s < 9; ++s) {
      std::vector<std::string> entries;
      // Entry k of the pays is for k + 2 symbols, so counting down lists five of a kind first.
      // Pays of zero are left out.
      for (int k = 3; k >= 0; --k)
        if (SymbolPays[s][k] > 0) entries.push_back(std::to_string(k + 2) + "x  " + std::to_string(SymbolPays[s][k]));
      if (s == 1) entries.push_back("WILD");
      if (!paired) {
        cellLines[s] = entries;
        continue;
      }
      // Joins entries two by two. A symbol with five entries gets three lines, the last holding a
      // single entry.
      for (size_t i = 0; i < entries.size(); i += 2)
        cellLines[s].push_back(i + 1 < entries.size() ? entries[i] + "   " + entries[i + 1] : entries[i]);
    }
    // The text column is what the cell's width leaves beside the symbol, which takes ch * 0.85,
    // less 10 pixels of air.
    const double textTop = 8, textBottom = ch * 0.85, textW = cw - ch * 0.85 - 10;
    // Paired entries in one size over the page, the one the widest line allows.
    double size = 20;
    // Takes the smallest fitting size over the cells, so the paired columns look alike. Unpaired
    // pages skip this and leave 20 as the upper limit, with Lines fitting each line for itself.
    if (paired)
      for (const auto& lines : cellLines)
        for (const std::string& l : lines)
          size = std::min(size, FitText(cr, l, textW, std::min(20.0, (textBottom - textTop) / lines.size() * 0.8)));
    // Fills the grid row by row: symbol 5 goes to column 2 of row 1.
    for (int s = 0; s < 9; ++s) {
      const int col = s % 3, row = s / 3;
      const double x = 20 + col * cw, y = H * 0.15 + row * ch;
      SymbolArt(cr, m, s, x + 6, y + 6, ch * 0.85, ch * 0.8, m.symbolsOpaque, 0);
      Lines(cr, cellLines[s], x + ch * 0.85 + (cw - ch * 0.85) / 2, y + textTop, y + textBottom, textW, size, text, dark);
    }
  } else if (page == "features") {
    const int shown[3] = {9, 10, 11};
    const char* words[3] = {"3 OR MORE START FREE GAMES", "3 OR MORE START THE BONUS GAME",
                            "3 OR MORE START THE SECOND BONUS"};
    const int count = it.Num("symbols", 2) > 2 ? 3 : 2;
    // Three rows keep closer together so the last ends above the wild's rule.
    const double side = count > 2 ? H * 0.18 : H * 0.2, step = count > 2 ? H * 0.205 : H * 0.24;
    // With two rows the last ends at 0.16 + 0.24 + 0.2 = 0.60 of the height, with three at 0.14 +
    // 0.41 + 0.18 = 0.73. Both lie above the rule's text at 0.80 and 0.79.
    const double top = count > 2 ? H * 0.14 : H * 0.16, wildTop = count > 2 ? H * 0.79 : H * 0.8;
    for (int k = 0; k < count; ++k) {
      const double y = top + k * step;
      SymbolArt(cr, m, shown[k], 40, y, side, side, m.symbolsOpaque, 0);
      Lines(cr, {words[k]}, W / 2 + 60, y, y + side, W - side - 120, 24, text, dark);
    }
    // The present fractions satisfy this at any page height. The test is there to catch a later
    // change to the row sizes that would push the rows into the text below.
    if (top + (count - 1) * step + side > wildTop)
      NoteLayoutFault("the feature rows run into the text \"WILD SUBSTITUTES FOR ALL LINE SYMBOLS\"");
    Lines(cr, SplitLines("WILD SUBSTITUTES FOR ALL LINE SYMBOLS|EXCEPT THE FIRST"), W / 2,
          wildTop, H * 0.92, W - 80, 20, accent, dark);
  } else if (page == "lines") {
    // The number indexes Paylines directly, so lines= must not ask for more lines than that table
    // has.
    const int lines = int(it.Num("lines", 9));
    const int cols = lines <= 9 ? 3 : 5;
    // Rounds up so that a part-filled last row still gets its space: 20 lines in 5 columns make 4
    // rows, and 21 make 5.
    const int rows = (lines + cols - 1) / cols;
    const double cw = (W - 40) / cols, ch = (H * 0.8) / rows;
    for (int l = 0; l < lines; ++l) {
      const double x = 20 + (l % cols) * cw, y = H * 0.15 + (l / cols) * ch;
      const double gw = cw * 0.72, gh = ch * 0.72, gx = x + cw * 0.22, gy = y + ch * 0.12;
      for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c) {
          cairo_rectangle(cr, gx + r * gw / 5 + 1, gy + c * gh / 3 + 1, gw / 5 - 2, gh / 3 - 2);
          // Paylines gives the row a line crosses on reel r, so exactly one of the three squares
          // in a column lights up when that row is 0 to 2.
          const bool on = Paylines[l][r] == c;
          SetColour(cr, on ? accent : Darker(m.theme.Get("panel"), 0.2));
          cairo_fill(cr);
        }
      CentredText(cr, std::to_string(l + 1), x + cw * 0.1, gy + gh / 2, std::min(22.0, ch * 0.4),
                  text, dark, 1.5);
    }
  } else {
    // A text with a heading alone passes an empty list, for which Lines returns at once.
    Lines(cr, lines.size() > 1 ? std::vector<std::string>(lines.begin() + 1, lines.end())
                               : std::vector<std::string>{},
          W / 2, H * 0.2, H * 0.9, W - 60, 26, text, dark);
  }
}

// Texts of a screen picture (labels=x,y,size,TEXT/...), centred on x and y, in the accent.
void Labels(cairo_t* cr, const Manifest& m, const Item& it) {
  // The size is used as written, without fitting, so a long text can run past the picture. Groups
  // with fewer than four fields are passed over.
  for (const auto& g : Groups(it.Opt("labels")))
    if (g.size() >= 4)
      CentredText(cr, g[3], Field(g, 0), Field(g, 1), Field(g, 2), m.theme.Get("accent"), m.theme.Get("dark"),
                  std::max(1.0, Field(g, 2) / 10));
}

// The double-up table: the game's background, a felt (felt=x,y,w,h), the outlines of the card
// places (slots=x,y,w,h/...), texts (labels=x,y,size,TEXT/...) and meter windows (boxes=).
void CardTable(cairo_t* cr, const Manifest& m, const Item& it) {
  // The layers follow the order of the calls: felt over background, card places over felt, and
  // texts and meter windows on top.
  Background(cr, m, it.w, it.h, it.first);
  const Rgb felt = Colour(m, it, "feltcolour", "#0b5e30"), accent = m.theme.Get("accent");
  // Without felt= a single felt covers the whole picture. Several groups give several separate
  // felts.
  for (const auto& g : Groups(it.Opt("felt", "0,0," + std::to_string(it.w) + "," + std::to_string(it.h)))) {
    const double x = Field(g, 0), y = Field(g, 1), w = Field(g, 2), h = Field(g, 3);
    RoundedRect(cr, x + 2, y + 2, w - 4, h - 4, 18);
    cairo_pattern_t* p = cairo_pattern_create_radial(x + w / 2, y + h / 2, 10, x + w / 2, y + h / 2, std::max(w, h) * 0.7);
    const Rgb lo = Darker(felt, 0.55);
    cairo_pattern_add_color_stop_rgb(p, 0, felt.r, felt.g, felt.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, accent);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    RoundedRect(cr, x + 9, y + 9, w - 18, h - 18, 13);
    SetColour(cr, Lighter(felt, 0.35), 0.6);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  for (const auto& g : Groups(it.Opt("slots"))) {
    // The outline stands 3 pixels outside the card on all sides. A place at 100,50 of 70 by 90 is
    // drawn from 97,47 at 76 by 96, so a card laid there leaves the rim visible.
    RoundedRect(cr, Field(g, 0) - 3, Field(g, 1) - 3, Field(g, 2) + 6, Field(g, 3) + 6, 9);
    SetColour(cr, {0, 0, 0}, 0.25);
    cairo_fill_preserve(cr);
    SetColour(cr, Lighter(felt, 0.5), 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  Labels(cr, m, it);
  MeterBoxes(cr, m, it.Opt("boxes"));
}

// A band that scrolls across the screen: its text repeats at equal steps, so the band joins
// itself seamlessly at its two ends.
void Marquee(cairo_t* cr, const Manifest& m, const Item& it) {
  const Rgb panel = Colour(m, it, "colour", "panel"), accent = m.theme.Get("accent");
  SetLinearSource(cr, 0, 0, 0, it.h, {{0, Lighter(panel, 0.3)}, {1, Darker(panel, 0.45)}});
  cairo_paint(cr);
  cairo_rectangle(cr, 0, 0, it.w, 2);
  cairo_rectangle(cr, 0, it.h - 2, it.w, 2);
  SetColour(cr, accent);
  cairo_fill(cr);
  // At least one repeat, which keeps the division below from being by zero.
  const int n = std::max(1, int(it.Num("repeat", 4)));
  // A band 640 wide with four repeats has its texts centred at 80, 240, 400 and 560. The distance
  // across the joint is again 80 + 80 = 160.
  const double step = double(it.w) / n;
  const double size = FitText(cr, it.text, step * 0.8, it.h * 0.62);
  for (int i = 0; i < n; ++i) {
    CentredText(cr, it.text, step * (i + 0.5), it.h / 2.0, size, accent, m.theme.Get("dark"), 1.5);
    cairo_save(cr);
    cairo_translate(cr, step * (i + 1) - it.h * 0.3, it.h * 0.2);
    cairo_scale(cr, it.h * 0.6, it.h * 0.6);
    DrawShape(cr, "star", m.theme.Get("accent2"), accent);
    cairo_restore(cr);
  }
}

// Maps a kind's name to the function that draws it. The arguments are the context, the manifest,
// the item, the frame within the run, the number of frames and keyed, which each function here
// sets to say whether undrawn parts are see-through. The map is built on the first call and kept,
// so RenderItem can hold a pointer into it. A new kind needs its name here and has to set keyed as
// well.
const std::map<std::string, Kind>& Kinds() {
  static const std::map<std::string, Kind> kinds = {
      {"panel", [](cairo_t* cr, const Manifest& m, const Item& it, int f, int, bool& keyed) {
         keyed = it.Opt("opaque") != "1";
         Panel(cr, m, 0, 0, it.w, it.h, std::min(it.w, it.h) * it.Num("round", 0.25), Colour(m, it, "colour", "panel"),
               Colour(m, it, "edge", "edge"), 2);
         // top, textheight, textx, textw: the text's part of the panel, beside the place of a figure.
         const double top = it.Num("top", 0), bottom = it.h * it.Num("textheight", 1.0);
         // The text column defaults to what is left to the right of textx. In a panel 200 wide
         // with textx=60 it is 140 wide and centred at 130.
         const double left = it.Num("textx", 0), width = it.Num("textw", it.w - left);
         // The plate is the whole picture, so text that leaves it is caught by the check in Lines.
         const Box plate{0, 0, double(it.w), double(it.h)};
         Lines(cr, SplitLines(Expand(it.text, f, it.first)), left + width / 2.0, top + 2, bottom - 2, width - 10,
               it.Num("size", it.h * 0.6), Colour(m, it, "textcolour", "text"), m.theme.Get("dark"), false, &plate);
       }},
      {"caption", [](cairo_t* cr, const Manifest& m, const Item& it, int f, int, bool& keyed) {
         keyed = true;
         Panel(cr, m, 0, 0, it.w, it.h, std::min(it.w, it.h) * 0.3, Darker(m.theme.Get("panel"), 0.45),
               m.theme.Get("accent"), 2);
         auto lines = SplitLines(Expand(it.text, f, it.first));
         const double top = it.Num("top", 0), bottom = it.h * it.Num("textheight", 1.0);
         // textx, textw: the text's column, beside the place of a figure the screen draws.
         const double left = it.Num("textx", 0), width = it.Num("textw", it.w - left);
         const Box plate{0, 0, double(it.w), double(it.h)};
         Lines(cr, lines, left + width / 2.0, top + 2, bottom - 2, width - 12, it.Num("size", 22),
               Colour(m, it, "textcolour", "accent"), m.theme.Get("dark"), false, &plate);
         // window=x,y,w,h: a see-through window where a figure drawn before the caption shows.
         double win[4];
         if (Numbers(it.Opt("window"), win, 4)) {
           RoundedRect(cr, win[0], win[1], win[2], win[3], std::min(win[2], win[3]) * 0.3);
           SetColour(cr, m.theme.Get("accent"));
           cairo_set_line_width(cr, 2);
           cairo_stroke_preserve(cr);
           cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
           cairo_fill(cr);
           // Back to normal painting; in clear mode anything drawn afterwards would erase instead
           // of paint.
           cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
         }
       }},
      {"text", [](cairo_t* cr, const Manifest& m, const Item& it, int f, int, bool& keyed) {
         keyed = true;
         Lines(cr, SplitLines(Expand(it.text, f, it.first)), it.w / 2.0, 0, it.h, it.w - 4,
               it.Num("size", it.h * 0.8), Colour(m, it, "colour", "accent"), m.theme.Get("dark"));
       }},
      {"backdrop", [](cairo_t* cr, const Manifest& m, const Item& it, int f, int, bool& keyed) {
         keyed = false;
         // Adding the frame to the seed gives each backdrop of a run its own scatter.
         Background(cr, m, it.w, it.h, it.first + f);
         Lines(cr, SplitLines(Expand(it.text, f, it.first)), it.w / 2.0, it.h * 0.1, it.h * 0.9, it.w - 20,
               it.Num("size", 40), m.theme.Get("accent"), m.theme.Get("dark"));
         Labels(cr, m, it);
         MeterBoxes(cr, m, it.Opt("boxes"));
       }},
      {"frame", [](cairo_t* cr, const Manifest& m, const Item& it, int f, int, bool& keyed) {
         const Rgb edge = m.theme.Get("accent");
         const bool top = it.Opt("side", "top") == "top";
         // clear=N: the N rows on the reel side stay see-through (the reels show under them) and
         // the rim runs along their edge.
         const double clear = std::clamp(it.Num("clear", 0), 0.0, it.h - 5.0);
         // The limit above leaves 5 rows for the rim. Without clear rows the picture is opaque
         // from edge to edge.
         keyed = clear > 0;
         Background(cr, m, it.w, it.h, it.first + f);
         MeterBoxes(cr, m, it.Opt("boxes"));
         // Erases after the background and the meter boxes, since both may reach into these rows,
         // and before the rim, which must survive.
         if (clear > 0) {
           cairo_save(cr);
           cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
           cairo_rectangle(cr, 0, top ? it.h - clear : 0, it.w, clear);
           cairo_fill(cr);
           cairo_restore(cr);
         }
         // With a height of 100 and clear=20, a top frame is erased from row 80 and has its rim at
         // rows 75 to 79. A bottom frame is erased down to row 19 and has its rim at rows 20 to
         // 24.
         cairo_rectangle(cr, 0, top ? it.h - clear - 5 : clear, it.w, 5);
         FillShiny(cr, edge, 0);
         if (!it.text.empty()) {
           const double size = FitText(cr, it.text, it.w * 0.5, it.h * 0.55, true);
           CentredText(cr, Expand(it.text, f, it.first), it.w / 2.0, it.h * (top ? 0.45 : 0.55), size, edge,
                       m.theme.Get("dark"), 3, true);
         }
       }},
      {"help", [](cairo_t* cr, const Manifest& m, const Item& it, int f, int, bool& keyed) {
         keyed = false;
         HelpPage(cr, m, it, f);
       }},
      {"separator", [](cairo_t* cr, const Manifest& m, const Item& it, int, int, bool& keyed) {
         keyed = false;
         const Rgb a = m.theme.Get("accent"), d = m.theme.Get("dark");
         // The line fades into the dark colour at both ends and is brightest in the middle.
         SetLinearSource(cr, 0, 0, it.w, 0, {{0, d}, {0.5, a}, {1, d}});
         cairo_paint(cr);
       }},
      {"sidepanel", [](cairo_t* cr, const Manifest& m, const Item& it, int f, int, bool& keyed) {
         keyed = false;
         Background(cr, m, it.w, it.h, 7 + f);
         // The rim stands on the strip's inner side: the right edge of a left strip and the left
         // edge of a right one.
         cairo_rectangle(cr, it.Opt("side", "left") == "left" ? it.w - 3 : 0, 0, 3, it.h);
         FillShiny(cr, m.theme.Get("accent"), 0);
         // label=none: no label, where a screen's pictures cover the strip's foot.
         if (!it.text.empty() && it.Opt("label") != "none") {
           // "9 LINES": the number large over the word, above the markers.
           const std::string t = Expand(it.text, f, it.first);
           const size_t sp = t.find(' ');
           // A text without a blank becomes the large part as a whole, because substr takes an
           // npos length as "to the end". The small part is then empty and not drawn.
           const std::string big = t.substr(0, sp), small = sp == std::string::npos ? "" : t.substr(sp + 1);
           // Below the markers, clear of the bet figures the screens draw at the top; labely=Y
           // puts the label's top elsewhere where a screen's figures stand low.
           const double y = it.Num("labely", it.h - 73) + 11;
           // labelw=W: the label keeps to the W pixels at the screen's edge, where a bar covers the rest.
           const bool left = it.Opt("side", "left") == "left";
           const double lw = std::min<double>(it.w, it.Num("labelw", it.w));
           // In a strip 100 wide with labelw=60 the label is centred at 30 on the left side and at
           // 70 on the right, so it hugs the outer edge of the screen either way.
           const double cx = left ? lw / 2.0 : it.w - lw / 2.0;
           CentredText(cr, big, cx, y, FitText(cr, big, lw - 6, 26), m.theme.Get("accent"), m.theme.Get("dark"), 2);
           if (!small.empty())
             CentredText(cr, small, cx, y + 22, FitText(cr, small, lw - 4, 10), m.theme.Get("text"),
                         m.theme.Get("dark"), 0);
         }
         // window=x,y,w,h: a see-through niche where a figure drawn before the strip shows.
         double win[4];
         // The strip is opaque unless it has a niche. The cut comes last so that background and
         // label do not fill it again.
         if (Numbers(it.Opt("window"), win, 4)) {
           keyed = true;
           cairo_rectangle(cr, win[0], win[1], win[2], win[3]);
           cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
           cairo_fill(cr);
           cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
         }
       }},
      {"marker", [](cairo_t* cr, const Manifest& m, const Item& it, int f, int, bool& keyed) {
         keyed = true;
         const bool left = it.Opt("side", "left") == "left";
         // The point takes three tenths of the width but at most 10 pixels, so wide markers keep a
         // long body for the number.
         const double w = it.w, h = it.h, tip = std::min(w * 0.3, 10.0);
         if (left) {
           cairo_move_to(cr, 1, 1); cairo_line_to(cr, w - tip, 1); cairo_line_to(cr, w - 1, h / 2);
           cairo_line_to(cr, w - tip, h - 1); cairo_line_to(cr, 1, h - 1);
         } else {
           cairo_move_to(cr, w - 1, 1); cairo_line_to(cr, tip, 1); cairo_line_to(cr, 1, h / 2);
           cairo_line_to(cr, tip, h - 1); cairo_line_to(cr, w - 1, h - 1);
         }
         cairo_close_path(cr);
         // The number counts up through the run from from=. It also picks the colour, cycling
         // through five mixes of the two accents: marker 7 is mixed at 2 / 5 = 0.4.
         const int n = int(it.Num("from", 1)) + f;
         const Rgb c = Mix(m.theme.Get("accent"), m.theme.Get("accent2"), (n % 5) / 5.0);
         FillShiny(cr, c, 1.5);
         const std::string label = it.text.empty() ? std::to_string(n) : Expand(it.text, f, it.first);
         // Centres the text on the body without the point. At a width of 40 with a point of 10
         // that is x = 16 for a left marker and its mirror image, 24, for a right one.
         CentredText(cr, label, left ? (w - tip) / 2 + 1 : (w + tip) / 2 - 1, h / 2, h * 0.62, {1, 1, 1},
                     {0, 0, 0}, 2);
       }},
      {"button", [](cairo_t* cr, const Manifest& m, const Item& it, int f, int, bool& keyed) {
         keyed = true;
         Panel(cr, m, 0, 0, it.w, it.h, it.h * 0.45, Colour(m, it, "colour", "accent2"), {1, 1, 1}, 2);
         Lines(cr, SplitLines(Expand(it.text, f, it.first)), it.w / 2.0, 2, it.h - 2, it.w - 12,
               it.Num("size", it.h * 0.5), {1, 1, 1}, {0, 0, 0});
       }},
      {"sprite", [](cairo_t* cr, const Manifest& m, const Item& it, int f, int n, bool& keyed) {
         keyed = true;
         // backdrop=1: opaque on the theme's background, for a figure in a niche nothing repaints.
         if (it.Opt("backdrop") == "1") {
           // The painted background reaches every pixel, so no colour key is needed.
           keyed = false;
           Background(cr, m, it.w, it.h, 7);
           cairo_rectangle(cr, 0.5, 0.5, it.w - 1, it.h - 1);
           SetColour(cr, m.theme.Get("edge"));
           cairo_set_line_width(cr, 1);
           cairo_stroke(cr);
         }
         const std::string anim = it.Opt("anim", "pulse");
         // Divides by n, not n - 1, for movements that loop: the frame after the last would equal
         // the first, so the run repeats without a doubled picture. With eight frames t goes from
         // 0 to 0.875.
         const double t = n > 1 ? double(f) / n : 0;
         double scale = 0.9, rot = 0, dy = 0, alpha = 1;
         // The pulse swings between 0.75 and 0.95 of the picture's shorter side and starts midway.
         if (anim == "pulse") scale = 0.75 + 0.2 * (0.5 + 0.5 * sin(t * 2 * M_PI));
         if (anim == "spin") rot = t * 2 * M_PI;
         if (anim == "bob") dy = 0.08 * sin(t * 2 * M_PI);
         if (anim == "blink") alpha = f % 2 ? 0.35 : 1;
         // A run that comes into view, or one that fades away and sinks.
         const double u = n > 1 ? double(f) / (n - 1) : 1;
         // Here u reaches 1 on the last frame, because these runs end rather than loop. The shape
         // grows from 0.25 to 0.9; a single picture has u = 1 and shows the finished state.
         if (anim == "grow") scale = 0.25 + 0.65 * u;
         if (anim == "fade") dy = 0.12 * u, scale = 0.9 - 0.25 * u;  // and darkens, below
         // glow=1: a halo behind the shape that swells over the run; glow=2 keeps it full.
         const double glow = it.Opt("glow") == "1" ? u : it.Opt("glow") == "2" ? 1 : 0;
         // The halo is painted before the shape and runs out to nothing at half the shorter side,
         // so it does not touch the corners.
         if (glow > 0) {
           const Rgb g = m.theme.Get("accent");
           cairo_pattern_t* p = cairo_pattern_create_radial(it.w / 2.0, it.h / 2.0, 0, it.w / 2.0, it.h / 2.0,
                                                            std::min(it.w, it.h) / 2.0);
           cairo_pattern_add_color_stop_rgba(p, 0, g.r, g.g, g.b, 0.9 * glow);
           cairo_pattern_add_color_stop_rgba(p, 1, g.r, g.g, g.b, 0);
           cairo_set_source(cr, p);
           cairo_paint(cr);
           cairo_pattern_destroy(p);
         }
         // The text goes down before the shape's transform, which stays in force for the rest of
         // this function. It takes the lowest 22 percent, and the shape shrinks and moves up to
         // make room.
         if (!it.text.empty())
           Lines(cr, SplitLines(Expand(it.text, f, it.first)), it.w / 2.0, it.h * 0.78, it.h, it.w - 4,
                 it.Num("size", it.h * 0.16), m.theme.Get("text"), m.theme.Get("dark"));
         const double side = std::min(it.w, it.h) * scale * (it.text.empty() ? 1 : 0.8);
         // The order matters: move to the centre, turn, step back by half a side, then scale. This
         // makes the shape spin about its own middle.
         cairo_translate(cr, it.w / 2.0, (it.text.empty() ? it.h / 2.0 : it.h * 0.4) + dy * it.h);
         cairo_rotate(cr, rot);
         cairo_translate(cr, -side / 2, -side / 2);
         cairo_scale(cr, side, side);
         // Inside the group there is nothing but the shape, so darkening on top of existing pixels
         // changes the shape alone and leaves halo and background as they are. It also lets
         // blinking fade the shape in one step.
         cairo_push_group(cr);
         DrawShape(cr, it.Opt("shape", "star"), Colour(m, it, "colour", "accent"), m.theme.Get("accent2"));
         if (anim == "fade") {
           // Darkened over the run: half-transparent pixels would be lost to the colour key.
           cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
           SetColour(cr, m.theme.Get("dark"), 0.75 * u);
           cairo_paint(cr);
         }
         cairo_pop_group_to_source(cr);
         cairo_paint_with_alpha(cr, alpha);
       }},
      {"symbolanim", [](cairo_t* cr, const Manifest& m, const Item& it, int f, int n, bool& keyed) {
         keyed = !m.symbolsOpaque;
         const int s = int(it.Num("symbol", 9));
         const double t = n > 1 ? double(f) / (n - 1) : 0;
         // Over the run the angle covers two full turns, so the glow swells and sinks twice,
         // between 0 and 1, starting and ending at one half.
         const double glow = 0.5 + 0.5 * sin(t * 4 * M_PI);
         SymbolArt(cr, m, s, 0, 0, it.w, it.h, m.symbolsOpaque, glow);
         RoundedRect(cr, 2, 2, it.w - 4, it.h - 4, 10);
         SetColour(cr, Lighter(m.theme.Get("accent"), glow * 0.6));
         cairo_set_line_width(cr, 2 + 3 * glow);
         cairo_stroke(cr);
       }},
      {"highlight", [](cairo_t* cr, const Manifest& m, const Item& it, int f, int n, bool& keyed) {
         keyed = true;
         const double t = n > 1 ? double(f) / n : 0;
         // The frame's width swings from 4 to 7 pixels and back over the run.
         const double w = 4 + 3 * (0.5 + 0.5 * sin(t * 2 * M_PI));
         const Rgb glow = Lighter(m.theme.Get("accent"), 0.2);
         // A soft halo inside the frame, then the bright frame with a white core.
         for (int k = 3; k >= 1; --k) {
           // Three strokes on the same path, each narrower than the last, add up where they
           // overlap. The halo is therefore strongest beside the frame and weakens away from it.
           RoundedRect(cr, w / 2, w / 2, it.w - w, it.h - w, 12);
           SetColour(cr, glow, 0.18);
           cairo_set_line_width(cr, w + 4 * k);
           cairo_stroke(cr);
         }
         RoundedRect(cr, w / 2, w / 2, it.w - w, it.h - w, 12);
         // Whitens steadily through the run, up to just under one half, while the width swings;
         // the two changes together make the shimmer.
         SetColour(cr, Mix(m.theme.Get("accent"), {1, 1, 1}, 0.5 * t));
         cairo_set_line_width(cr, w);
         cairo_stroke(cr);
         RoundedRect(cr, w / 2, w / 2, it.w - w, it.h - w, 12);
         SetColour(cr, {1, 1, 1}, 0.8);
         cairo_set_line_width(cr, 1.5);
         cairo_stroke(cr);
         // Over a reel cell the symbol carries its own label: a second one would garble it.
         if (!it.text.empty() && it.w == m.symbolW && it.h == m.symbolH)
           NoteLayoutFault("text \"" + it.text + "\" over a cell whose symbol carries its own label");
         if (!it.text.empty())
           CentredText(cr, Expand(it.text, f, it.first), it.w / 2.0, it.h - 14, 13, {1, 1, 1}, {0, 0, 0}, 2);
       }},
      {"blur", [](cairo_t* cr, const Manifest& m, const Item& it, int f, int n, bool& keyed) {
         keyed = false;
         const Rgb cell = m.theme.Get("cell");
         SetColour(cr, cell);
         cairo_paint(cr);
         const double step = it.w * 0.9;
         // Over the run the strip moves down by two steps. Only the remainder within a step is
         // used for the position, so the shapes stay around the cell.
         const double shift = n > 0 ? f * step * 2.0 / n : 0;
         // Starts one shape above the top, so the space opened by the downward shift is filled,
         // and runs past the foot for the same reason.
         for (int k = -1; k < it.h / step + 2; ++k) {
           // Adding 20 keeps the value positive for k = -1. Steps of 7 modulo 9 visit nine
           // different symbols before repeating: k = -1, 0 and 1 give 1, 8 and 6.
           const int s = ((k + 20) * 7 + 3) % 9;
           const double y = k * step + std::fmod(shift, step);
           cairo_save(cr);
           cairo_push_group(cr);
           cairo_translate(cr, it.w * 0.1, y);
           cairo_scale(cr, it.w * 0.8, it.w * 0.8);
           if (m.symbols[s].set) DrawShape(cr, m.symbols[s].shape, m.symbols[s].colour, m.theme.Get("accent"));
           cairo_pop_group_to_source(cr);
           cairo_paint_with_alpha(cr, 0.45);
           cairo_restore(cr);
         }
         // Streaks of motion.
         for (int x = 4; x < it.w; x += 9) {
           cairo_move_to(cr, x, 0);
           cairo_line_to(cr, x, it.h);
         }
         // The lines laid down above are stroked together in the cell's own colour, so they wash
         // out thin columns of the shapes instead of adding a colour.
         SetColour(cr, cell, 0.25);
         cairo_set_line_width(cr, 4);
         cairo_stroke(cr);
       }},
      {"reelback", [](cairo_t* cr, const Manifest& m, const Item& it, int, int, bool& keyed) {
         keyed = false;
         const Rgb cell = m.theme.Get("cell");
         const Rgb e = Darker(cell, 0.15);
         SetLinearSource(cr, 0, 0, it.w, 0, {{0, e}, {0.5, cell}, {1, e}});
         cairo_paint(cr);
       }},
      {"reelframe", [](cairo_t* cr, const Manifest& m, const Item& it, int f, int n, bool& keyed) {
         keyed = false;
         // Reaches 1 on the last frame, where the middle of the bar is 60 percent of the way to
         // white. A single picture keeps the plain accent.
         const double t = n > 1 ? double(f) / (n - 1) : 0;
         const Rgb c = Mix(m.theme.Get("accent"), {1, 1, 1}, 0.6 * t);
         const Rgb d = m.theme.Get("dark");
         SetLinearSource(cr, 0, 0, it.w, 0, {{0, d}, {0.5, c}, {1, d}});
         cairo_paint(cr);
       }},
      {"logo", [](cairo_t* cr, const Manifest& m, const Item& it, int f, int, bool& keyed) {
         keyed = it.Opt("opaque") != "1";
         if (!keyed) Background(cr, m, it.w, it.h, 3);
         const std::string text = it.text.empty() ? m.title : Expand(it.text, f, it.first);
         const double size = FitText(cr, text, it.w - 10, it.h * 0.8, true);
         // The same text in black, moved 2 pixels right and down, drawn first as a shadow. It uses
         // the size of the main text so that the two match.
         CentredText(cr, text, it.w / 2.0 + 2, it.h / 2.0 + 2, size, {0, 0, 0}, {0, 0, 0}, 4, true);
         CentredText(cr, text, it.w / 2.0, it.h / 2.0, size, m.theme.Get("accent"), Darker(m.theme.Get("accent2"), 0.3),
                     std::max(1.5, size / 12), true);
       }},
      {"meter", [](cairo_t* cr, const Manifest& m, const Item& it, int f, int, bool& keyed) {
         keyed = true;
         Panel(cr, m, 0, 0, it.w, it.h, 6, Darker(m.theme.Get("panel"), 0.5), m.theme.Get("edge"), 1.5);
         // The caption keeps to the top of the box, with its centre at most 9 pixels down, which
         // leaves the space beneath for the figures.
         if (!it.text.empty())
           CentredText(cr, Expand(it.text, f, it.first), it.w / 2.0, std::min(9.0, it.h * 0.25), 9,
                       m.theme.Get("accent"), {0, 0, 0}, 0);
       }},
      {"fill", [](cairo_t* cr, const Manifest& m, const Item& it, int, int, bool& keyed) {
         keyed = false;
         SetColour(cr, Colour(m, it, "colour", "dark"));
         cairo_paint(cr);
       }},
      {"gradient", [](cairo_t* cr, const Manifest& m, const Item& it, int f, int n, bool& keyed) {
         keyed = false;
         SetLinearSource(cr, 0, 0, 0, it.h,
                         {{0, Colour(m, it, "from", "panel")}, {1, Colour(m, it, "to", "bg")}});
         cairo_paint(cr);
         if (it.Opt("shine") == "1") {  // a soft light that sweeps across over the run's frames
           // With a width of 200 and four frames the light is centred at 25, 75, 125 and 175 and
           // reaches 24 pixels to each side.
           const double x = it.w * (f + 0.5) / std::max(n, 1), r = it.w * 0.12;
           cairo_pattern_t* p = cairo_pattern_create_linear(x - r, 0, x + r, 0);
           cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
           cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0.55);
           cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
           cairo_set_source(cr, p);
           // Painting the whole surface is harmless here: beyond its ends the gradient continues
           // with its end colours, which are fully clear.
           cairo_paint(cr);
           cairo_pattern_destroy(p);
         }
         if (!it.text.empty())
           CentredText(cr, it.text, it.w / 2.0, it.h / 2.0, it.h * 0.5, {1, 1, 1}, {0, 0, 0}, 1);
       }},
      {"symbol", [](cairo_t* cr, const Manifest& m, const Item& it, int, int, bool& keyed) {
         keyed = !m.symbolsOpaque;
         SymbolArt(cr, m, int(it.Num("symbol", 0)), 0, 0, it.w, it.h, m.symbolsOpaque, 0);
       }},
      {"icon", [](cairo_t* cr, const Manifest& m, const Item& it, int f, int, bool& keyed) {
         // A rounded tile, see-through outside its frame, so no corner stands past it.
         keyed = true;
         const Rgb colour = Colour(m, it, "colour", "accent"), accent = m.theme.Get("accent");
         // The path lies 3 pixels in and the rim is 4 wide, so 1 pixel around the tile stays
         // empty.
         RoundedRect(cr, 3, 3, it.w - 6, it.h - 6, 14);
         SetLinearSource(cr, 0, 0, 0, it.h,
                         {{0, Mix(Darker(colour, 0.55), m.theme.Get("bg"), 0.5)}, {0.6, Darker(colour, 0.8)}, {1, {0, 0, 0}}});
         cairo_fill_preserve(cr);
         SetColour(cr, accent);
         cairo_set_line_width(cr, 4);
         cairo_stroke(cr);
         const std::string shape = it.Opt("shape", "star");
         cairo_save(cr);
         cairo_translate(cr, it.w * 0.2, it.h * 0.08);
         // Both directions are scaled by the width, so the shape keeps its proportions in a tile
         // that is not square.
         cairo_scale(cr, it.w * 0.6, it.w * 0.6);
         DrawShape(cr, shape, colour, m.theme.Get("accent2"));
         cairo_restore(cr);
         const std::string text = Expand(it.text, f, it.first);
         const double size = FitText(cr, text, it.w - 30, 20, true);
         CentredText(cr, text, it.w / 2.0, it.h * 0.84, size, {1, 1, 1}, {0, 0, 0}, 2.5, true);
         CheckTextInPlate(cr, text, it.w / 2.0, it.h * 0.84, size, 2.5, {5, 5, it.w - 10.0, it.h - 10.0}, true);
       }},
      // The double-up's playing cards: frame f is card from + f (52 the joker), and the back.
      {"card", [](cairo_t* cr, const Manifest&, const Item& it, int f, int, bool& keyed) {
         keyed = true;
         DrawCardFace(cr, it.w, it.h, int(it.Num("from", 0)) + f);
       }},
      {"cardback", [](cairo_t* cr, const Manifest& m, const Item& it, int, int, bool& keyed) {
         keyed = true;
         // The game's title stands on the back when the item has no text of its own.
         DrawCardBack(cr, it.w, it.h, Colour(m, it, "colour", "accent2"), Colour(m, it, "edge", "accent"),
                      it.text.empty() ? m.title : it.text);
       }},
      {"cardtable", [](cairo_t* cr, const Manifest& m, const Item& it, int, int, bool& keyed) {
         keyed = it.Opt("keyed") == "1";
         CardTable(cr, m, it);
       }},
      {"marquee", [](cairo_t* cr, const Manifest& m, const Item& it, int, int, bool& keyed) {
         keyed = false;
         Marquee(cr, m, it);
       }},
  };
  return kinds;
}

}  // namespace

// Draws symbol s at the manifest's cell size and at rest, without glow. Background and colour key
// are opposites: a symbol with an opaque cell gets no key, and one without a cell is see-through
// around its shape.
plat::Picture RenderSymbol(const Manifest& m, int s) {
  Canvas c(m.symbolW, m.symbolH);
  SymbolArt(c.cr(), m, s, 0, 0, m.symbolW, m.symbolH, m.symbolsOpaque, 0);
  return c.ToPicture(!m.symbolsOpaque);
}

// Draws picture number frame of an item into out. False means failure, with the reason in error; a
// failed lookup leaves out as it was. The special kinds are tested first, so their names would win
// over equal ones in the tables.
bool RenderItem(const Manifest& m, const Item& it, int frame, plat::Picture& out, std::string& error) {
  // Both ends of the range count: first 10 and last 13 make four frames.
  const int n = it.last - it.first + 1;
  if (it.kind == "blank") {
    // A blank succeeds with a default-made picture; nothing is drawn.
    out = plat::Picture();
    return true;
  }
  // area=x,y,w,h: the picture is drawn in that part only and the rest stays see-through, for
  // pictures placed partly over the reels.
  double area[4];
  if (Numbers(it.Opt("area"), area, 4)) {
    Item inner = it;
    // Removing the option from the copy ends the recursion, since the inner call then draws
    // normally. The first and last numbers are kept, so texts and animation follow the same frame
    // count as without an area.
    inner.opts.erase("area");
    inner.w = std::max(1, int(area[2]));
    inner.h = std::max(1, int(area[3]));
    plat::Picture part;
    if (!RenderItem(m, inner, frame, part, error)) return false;
    // Starts from a picture filled with the key colour, so what the part does not cover stays
    // see-through.
    out = plat::Picture::Filled(it.w, it.h, kKey);
    out.transparent = true;
    out.key = kKey;
    for (int y = 0; y < part.height; ++y)
      for (int x = 0; x < part.width; ++x) {
        // Shifts the part's pixel to its place, then drops it if it falls outside the picture or
        // is see-through in the part. With area=10,20,... pixel 5,5 lands on 15,25.
        const int X = x + int(area[0]), Y = y + int(area[1]);
        if (X >= 0 && X < it.w && Y >= 0 && Y < it.h && !(part.transparent && part.At(x, y) == part.key))
          out.At(X, Y) = part.At(x, y);
      }
    return true;
  }
  Canvas c(it.w, it.h);
  bool keyed = true;
  if (it.kind == "font") {
    const Rgb col = Colour(m, it, "colour", "accent");
    const std::string d(1, char('0' + frame));
    // The size is fitted for "0" whatever digit is drawn, so the digits of a set match in height.
    // The frame is the digit, hence 0 to 9.
    const double size = FitText(c.cr(), "0", it.w, it.h * 1.05);
    CentredText(c.cr(), d, it.w / 2.0, it.h / 2.0, size, col, {0, 0, 0}, std::max(1.5, it.h / 10.0));
    out = c.ToPicture(true);
    return true;
  }
  if (it.kind == "denoms") {
    Panel(c.cr(), m, 0, 0, it.w, it.h, it.h * 0.3, Darker(m.theme.Get("accent2"), 0.2), m.theme.Get("accent"), 2);
    const std::string t = Denom(frame);
    CentredText(c.cr(), t, it.w / 2.0, it.h / 2.0, FitText(c.cr(), t, it.w - 10, it.h * 0.6), {1, 1, 1},
                {0, 0, 0}, 1.5);
    out = c.ToPicture(true);
    return true;
  }
  auto k = Kinds().find(it.kind);
  // The first lookup that knows the name wins, starting with the table above. The later ones are
  // asked only while kind is still null.
  const Kind* kind = k != Kinds().end() ? &k->second : FindSceneKind(it.kind);
  if (!kind) kind = FindFigureKind(it.kind);
  if (!kind) kind = FindTreasureKind(it.kind);
  if (!kind) kind = FindBoardKind(it.kind);
  if (!kind) kind = FindCastleKind(it.kind);
  if (!kind) {
    // The message begins with the manifest's path and the item's line, so the faulty entry can be
    // found.
    error = m.path + ":" + std::to_string(it.line) + ": unknown kind " + it.kind;
    return false;
  }
  // Drawing functions may leave a moved origin or another operator behind, as the sprite does with
  // its transform; the restore undoes that before the canvas is read.
  cairo_save(c.cr());
  (*kind)(c.cr(), m, it, frame, n, keyed);
  cairo_restore(c.cr());
  out = c.ToPicture(keyed);
  return true;
}

// A digit place that shows nothing: the same size as the font's digits, filled with the key colour
// throughout, so it can stand in for a digit without shifting its neighbours.
plat::Picture BlankDigit(const Item& font) {
  plat::Picture p = plat::Picture::Filled(font.w, font.h, kKey);
  p.transparent = true;
  p.key = kKey;
  return p;
}

// ---- sounds ------------------------------------------------------------------------------

namespace {

// Samples per second, used both to turn seconds into sample positions and as the rate of the
// finished wave.
constexpr int kRate = 22000;

// A mixing buffer for one sound. Tone adds to s and lengthens it as needed, so tones may overlap
// and come in any order; Done turns the sum into a wave and leaves the buffer as it is.
struct Synth {
  std::vector<float> s;
  // Adds one tone. at and len are in seconds, and the frequency glides evenly from f0 to f1.
  // attack is the time to rise to full strength and decay is the time constant of the fall, with 0
  // for a straight fall to silence over the length. An unknown wave name gives a sine.
  void Tone(double at, double len, double f0, double f1, double amp, const std::string& wave = "sine",
            double attack = 0.005, double decay = 0) {
    // A tone at 0.5 seconds lasting 0.25 covers 5500 samples from number 11000.
    const size_t start = size_t(at * kRate), n = size_t(len * kRate);
    if (s.size() < start + n) s.resize(start + n, 0);
    double phase = 0;
    // The noise starts from a fixed value, so the same call gives the same samples.
    uint32_t r = 0x1234567u;
    for (size_t i = 0; i < n; ++i) {
      const double t = double(i) / kRate, u = double(i) / n;
      const double f = f0 + (f1 - f0) * u;
      // Adds up the phase step by step. Computing it as frequency times time would give a wrong
      // pitch while the frequency glides.
      phase += 2 * M_PI * f / kRate;
      double v;
      // The noise does not look at the phase, so the frequencies passed with it have no effect on
      // its sound; its loudness curve does the shaping.
      if (wave == "square") v = sin(phase) >= 0 ? 0.6 : -0.6;
      else if (wave == "saw") v = std::fmod(phase / (2 * M_PI), 1.0) * 1.2 - 0.6;
      else if (wave == "noise") { r = r * 1664525u + 1013904223u; v = (r >> 8) / double(1 << 24) * 2 - 1; }
      else if (wave == "bell") v = sin(phase) * 0.7 + sin(phase * 2.76) * 0.2 + sin(phase * 5.4) * 0.1;
      else v = sin(phase);
      double env = t < attack ? t / attack : 1.0;
      // With a decay of 0.1 the tone has dropped to about 37 percent after a tenth of a second. It
      // is cut at its length, so len should be a few times the decay for a soft end.
      env *= decay > 0 ? exp(-t / decay) : (1 - u);
      s[start + i] += float(v * env * amp);
    }
  }
  plat::Wave Done() const {
    plat::Wave w;
    w.rate = kRate;
    w.samples.resize(s.size());
    // Overlapping tones can add up to more than 1, so the sum is limited before scaling. The peak
    // of 26000 stays inside the 16-bit range; a value of 0.5 becomes 13000.
    for (size_t i = 0; i < s.size(); ++i)
      w.samples[i] = int16_t(std::lround(std::clamp(s[i], -1.0f, 1.0f) * 26000));
    return w;
  }
};

// The notes the voices pick from, in hertz, rising. The last is twice the first, an octave above
// it.
const double kNotes[] = {523.25, 587.33, 659.25, 698.46, 783.99, 880.0, 987.77, 1046.5};

// Builds a sound by name. pitch scales the notes, and len matters to "tune" alone. A name not in
// the chain gives an empty wave, which SynthSound takes as the sign of an unknown voice.
plat::Wave Voice(const std::string& voice, double pitch, double len = 0) {
  Synth y;
  // Wraps the index into the eight notes and doubles the frequency from 8 up: N(9) is 587.33 * 2 =
  // 1174.66 at pitch 1. As the table already ends an octave up, N(8) equals N(7). A negative index
  // wraps without going lower, so N(-1) is the last note.
  auto N = [&](int i) { return kNotes[((i % 8) + 8) % 8] * pitch * (i >= 8 ? 2 : 1); };
  if (voice == "click") {
    y.Tone(0, 0.03, 2400 * pitch, 1800 * pitch, 0.5, "square", 0.001, 0.008);
  } else if (voice == "march") {  // a knight's march on drum and horn, 5 seconds
    const int tune[16] = {0, 0, 4, 4, 2, 4, 7, 4, 5, 5, 4, 2, 4, 2, 0, 0};
    // Thirty-two beats of 0.16 seconds, with the drum on each and a stress on every fourth. The
    // horn plays on every second beat, which takes it through its 16 notes once, an octave down.
    for (int i = 0; i < 32; ++i) {
      const double at = i * 0.16;
      y.Tone(at, 0.05, 160 * pitch, 90 * pitch, i % 4 == 0 ? 0.45 : 0.25, "noise", 0.001, 0.03);
      if (i % 2 == 0) y.Tone(at, 0.28, N(tune[i / 2]) / 2, N(tune[i / 2]) / 2, 0.3, "saw", 0.01, 0.12);
    }
  } else if (voice == "coin") {
    y.Tone(0, 0.08, 1318 * pitch, 1318 * pitch, 0.5, "square", 0.002, 0.05);
    // Starts 0.01 seconds before the first tone ends, so the two run into each other without a
    // gap.
    y.Tone(0.07, 0.3, 1975 * pitch, 1975 * pitch, 0.5, "square", 0.002, 0.1);
  } else if (voice == "spin") {
    for (int i = 0; i < 14; ++i) y.Tone(i * 0.045, 0.03, 900 * pitch + i * 40, 700 * pitch, 0.35, "square", 0.001, 0.01);
    y.Tone(0, 0.65, 120 * pitch, 320 * pitch, 0.25, "saw", 0.05, 0.4);
  } else if (voice == "stop") {
    y.Tone(0, 0.12, 180 * pitch, 60 * pitch, 0.8, "sine", 0.001, 0.05);
    y.Tone(0, 0.05, 1200 * pitch, 800 * pitch, 0.2, "noise", 0.001, 0.015);
  } else if (voice == "win") {
    for (int i = 0; i < 4; ++i) y.Tone(i * 0.09, 0.25, N(i * 2), N(i * 2), 0.35, "bell", 0.002, 0.12);
  } else if (voice == "bigwin") {
    for (int i = 0; i < 12; ++i) y.Tone(i * 0.08, 0.3, N(i), N(i), 0.3, "square", 0.002, 0.1);
    // The run of twelve notes ends at 12 * 0.08 = 0.96 seconds, and the closing chord begins
    // there. A change to the run's tempo has to move these two as well.
    y.Tone(0.96, 0.9, N(8), N(8), 0.35, "bell", 0.002, 0.4);
    y.Tone(0.96, 0.9, N(4), N(4), 0.25, "bell", 0.002, 0.4);
  } else if (voice == "fanfare") {
    const int seq[] = {0, 2, 4, 7, 4, 7, 8};
    // The last of the seven notes is held longer and fades more slowly than the others.
    for (int i = 0; i < 7; ++i) y.Tone(i * 0.12, i == 6 ? 0.6 : 0.14, N(seq[i]) / 2, N(seq[i]) / 2, 0.35, "saw", 0.01, i == 6 ? 0.3 : 0.08);
  } else if (voice == "chime") {
    y.Tone(0, 0.8, N(4), N(4), 0.45, "bell", 0.001, 0.3);
    y.Tone(0.1, 0.8, N(7), N(7), 0.3, "bell", 0.001, 0.3);
  } else if (voice == "beep") {
    y.Tone(0, 0.12, 880 * pitch, 880 * pitch, 0.4, "square", 0.003, 0);
  } else if (voice == "buzz") {
    y.Tone(0, 0.35, 110 * pitch, 90 * pitch, 0.45, "saw", 0.005, 0);
  } else if (voice == "lose") {
    for (int i = 0; i < 3; ++i) y.Tone(i * 0.18, 0.2, N(4 - i * 2) / 2, N(3 - i * 2) / 2, 0.35, "square", 0.005, 0.12);
  } else if (voice == "step") {
    y.Tone(0, 0.09, 660 * pitch, 990 * pitch, 0.4, "sine", 0.002, 0.04);
  } else if (voice == "whoosh") {
    y.Tone(0, 0.45, 300, 2500, 0.35, "noise", 0.1, 0);
  } else if (voice == "drumroll") {
    for (int i = 0; i < 24; ++i) y.Tone(i * 0.04, 0.05, 200 * pitch, 120 * pitch, 0.4, "noise", 0.001, 0.02);
  } else if (voice == "jingle") {
    for (int i = 0; i < 6; ++i) y.Tone(i * 0.07, 0.2, N(8 - i), N(8 - i), 0.3, "bell", 0.001, 0.08);
  } else if (voice == "alarm") {
    for (int i = 0; i < 4; ++i) y.Tone(i * 0.25, 0.24, 880 * pitch, 660 * pitch, 0.4, "square", 0.005, 0);
  } else if (voice == "tune") {  // a bonus game's music: a bouncy tune of 32 bars, 35 seconds,
    // or as many bars as len=SECONDS asks for
    const int melody[16] = {0, 2, 4, 2, 5, 4, 2, 0, 4, 5, 7, 5, 4, 2, 1, 2};
    const int bass[4] = {0, 5, 3, 4};
    // A bar is four beats of 0.27 seconds, 1.08 in all. Rounding up makes the tune at least as
    // long as asked: 10 seconds need 9.26 bars and get 10.
    const int bars = len > 0 ? int(std::ceil(len / (4 * 0.27))) : 32;
    for (int bar = 0; bar < bars; ++bar)
      for (int k = 0; k < 4; ++k) {
        const double at = (bar * 4 + k) * 0.27;
        // The melody repeats after four bars. From bar 8 to 15, and in every second group of eight
        // after that, it is played one note higher; its highest index is then 8, which N handles.
        const int note = melody[(bar * 4 + k) % 16] + (bar / 8 % 2 ? 1 : 0);
        y.Tone(at, 0.24, N(note), N(note), 0.22, "square", 0.004, 0.1);
        // The bass has one note per bar, struck on beats 0 and 2 and lowered by two octaves. It
        // outlasts the melody note, so it carries on under the next beat.
        if (k % 2 == 0) y.Tone(at, 0.5, N(bass[bar % 4]) / 4, N(bass[bar % 4]) / 4, 0.25, "sine", 0.004, 0.2);
      }
  } else if (voice == "tada") {
    y.Tone(0, 0.1, N(4), N(4), 0.35, "square", 0.002, 0.05);
    y.Tone(0.1, 0.7, N(8), N(8), 0.35, "bell", 0.002, 0.3);
    y.Tone(0.1, 0.7, N(4), N(4), 0.25, "bell", 0.002, 0.3);
  } else {
    return {};
  }
  return y.Done();
}

// The voice for a sound number is found by position. Entries 12 to 18 are the run of spins that
// DefaultSound sets apart by pitch, so an insertion before them also needs a change there.
const char* kDefaultVoices[] = {"spin", "stop", "win", "coin", "beep", "click", "step", "chime",
                                "jingle", "whoosh", "tada", "fanfare", "spin", "spin", "spin",
                                "spin", "spin", "spin", "spin", "lose", "drumroll", "buzz", "alarm",
                                "win", "bigwin", "step", "chime", "coin", "tada", "jingle", "win",
                                "fanfare", "step", "bigwin", "tada"};

}  // namespace

// The item's kind is the name of the voice. pitch= and len= are optional, with 1.0 for the pitch
// and 0 for the voice's own length.
bool SynthSound(const Manifest& m, const Item& it, plat::Wave& out, std::string& error) {
  out = Voice(it.kind, it.Num("pitch", 1.0), it.Num("len", 0));
  // Each known voice adds at least one tone, so an empty wave points to an unknown name; a pitch
  // given in the manifest does not change the number of samples.
  if (out.samples.empty()) {
    error = m.path + ":" + std::to_string(it.line) + ": unknown voice " + it.kind;
    return false;
  }
  return true;
}

// Supplies a sound by its number where the voice is not named. Numbers beyond the table wrap
// around: with 35 entries, number 35 is again the first.
plat::Wave DefaultSound(const Manifest& m, int index) {
  const size_t n = sizeof kDefaultVoices / sizeof kDefaultVoices[0];
  // Each game sounds a little different: its own pitch, and the rotating spin sounds differ.
  const double pitch = 1.0 + 0.04 * ((m.game < 0 ? 0 : m.game) - 4) + (index >= 12 && index <= 18 ? 0.06 * (index - 12) : 0);
  // Game 4 plays at the plain pitch. For game 6, sound 14 comes out at 1 + 0.08 + 0.12 = 1.20, and
  // a negative game number is treated as 0, giving 0.84 before any spin offset.
  return Voice(kDefaultVoices[size_t(index) % n], pitch);
}

}  // namespace gen
