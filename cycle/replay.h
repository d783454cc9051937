// The game history: the last 100 games in memory (not kept across power-off), written by the
// states of the game cycle as a game goes on, and the viewer that pages back through it.
#pragma once
#include <cstdint>

// One recorded game, 28 fields of 32 bits.
struct THistoryRecord {
  uint32_t CreditStart;       // the previous record's CreditEnd
  int32_t CreditAdded;        // money that came in since the previous game
  int32_t Bet;                // credits per line
  int32_t Lines;
  uint32_t Win;               // line win of the spin, money units
  int32_t DoubleResult;       // after a feature: prize minus Win, -1 when the prize was then 0
  int32_t DoubleMultiplier;   // LUMO's double-up multiplier, -1 none
  uint32_t Prize;             // the game's win at its end
  uint32_t CreditEnd;         // credit at the end of the game; 0 after a hand payment
  uint32_t HandPay;           // credit paid by hand after this game
  int32_t Denomination;       // money units per credit; 0 in a record never written
  int32_t Symbols[15];        // visible cells, reel x 3 + row
  int32_t RespinReel;         // the re-spun reel, -1 none
  uint32_t FreeGames;         // free games left at the opening, and again at the end
};
static_assert(sizeof(THistoryRecord) == 112);

inline constexpr int32_t kHistorySize = 100;

extern THistoryRecord gGameHistory[kHistorySize];  // the ring of records
extern int32_t gHistoryIndex;        // the newest record
extern int32_t gHistoryCount;        // records the viewer may show, 0..100
extern int32_t gReplayOffset;        // how many games back the viewer stands
// The meters while the viewer is open: the record it stands on, never the live money, so the
// store only ever sees the player's own credit and win.
extern uint32_t gReplayCredit;      // the record's credit, plus money inserted while viewing
extern uint32_t gReplayPrize;
extern int32_t gReplayBet;
extern int32_t gReplayLines;
extern int32_t gReplayDenom;
extern int32_t gReplayLastWin;      // the record's hand payment
extern uint32_t gReplayFreeGames;
extern uint32_t gReplayLiveCredit;  // the live credit the viewer saw last; money above it came in

// What the reel screens show: the live game, or the viewer's record in states 600 to 699.
bool ReplayShowing();
uint32_t ShownCredit();
uint32_t ShownPrize();
int32_t ShownBet();
int32_t ShownLines();
int32_t ShownDenom();
int32_t ShownLastWin();
uint32_t ShownFreeGames();
bool ShownInFreeGames();
uint32_t ShownMoneyToCredits(uint32_t money);  // in credits of the shown denomination

// The record k games back (0 the newest).
THistoryRecord& ReplayRecord(int32_t gamesBack);

// Writers, all on the newest record.
void ReplayInit();
void ReplayNewGame();
void ReplayStoreSymbols();
void ReplaySetWin(uint32_t win);
void ReplaySetRespinReel(int32_t reel);
void ReplaySetFreeGames(uint32_t n);
void ReplaySetHandPay(uint32_t amount);
void ReplaySetDoubleResult();
void ReplayNoDouble();
void ReplaySetDoubleMultiplier(int32_t m);
void ReplaySetPrize(uint32_t prize);
void ReplaySetCreditEnd();

// Drawing procedure of states 600 to 699.
void DrawReplay();
