/*
 * Defines the generator's shared state and registers it under its own name.
 */
#include "money/random.h"

#include "kernel/registry.h"

uint32_t RandSeed;
REGISTER_VAR(RandSeed);
