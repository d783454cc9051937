// Playing cards of the double-up screens: the 52 faces and the joker, and a back in the game's
// colours, each drawn to fill a w x h canvas.
#pragma once
#include <cairo.h>

#include <string>

#include "assets/gen/art.h"

namespace gen {

// Card 0..51 is rank x 4 + suit (rank 0 the two, 12 the ace; suits clubs, diamonds, hearts,
// spades); 52 is the joker.
void DrawCardFace(cairo_t* cr, double w, double h, int card);
void DrawCardBack(cairo_t* cr, double w, double h, Rgb main, Rgb accent, const std::string& title);
// A suit pip in the unit square.
void DrawSuit(cairo_t* cr, int suit);

}  // namespace gen
