// Every row of the service pages. Option rows step their setting through the range the settings
// unit gives it, so no row ever sets an index outside its table.
#include "service/service_rows.h"

#include <string>
#include <string_view>

#include "cycle/replay.h"
#include "devices/bill_acceptor.h"
#include "kernel/main_loop.h"
#include "money/counters.h"
#include "presentation/resources.h"
#include "presentation/sound.h"
#include "service/service.h"
#include "service/service_procs.h"
#include "kernel/settings.h"

// Runs the service menu from constant tables: a page is a list of rows, and a row holds plain
// function pointers for its value text, its condition and its START action. ServiceRowStart finds
// the page and row, asks ServiceRowActs whether the condition holds, then runs the action. An
// action changes a setting in place through Step or Flip, or moves to another state, where a
// procedure such as v252 or v260 takes over. The shared flag gLimited, raised by v271, locks the
// rows conditioned on NotLimited and replaces many of their values with a placeholder.
void ShowLoadingAndLoad();

namespace {

constexpr const char* kPressStart = "-PRESS START BUTTON-";
constexpr const char* kHidden = "-HIDDEN-";
// The value of gBillAcceptorType at which the ACCEPT rows act; it is an index into
// BillAcceptorNames, so reordering those names means changing this too.
constexpr int32_t kApexAcceptor = 3;
constexpr int32_t kClassicTouch = 1;
constexpr int32_t kVolumeSound = 4;
// State numbers written to gState. 252, 255, 260, 265 and 275 must stay equal to the numbers in
// the names of the procedures v252, v255, v260, v265 and v275, since nothing else ties a row to
// its procedure.
constexpr uint16_t kBlockedState = 21;
constexpr uint16_t kPinEntryState = 280;
constexpr uint16_t kNewPinState = 256;
constexpr uint16_t kCalibrationState = 252;
constexpr uint16_t kTouchTestState = 255;
constexpr uint16_t kMonitorTestState = 265;
constexpr uint16_t kKeyProgrammingState = 275;
constexpr uint16_t kUpdateState = 290;
constexpr uint16_t kInitConfirmState = 260;

// One step of an option setting through its range; a value beyond it (an owner's volume above
// 7) starts the ring again.
void Step(int32_t& value, std::string_view name) {
  // The range is looked up by the setting's registered name, so the string passed in must name the
  // same variable as the reference.
  const TSettingRange* r = SettingRange(name);
  // Volume stops at 7 here whatever upper bound its range has; the other settings use the bound
  // from their range.
  const int32_t last = name == "gVolume" ? 7 : r->hi;
  // The test is made on value + 1, so the last index wraps: with a range of 0 to 3, 2 becomes 3
  // and 3 becomes 0. A value below the range also lands on the lower bound instead of creeping up
  // to it.
  value = value + 1 > last || value < r->lo ? r->lo : value + 1;
}
void Flip(bool& flag) { flag = !flag; }

std::string Number(int32_t v) { return std::to_string(v); }
std::string Press() { return kPressStart; }
std::string EnabledText(bool on) { return on ? "ENABLED" : "DISABLED"; }
std::string YesNo(bool on) { return on ? "YES" : "NO"; }
// kNoLimit is a marker and not an amount, so it has to be caught before the number is printed.
std::string Limit(int32_t roubles) { return roubles == kNoLimit ? "NO LIMIT" : Number(roubles) + " RUB"; }
// The caller has already built the text when this runs, so the setting's index must be valid even
// while the value is hidden.
std::string HiddenWhileLimited(const std::string& text) { return gLimited ? kHidden : text; }

bool NotLimited() { return !gLimited; }
bool ApexAcceptor() { return gBillAcceptorType == kApexAcceptor; }
bool ClassicTouch() { return gTouchType == kClassicTouch; }
bool IButtonEnabled() { return gIButtonEnabled; }
// Gives a row a condition that fails, so ServiceRowActs reports it inactive; a null condition
// would mean the opposite.
bool Never() { return false; }

// SLEEP MODE shows the blocked screen over the game chosen here, with that game's pictures.
void SleepMode() {
  // Loading is needed only when another game was chosen since gServiceGameAtEntry was last set.
  // Recording the loaded game afterwards keeps a second SLEEP MODE on the same game from loading
  // it again.
  if (gGame != gServiceGameAtEntry) {
    ShowLoadingAndLoad();
    gServiceGameAtEntry = gGame;
  }
  SetState(kBlockedState);
}

// Slots 0 and 1 are the work keys and 2 the master key. The slot is set before the state changes
// because v275 stores the next key serial it sees under gIButtonSlot.
void ProgramKey(int32_t slot) {
  gIButtonSlot = slot;
  gState = kKeyProgrammingState;
}

// The index is pasted into the lambdas as a literal, so they capture nothing. That is required: a
// lambda with a capture does not convert to the plain function pointers of TServiceRow.
#define ACCEPT_ROW(label, i)                                                            \
  TServiceRow {                                                                        \
    label, [] { return YesNo(gAcceptBills[i]); }, ApexAcceptor, [] { Flip(gAcceptBills[i]); }, \
        TRowPen::GreyUnlessActs                                                        \
  }

// SLEEP MODE depends on the BLOCKED GAME option: while that is off, the row reads NOT AVAILABLE
// and START leaves the state alone. ADMINISTRATOR MODE acts only until gAdminMode is set.
const TServiceRow kOperatorRows[] = {
    {"SLEEP MODE", [] { return std::string(gBlockedGame ? kPressStart : "NOT AVAILABLE"); },
     [] { return gBlockedGame; }, SleepMode, TRowPen::GreyUnlessActs},
    {"REPLAY LAST GAMES", Press, nullptr, nullptr, TRowPen::Grey},
    {"ADMINISTRATOR MODE", Press, [] { return !gAdminMode; }, [] { gState = kPinEntryState; },
     TRowPen::GreyUnlessActs},
};

// The first three rows are locked and hidden while gLimited holds. The lines, bet and denomination
// rows call ReplayInit after their step, so it runs with the new value already in place.
const TServiceRow kConfigARows[] = {
    {"PERCENT", [] { return HiddenWhileLimited(Number(PercentValues[gPercentIndex])); }, NotLimited,
     [] { Step(gPercentIndex, "gPercentIndex"); }, TRowPen::GreyUnlessActs},
    {"STRATEGY", [] { return HiddenWhileLimited(StrategyNames[gStrategyIndex]); }, NotLimited,
     [] { Step(gStrategyIndex, "gStrategyIndex"); }, TRowPen::GreyUnlessActs},
    {"PERCENT LIMIT", [] { return HiddenWhileLimited(Number(PercentLimitValues[gPercentLimitIndex])); },
     NotLimited, [] { Step(gPercentLimitIndex, "gPercentLimitIndex"); }, TRowPen::Grey},
    {"GAME LINES", [] { return Number(GameLinesValues[gGameLinesIndex]); }, nullptr,
     [] { Step(gGameLinesIndex, "gGameLinesIndex"); ReplayInit(); }, TRowPen::Green},
    {"MAXIMUM BET PER LINE", [] { return Number(MaxBetValues[gMaxBetIndex]); }, nullptr,
     [] { Step(gMaxBetIndex, "gMaxBetIndex"); ReplayInit(); }, TRowPen::Green},
    {"DENOMINATION TYPE", [] { return std::string(DenomNames[gDenomType]); }, nullptr,
     [] {
       Step(gDenomType, "gDenomType");
       // Must follow the step: the denomination is restarted from the entry of the new type,
       // otherwise gDenom would keep a value belonging to the old one.
       gDenom = DenomStartValues[gDenomType];
       ReplayInit();
     },
     TRowPen::Green},
    {"KEY INPUT", [] { return EnabledText(gKeyInput); }, nullptr, [] { Flip(gKeyInput); }, TRowPen::Green},
    {"GAME CONTROL", [] { return std::string(GameControlNames[gGameControl]); }, nullptr,
     [] { Step(gGameControl, "gGameControl"); }, TRowPen::Green},
};

// These rows are locked while gLimited holds, but CREDIT LIMIT, BONUS BET and REELING ONE REEL go
// on showing their real values, as they do not pass through HiddenWhileLimited.
const TServiceRow kConfigBRows[] = {
    {"CREDIT LIMIT", [] { return Limit(CreditLimitValues[gCreditLimitIndex]); }, NotLimited,
     [] { Step(gCreditLimitIndex, "gCreditLimitIndex"); }, TRowPen::GreyUnlessActs},
    {"MAX DOUBLE", [] { return HiddenWhileLimited(Limit(MaxDoubleValues[gMaxDoubleIndex])); }, NotLimited,
     [] { Step(gMaxDoubleIndex, "gMaxDoubleIndex"); }, TRowPen::GreyUnlessActs},
    {"DOUBLE STRATEGY", [] { return HiddenWhileLimited(DoubleStrategyNames[gDoubleStrategy]); }, NotLimited,
     [] { Step(gDoubleStrategy, "gDoubleStrategy"); }, TRowPen::Grey},
    {"BONUS BET",
     [] {
       // A value that has a label is shown by that label; when BonusBetLabel gives null, the plain
       // number is shown.
       const int32_t v = BonusBetValues[gBonusBetIndex];
       return std::string(BonusBetLabel(v) ? BonusBetLabel(v) : Number(v));
     },
     NotLimited, [] { Step(gBonusBetIndex, "gBonusBetIndex"); }, TRowPen::Green},
    {"BONUS STRATEGY", [] { return HiddenWhileLimited(BonusStrategyNames[gBonusStrategy]); }, NotLimited,
     [] { Step(gBonusStrategy, "gBonusStrategy"); }, TRowPen::Grey},
    {"EMPTY BONUS", [] { return HiddenWhileLimited(EmptyBonusNames[gEmptyBonus]); }, NotLimited,
     [] { Step(gEmptyBonus, "gEmptyBonus"); }, TRowPen::Grey},
    {"FREE GAMES STRATEGY", [] { return HiddenWhileLimited(FreeGamesStrategyNames[gFreeGamesStrategy]); },
     NotLimited, [] { Step(gFreeGamesStrategy, "gFreeGamesStrategy"); }, TRowPen::Grey},
    {"REELING ONE REEL", [] { return EnabledText(gReelingOneReel); }, NotLimited,
     [] { Flip(gReelingOneReel); }, TRowPen::Green},
};

// VOLUME has a null value function because the page draws its value itself; code reading this
// table must test for null before calling it.
const TServiceRow kGameOptionRows[] = {
    {"VOLUME", nullptr, nullptr,
     [] {
       Step(gVolume, "gVolume");
       PlaySound(kVolumeSound, 0, 0, 63);
     },
     TRowPen::Green},
    {"DEMO VOLUME", [] { return std::string("NOT SUPPORTED"); }, nullptr, nullptr, TRowPen::Grey},
    {"ALARM VOLUME", [] { return std::string("NOT SUPPORTED"); }, nullptr, nullptr, TRowPen::Grey},
    {"DEMO GAME INTERVAL", [] { return std::string(DemoIntervalNames[gDemoInterval]); }, nullptr,
     [] { Step(gDemoInterval, "gDemoInterval"); }, TRowPen::Green},
    {"BLOCKED GAME", [] { return EnabledText(gBlockedGame); }, nullptr, [] { Flip(gBlockedGame); },
     TRowPen::Green},
    {"BUTTON ILLUMINATION", [] { return std::string(ButtonIlluminationNames[gButtonIllumination]); },
     nullptr, [] { Step(gButtonIllumination, "gButtonIllumination"); }, TRowPen::Green},
    {"REVERS AUDIO CHANEL", [] { return YesNo(gReverseAudio); }, nullptr, [] { Flip(gReverseAudio); },
     TRowPen::Green},
};

const TServiceRow kBillAcceptorRows[] = {
    {"BILL ACCEPTOR TYPE", [] { return std::string(BillAcceptorNames[gBillAcceptorType]); }, nullptr,
     [] {
       Step(gBillAcceptorType, "gBillAcceptorType");
       // Called after the step, so the acceptor is opened for the type just chosen; each START on
       // this row opens it again, also for types merely passed on the way round.
       BillAcceptorOpen();
     },
     TRowPen::Green},
    ACCEPT_ROW("ACCEPT 10R", 0),
    ACCEPT_ROW("ACCEPT 50R", 1),
    ACCEPT_ROW("ACCEPT 100R", 2),
    ACCEPT_ROW("ACCEPT 500R", 3),
    ACCEPT_ROW("ACCEPT 1000R", 4),
};

// Sensitivity, calibration and the touch test act only for touch type 1, so stepping the first row
// can switch them off. The monitor test does not depend on the type.
const TServiceRow kTouchScreenRows[] = {
    {"TOUCH SCREEN TYPE", [] { return std::string(TouchTypeNames[gTouchType]); }, nullptr,
     [] { Step(gTouchType, "gTouchType"); }, TRowPen::Green},
    {"TOUCH SCREEN  SENSIVITY", [] { return Number(gTouchSensitivity); }, ClassicTouch,
     [] { Step(gTouchSensitivity, "gTouchSensitivity"); }, TRowPen::GreyUnlessActs},
    {"CALIBRATE TOUCH SCREEN", Press, ClassicTouch, [] { gState = kCalibrationState; },
     TRowPen::GreyUnlessActs},
    {"TEST TOUCH SCREEN", Press, ClassicTouch, [] { gState = kTouchTestState; }, TRowPen::GreyUnlessActs},
    {"MONITOR TEST", Press, nullptr, [] { gState = kMonitorTestState; }, TRowPen::Green},
};

// The first row flips the flag that the condition of the other four reads, so they turn active or
// grey at once.
const TServiceRow kIButtonRows[] = {
    {"ENABLED", [] { return YesNo(gIButtonEnabled); }, nullptr, [] { Flip(gIButtonEnabled); },
     TRowPen::Green},
    {"CASH IN", [] { return EnabledText(gIButtonCashIn); }, IButtonEnabled, [] { Flip(gIButtonCashIn); },
     TRowPen::GreyUnlessActs},
    {"PROGRAMMING WORK KEY 1", Press, IButtonEnabled, [] { ProgramKey(0); }, TRowPen::GreyUnlessActs},
    {"PROGRAMMING WORK KEY 2", Press, IButtonEnabled, [] { ProgramKey(1); }, TRowPen::GreyUnlessActs},
    {"PROGRAMMING MASTER KEY", Press, IButtonEnabled, [] { ProgramKey(2); }, TRowPen::GreyUnlessActs},
};

// The network is not supported: no row acts.
const TServiceRow kJackpotRows[] = {
    {"ENABLED", [] { return std::string("NOT FOUND"); }, Never, nullptr, TRowPen::Grey},
    {"NETWORK ID", [] { return Number(gNetworkId); }, Never, nullptr, TRowPen::Grey},
    {"NETWORK PERCENT", [] { return std::string(NetworkPercentNames[gNetworkPercent]); }, Never, nullptr,
     TRowPen::Grey},
};

const TServiceRow kUpdateRows[] = {
    {"DOWNLOAD NEW SOFTWARE", Press, nullptr,
     [] {
       // State 290 has no entry in kScreens, so it must be left before DrawServiceScreen is
       // called.
       gState = kUpdateState;
       gRunAgain = true;
     },
     TRowPen::Green},
};

const TServiceRow kProtectionRows[] = {
    {"CHANGE PASSWORD", Press, nullptr,
     [] {
       // Presses and code are cleared before state 256 begins, so digits left from an earlier
       // entry do not count and DrawPinMarks starts with dashes.
       gCodePresses = 0;
       gCodeEntered = 0;
       gState = kNewPinState;
     },
     TRowPen::Green},
    {"INIT MACHINE", Press, NotLimited, [] { gState = kInitConfirmState; }, TRowPen::RedUnlessActs},
};

// The span points at one of the constant arrays above, which live as long as the program, so
// handing it out by value is enough.
struct TPage {
  std::span<const TServiceRow> rows;
  bool guarded;  // a START beyond the rows stops the machine; elsewhere it does nothing
};
// The index is the page number, which v261 and v271 also use: 1 for the statistics, 2 for
// configuration A. Pages 1 and 11 have no rows here.
const TPage kPages[12] = {
    {kOperatorRows, false}, {{}, false},           {kConfigARows, true},    {kConfigBRows, false},
    {kGameOptionRows, true}, {kBillAcceptorRows, true}, {kTouchScreenRows, true}, {kIButtonRows, true},
    {kJackpotRows, true},   {kUpdateRows, true},     {kProtectionRows, true}, {{}, false},
};

}  // namespace

// Set by ProgramKey before state 275 starts; its registered limit of 0 to 2 matches the three key
// rows.
int32_t gIButtonSlot = 0;

// Indexed by the same page number as kPages, so a page moved in one table must be moved in the
// other.
const TServicePageTitle kServicePageTitles[12] = {
    {" OPERATOR`S PAGE ", 230},   {" STATISTICS ", 255},    {" GAME CONFIGURATION A ", 220},
    {" GAME CONFIGURATION B ", 220}, {" GAME OPTIONS ", 250}, {" BILL ACCEPTOR ", 245},
    {" TOUCH SCREEN ", 245},      {" I-BUTTON ", 280},      {" JACKPOT NETWORK ", 240},
    {" UPDATE SOFTWARE ", 240},   {" PROTECTION ", 255},    {" INSTALLED GAMES ", 241},
};

// A page number outside 0 to 11 gives an empty span, so a caller looping over the rows simply
// draws nothing.
std::span<const TServiceRow> ServicePageRows(int32_t page) {
  return page >= 0 && page < 12 ? kPages[page].rows : std::span<const TServiceRow>{};
}

bool ServiceRowActs(const TServiceRow& row) { return !row.acts || row.acts(); }

bool ServiceRowStart(int32_t page, int32_t row) {
  if (page < 0 || page >= 12) return false;
  // Handled before the table lookup because its rows are the installed games. START makes the game
  // on the row current; a row outside the list changes nothing and still counts as handled.
  if (page == kInstalledGamesPage) {
    if (row >= 0 && row < gGamesCount) gGame = gMenuGames[row];
    return true;
  }
  const std::span<const TServiceRow> rows = kPages[page].rows;
  // On JACKPOT NETWORK, with three rows, row 3 gives false; on the unguarded GAME CONFIGURATION B,
  // with eight, row 8 gives true and does nothing. A negative row is treated the same way.
  if (row < 0 || row >= int32_t(rows.size())) return !kPages[page].guarded;
  const TServiceRow& r = rows[row];
  // A row that is inactive or has no action still returns true: false is kept for a page or row
  // that does not exist.
  if (r.start && ServiceRowActs(r)) r.start();
  return true;
}
