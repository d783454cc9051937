// MORSETT's reel screen: the whole game screen of states 0 to 30, redrawn every tick; it
// drives the spin engine and the win count-up.
#pragma once

void DrawMorsettReels();
void DrawMorsettDouble();
void DrawMorsettAttract();

// The game's procedures as the dispatch reaches them, registered at start-up.
struct TGameRecord;
extern const TGameRecord kMorsettRecord;
