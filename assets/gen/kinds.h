// Picture kinds: how each manifest entry is drawn, and the synthesised sounds.
#pragma once
#include <string>

#include "assets/gen/manifest.h"
#include "platform/pictures.h"
#include "platform/waves.h"

namespace gen {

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
