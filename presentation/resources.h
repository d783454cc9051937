// The common pictures, the current game's pictures and sounds, the drum views of the curved
// reels, and the installed-game list that the packs beside the program decide.
#pragma once
#include <cstdint>
#include <string>

#include "platform/pictures.h"

extern plat::PictureList DXImageListTemp;  // common pictures of "stndres.dat"
extern plat::PictureList DXImageList;      // the current game's pictures; 0..12 the symbols
extern plat::PictureList DXImageListUp;    // symbols as the drum's top row shows them
extern plat::PictureList DXImageListDown;  // symbols as the drum's bottom row shows them
extern plat::Picture gLinesDib;            // picture of all winning lines, from common picture 0
extern bool gLinesDibCreated;              // gLinesDib exists (made by the first load)

extern int32_t gGamesCount;      // number of installed games
extern int32_t gMenuGames[9];    // game index at each menu slot, ascending
extern int32_t gMenuSlot[9];     // menu slot of each installed game
extern bool gGameInstalled[9];   // the game's pack is present

inline constexpr const char* kCommonPictureFile = "stndres.dat";

void InitResources();
void LoadResources();
void ScanInstalledGames();
void BuildDrumImages();
void ShowLoadingAndLoad();

// Background colour of the drum pictures: pale yellow for KESTO, white for the others.
uint32_t DrumBackground(int32_t game);
// The two derived views of one symbol picture (bent and darkened towards the edge).
plat::Picture DrumTopView(const plat::Picture& symbol, uint32_t backgroundBgr);
plat::Picture DrumBottomView(const plat::Picture& symbol, uint32_t backgroundBgr);
