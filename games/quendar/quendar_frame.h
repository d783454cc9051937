// The QUENDAR bonus frame: the sea-floor bar, the fish and shell animations, the credit-value
// plate and the meter row that the cans double-up and both bonus screens draw round their own
// content.
#pragma once

#include "games/common/bonus_kit.h"

// Everything of the frame drawn before a screen's own content.
void DrawQuendarFrameBack();
// The win caption, the money window and the meters, drawn after the content.
void DrawQuendarFrameFront(TWinShown win);
