// Picture kinds: how each manifest entry is drawn, and the synthesised sounds.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "assets/gen/manifest.h"
#include "platform/pictures.h"
#include "platform/waves.h"

namespace gen {

// How one kind draws frame f of a run of n pictures; it says whether the picture is keyed.
using Kind = std::function<void(cairo_t*, const Manifest&, const Item&, int frame, int n, bool& keyed)>;
// The kinds of the bonus screens' scenes (scenes.cpp); null for another name.
const Kind* FindSceneKind(const std::string& name);
// The kinds of the scenes with figures (figures.cpp): sky bands, stages, a juggler in parts,
// thrown fruit, birds, a climbing wall, a swinging pointer; null for another name.
const Kind* FindFigureKind(const std::string& name);
// The kinds of the treasure-vault screens (treasure.cpp): the vault wall, niches, doors, a trap,
// an empty niche, level markers and coins; null for another name.
const Kind* FindTreasureKind(const std::string& name);
// The kinds of the bonus boards (boards.cpp): lamp boards and race tracks; null for another name.
const Kind* FindBoardKind(const std::string& name);
// The kinds of GLAVEN's bonus screens (castle.cpp): the hall, the ladder field, the knight in his
// poses, hanging banners, the cart and its wheels; null for another name.
const Kind* FindCastleKind(const std::string& name);

// Helpers the kinds share.
std::string Expand(std::string text, int frame, int first);  // {n}, {i}, {index}
Rgb Colour(const Manifest& m, const Item& it, const std::string& key, const std::string& def);
void Background(cairo_t* cr, const Manifest& m, double w, double h, int seed);  // themed, with the motif
void MeterBoxes(cairo_t* cr, const Manifest& m, const std::string& spec);      // "x,y,w,h,LABEL/..."
std::vector<std::vector<std::string>> Groups(const std::string& spec);          // "a,b/c,d" fields
double Field(const std::vector<std::string>& g, size_t i);

// The symbol picture s of the game (0..12) at its manifest size.
plat::Picture RenderSymbol(const Manifest& m, int s);
// Picture number frame (0-based) of an entry; false with a message for an unknown kind.
bool RenderItem(const Manifest& m, const Item& it, int frame, plat::Picture& out, std::string& error);
// The blank eleventh picture of a digit font.
plat::Picture BlankDigit(const Item& font);

bool SynthSound(const Manifest& m, const Item& it, plat::Wave& out, std::string& error);
// The voice an unlisted sound index gets.
plat::Wave DefaultSound(const Manifest& m, int index);

}  // namespace gen
