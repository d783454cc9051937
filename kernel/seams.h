// Procedures of units that join the program in their own time. A caller that declares one with
// CAB_SEAM calls it when it is linked in and skips it otherwise: `if (DrawX) DrawX();`.
#pragma once

#define CAB_SEAM __attribute__((weak))
