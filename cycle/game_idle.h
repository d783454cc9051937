// The idle state between games (state 0).
#pragma once

// Lowers the bet, then the lines, until the credit covers them; no lines without a credit.
void ClampBetToCredit();
