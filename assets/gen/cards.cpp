/*
 * Draws playing cards with cairo: the numbered, court and joker faces, and a patterned back. Both
 * card functions lay down CardBody first and paint over it, so the order of calls is the stacking
 * order. For a face, the card number splits into rank and suit, and the rank picks a pip layout, a
 * court panel or the ace's single large pip. Suit pips are filled with whatever cairo source is
 * current, so the ink must be set before PipAt or DrawSuit is called.
 */
#include "assets/gen/cards.h"

#include <algorithm>
#include <cmath>

namespace gen {
namespace {

const char* const kRanks[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
const Rgb kRed = {0.78, 0.06, 0.15};
const Rgb kBlack = {0.1, 0.1, 0.12};

struct Pip {
  double x, y;  // in the pip field, 0..1
};

// The classic pip pictures of the two to the ten.
const std::vector<Pip>& Pips(int rank) {
  // Indexed by rank, so entry 0 is the two and entry 8 the ten; a rank above 8 would read past the
  // end. In each pip y runs downwards, and a y above 0.5 is what DrawCardFace turns upside down.
  static const std::vector<Pip> layouts[9] = {
      {{0.5, 0}, {0.5, 1}},
      {{0.5, 0}, {0.5, 0.5}, {0.5, 1}},
      {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {0.5, 0.5}, {0, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0.5, 0.75}, {0, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {0, 1 / 3.0}, {1, 1 / 3.0}, {0.5, 0.5}, {0, 2 / 3.0}, {1, 2 / 3.0}, {0, 1}, {1, 1}},
      {{0, 0}, {1, 0}, {0.5, 1 / 6.0}, {0, 1 / 3.0}, {1, 1 / 3.0}, {0, 2 / 3.0}, {1, 2 / 3.0},
       {0.5, 5 / 6.0}, {0, 1}, {1, 1}},
  };
  return layouts[rank];
}

// A pip of the given size centred on (cx, cy); pips in the lower half stand on their heads.
void PipAt(cairo_t* cr, int suit, double cx, double cy, double size, bool flipped) {
  cairo_save(cr);
  // Cairo applies the latest transformation to points first: the unit square is scaled, shifted so
  // its middle is at the origin, turned, then moved to (cx, cy). Turning before the shift back
  // keeps the pip centred.
  cairo_translate(cr, cx, cy);
  if (flipped) cairo_rotate(cr, M_PI);
  cairo_translate(cr, -size / 2, -size / 2);
  cairo_scale(cr, size, size);
  DrawSuit(cr, suit);
  cairo_restore(cr);
}

void Corner(cairo_t* cr, double w, double h, const std::string& rank, int suit, Rgb ink) {
  const double size = w * (rank.size() > 1 ? 0.19 : 0.22);
  CentredText(cr, rank, w * 0.14, h * 0.09, size, ink, ink, 0.3, true);
  if (suit >= 0) {
    SetColour(cr, ink);
    PipAt(cr, suit, w * 0.14, h * 0.19, w * 0.14, false);
  }
}

void CardBody(cairo_t* cr, double w, double h) {
  const double r = std::min(w, h) * 0.08;
  // The inset of 1 leaves room for the 1.5 wide border, which reaches 0.75 outside its path.
  RoundedRect(cr, 1, 1, w - 2, h - 2, r);
  SetLinearSource(cr, 0, 0, w, h, {{0, {1, 1, 1}}, {1, {0.9, 0.9, 0.88}}});
  cairo_fill_preserve(cr);
  SetColour(cr, {0.35, 0.35, 0.38});
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void Joker(cairo_t* cr, double w, double h) {
  const Rgb gold = {0.98, 0.76, 0.1}, blue = {0.1, 0.3, 0.85};
  for (int turn = 0; turn < 2; ++turn) {
    cairo_save(cr);
    // The half turn maps (x, y) to (w - x, h - y), so the letters down the upper left come out
    // again, upside down, at the lower right.
    if (turn) {
      cairo_translate(cr, w, h);
      cairo_rotate(cr, M_PI);
    }
    const char* letters = "JOKER";
    for (int i = 0; i < 5; ++i)
      CentredText(cr, std::string(1, letters[i]), w * 0.13, h * (0.08 + 0.075 * i), w * 0.13,
                  i % 2 ? blue : kRed, kBlack, 0.3);
    cairo_restore(cr);
  }
  cairo_save(cr);
  const double side = w * 0.62;
  cairo_translate(cr, (w - side) / 2, h * 0.5 - side * 0.62);
  cairo_scale(cr, side, side);
  DrawShape(cr, "star", gold, kRed);
  cairo_restore(cr);
  const double size = FitText(cr, "JOKER", w * 0.62, w * 0.2, true);
  CentredText(cr, "JOKER", w / 2, h * 0.72, size, kRed, {0.3, 0, 0}, 1.0, true);
}

void Court(cairo_t* cr, double w, double h, int rank, int suit, Rgb ink) {
  const double x = w * 0.25, y = h * 0.15, cw = w * 0.5, ch = h * 0.7;
  RoundedRect(cr, x, y, cw, ch, w * 0.04);
  SetColour(cr, {1.0, 0.95, 0.82});
  cairo_fill_preserve(cr);
  SetColour(cr, ink);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  static const char* const crowns[3] = {"sword", "flower", "crown"};
  cairo_save(cr);
  const double side = cw * 0.62;
  cairo_translate(cr, w / 2 - side / 2, y + ch * 0.06);
  cairo_scale(cr, side, side);
  // Ranks 9, 10 and 11 give the jack a sword, the queen a flower and the king a crown; the ace
  // must not get here, as it would index past the array.
  DrawShape(cr, crowns[rank - 9], {0.98, 0.76, 0.1}, ink);
  cairo_restore(cr);
  CentredText(cr, kRanks[rank], w / 2, y + ch * 0.62, cw * 0.62, ink, {0, 0, 0}, 0.6, true);
  SetColour(cr, ink);
  PipAt(cr, suit, w / 2, y + ch * 0.88, cw * 0.24, false);
}

}  // namespace

void DrawSuit(cairo_t* cr, int suit) {
  switch (suit) {
    case 0:  // clubs
      // Each circle is filled on its own because cairo_arc would otherwise join it to the previous
      // one with a line. The stem is left as a path for the shared close and fill at the end.
      cairo_arc(cr, 0.5, 0.28, 0.2, 0, 2 * M_PI);
      cairo_fill(cr);
      cairo_arc(cr, 0.27, 0.56, 0.2, 0, 2 * M_PI);
      cairo_fill(cr);
      cairo_arc(cr, 0.73, 0.56, 0.2, 0, 2 * M_PI);
      cairo_fill(cr);
      cairo_move_to(cr, 0.5, 0.45);
      cairo_line_to(cr, 0.64, 0.97);
      cairo_line_to(cr, 0.36, 0.97);
      break;
    case 1:  // diamonds
      cairo_move_to(cr, 0.5, 0.02);
      cairo_line_to(cr, 0.86, 0.5);
      cairo_line_to(cr, 0.5, 0.98);
      cairo_line_to(cr, 0.14, 0.5);
      break;
    case 2:  // hearts
      cairo_move_to(cr, 0.5, 0.94);
      cairo_curve_to(cr, -0.02, 0.56, 0.04, 0.04, 0.5, 0.26);
      cairo_curve_to(cr, 0.96, 0.04, 1.02, 0.56, 0.5, 0.94);
      break;
    default:  // spades
      cairo_move_to(cr, 0.5, 0.03);
      cairo_curve_to(cr, 1.04, 0.42, 0.96, 0.86, 0.52, 0.66);
      cairo_line_to(cr, 0.64, 0.97);
      cairo_line_to(cr, 0.36, 0.97);
      cairo_line_to(cr, 0.48, 0.66);
      cairo_curve_to(cr, 0.04, 0.86, -0.04, 0.42, 0.5, 0.03);
      break;
  }
  cairo_close_path(cr);
  cairo_fill(cr);
}

void DrawCardFace(cairo_t* cr, double w, double h, int card) {
  CardBody(cr, w, h);
  if (card >= 52) {
    Joker(cr, w, h);
    return;
  }
  // Card 37 gives rank 9 and suit 1: the jack of diamonds, in red.
  const int rank = card / 4, suit = card % 4;
  const Rgb ink = suit == 1 || suit == 2 ? kRed : kBlack;
  for (int turn = 0; turn < 2; ++turn) {
    cairo_save(cr);
    if (turn) {
      cairo_translate(cr, w, h);
      cairo_rotate(cr, M_PI);
    }
    Corner(cr, w, h, kRanks[rank], suit, ink);
    cairo_restore(cr);
  }
  // The restore after each corner also brought back the old source, so the ink is set again for
  // the pips.
  SetColour(cr, ink);
  // The ace is tested first, since rank 12 would also pass the court test below.
  if (rank == 12) {
    PipAt(cr, suit, w / 2, h / 2, w * 0.46, false);
  } else if (rank >= 9) {
    Court(cr, w, h, rank, suit, ink);
  } else {
    // The pip field spans these margins: the seven's pip at (0.5, 0.25) lands at x = 0.5 w and y =
    // 0.17 h + 0.66 h x 0.25 = 0.335 h.
    const double left = w * 0.33, right = w * 0.67, top = h * 0.17, bottom = h * 0.83;
    const double size = w * (rank == 8 ? 0.19 : 0.21);
    for (const Pip& p : Pips(rank))
      PipAt(cr, suit, left + (right - left) * p.x, top + (bottom - top) * p.y, size, p.y > 0.5);
  }
}

void DrawCardBack(cairo_t* cr, double w, double h, Rgb main, Rgb accent, const std::string& title) {
  CardBody(cr, w, h);
  const double m = std::max(4.0, w * 0.07);
  RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, w * 0.05);
  cairo_save(cr);
  // Keeps the path for the gradient fill, while the clip trims the lattice to the rounded panel
  // until the restore.
  cairo_clip_preserve(cr);
  SetLinearSource(cr, 0, 0, 0, h, {{0, Lighter(main, 0.2)}, {1, Darker(main, 0.3)}});
  cairo_fill(cr);
  // A lattice of fine diagonal lines, as printed backs have.
  for (double d = -h; d < w + h; d += 7) {
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d + h, h);
    cairo_move_to(cr, d + h, 0);
    cairo_line_to(cr, d, h);
  }
  // All the lines go into one stroke, so the see-through colour does not build up where they
  // cross.
  SetColour(cr, accent, 0.35);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
  RoundedRect(cr, m + 3, m + 3, w - 2 * m - 6, h - 2 * m - 6, w * 0.04);
  SetColour(cr, accent);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_scale(cr, w * 0.36, h * 0.16);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // The path survives the restore but the scale does not, so the ellipse's outline keeps an even
  // width.
  cairo_restore(cr);
  SetColour(cr, Darker(main, 0.55));
  cairo_fill_preserve(cr);
  SetColour(cr, accent);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  const double size = FitText(cr, title, w * 0.62, h * 0.1, true);
  CentredText(cr, title, w / 2, h / 2, size, accent, Darker(main, 0.7), 1.0, true);
}

}  // namespace gen
