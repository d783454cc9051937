// Picture kinds of GLAVEN's bonus screens: the castle hall, the ladder at the tower, the knight
// in his poses, the hanging items, the cart with its wheels and the pieces of the road.
#pragma once
#include "assets/gen/manifest.h"
#include "platform/pictures.h"

namespace gen {

// Draws picture number frame of the entry when its kind is one of these; false otherwise.
bool RenderCastleScene(const Manifest& m, const Item& it, int frame, plat::Picture& out);

}  // namespace gen
