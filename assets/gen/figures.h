// Picture kinds of the scenes with figures: scrolling sky bands, stage backgrounds with a
// see-through sky, a juggler drawn in parts, thrown fruit, birds, and the pieces of a climbing
// wall and a swinging pointer.
#pragma once
#include "assets/gen/manifest.h"
#include "platform/pictures.h"

namespace gen {

// Draws picture number frame of the entry when its kind is one of these; false otherwise.
bool RenderFigure(const Manifest& m, const Item& it, int frame, plat::Picture& out);

}  // namespace gen
