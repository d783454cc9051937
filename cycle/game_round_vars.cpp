#include "cycle/game_round_vars.h"

#include "kernel/registry.h"

int32_t gSpinSeed;
int32_t gSymbol9ToPlace;
int32_t gSymbol10ToPlace;
int32_t gSymbol11ToPlace;
int32_t gSymbol12ToPlace;
bool gExtraBonusDue;
uint32_t gFreeGames;
bool gFreeGamesEnded;
bool gRespinAllowed;
int32_t gRespinReel = 255;
uint8_t gRespinTarget[3];
bool gSpinParity;

REGISTER_VAR(gSpinSeed);
REGISTER_VAR(gSymbol9ToPlace);
REGISTER_VAR(gSymbol10ToPlace);
REGISTER_VAR(gSymbol11ToPlace);
REGISTER_VAR(gSymbol12ToPlace);
REGISTER_VAR(gExtraBonusDue);
REGISTER_VAR(gFreeGames);
REGISTER_VAR(gFreeGamesEnded);
REGISTER_VAR(gRespinAllowed);
REGISTER_VAR(gRespinReel);
REGISTER_VAR(gRespinTarget);
REGISTER_VAR(gSpinParity);
