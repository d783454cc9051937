/*
 * Allocates the round's shared re-spin and parity variables and passes each to REGISTER_VAR.
 */
#include "cycle/game_round_vars.h"

#include "kernel/registry.h"

bool gRespinAllowed;
int32_t gRespinReel = 255;
uint8_t gRespinTarget[3];
bool gSpinParity;

REGISTER_VAR(gRespinAllowed);
REGISTER_VAR(gRespinReel);
REGISTER_VAR(gRespinTarget);
REGISTER_VAR(gSpinParity);
