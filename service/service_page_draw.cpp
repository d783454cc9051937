// The service page: header, frame, cursor bar, the page's rows and extras, the page wipe and the
// six on-screen buttons.
#include <cstdio>
#include <string>

#include "kernel/game_catalogue.h"
#include "kernel/fatal.h"
#include "kernel/main_loop.h"
#include "kernel/date_time.h"
#include "money/counters.h"
#include "presentation/draw.h"
#include "presentation/resources.h"
#include "money/cash_history.h"
#include "service/service.h"
#include "service/service_draw.h"
#include "service/service_procs.h"
#include "service/service_rows.h"
#include "service/service_screens.h"
#include "service/service_text.h"
#include "kernel/settings.h"

namespace {

constexpr int32_t kRowsTop = 86;
constexpr int32_t kRowPitch = 16;
constexpr int32_t kLabelX = 30;
constexpr int32_t kValueX = 330;
constexpr int32_t kTitleY = 61;
constexpr const char* kHidden = "-HIDDEN-";

// Common pictures of the on-screen buttons.
constexpr int32_t kPayButton = 49, kHelpButton = 50, kLine1Button = 51, kLine2Button = 52,
                  kLineButton = 53, kBetButton = 54, kStartButton = 55;

// Row 3 is at 86 + 48 = 134. Labels, values and the page wipe share this formula and so stay
// aligned.
int32_t RowY(int32_t row) { return kRowsTop + kRowPitch * row; }

uint32_t PenColour(TRowPen pen, bool acts) {
  switch (pen) {
    case TRowPen::Green: return kServiceGreen;
    case TRowPen::Grey: return kServiceGrey;
    case TRowPen::GreyUnlessActs: return acts ? kServiceGreen : kServiceGrey;
    case TRowPen::RedUnlessActs: return acts ? kServiceRed : kServiceGrey;
  }
  // Reached just for a pen value outside the enumerators.
  return kServiceGreen;
}

void DrawRows(int32_t page) {
  int32_t r = 0;
  for (const TServiceRow& row : ServicePageRows(page)) {
    // Worked out on every draw, so a row changes colour as soon as ServiceRowActs changes its
    // answer.
    const uint32_t colour = PenColour(row.pen, ServiceRowActs(row));
    ServiceText(kLabelX, RowY(r), row.label, colour);
    // A row may have no value function; it then shows its label alone.
    if (row.value) ServiceText(kValueX, RowY(r), row.value(), colour);
    ++r;
  }
}

void DrawOperatorExtras() {
  ServiceText(30, 150, "LAST BILL VALUE");
  ServiceText(330, 150, "LAST HANDOUT");
  for (int32_t i = 0; i < kCashHistorySize; ++i) {
    const int32_t y = 170 + 16 * i;
    // Amount 0 marks an empty entry; its place stays blank.
    if (gBillHistory[i].Amount != 0) {
      ServiceText(30, y, ServiceDateTimeText(gBillHistory[i].DateTime));
      ServiceText(200, y, std::to_string(gBillHistory[i].Amount));
    }
    if (gHandoutHistory[i].Amount != 0) {
      ServiceText(330, y, ServiceDateTimeText(gHandoutHistory[i].DateTime));
      ServiceText(500, y, ServiceMoneyText(int32_t(gHandoutHistory[i].Amount)));
    }
  }
}

void DrawStatistics() {
  // Without full administrator rights the totals and the percentage read -HIDDEN-, while the
  // balance, the key input and the credit stay visible.
  const bool admin = ServiceFullAdmin();
  const bool credit = gCredit > 0;
  struct Line {
    const char* label;
    std::string value;
    uint32_t colour;
  } lines[] = {
      {"BALANCE (IN-OUT):", ServiceMoneyText(int32_t(gIn - gOut)), kServiceGreen},
      {"TOTAL IN:", admin ? ServiceMoneyText(int32_t(gIn)) : kHidden, kServiceGreen},
      {"TOTAL OUT:", admin ? ServiceMoneyText(int32_t(gOut)) : kHidden, kServiceGreen},
      {"ACTUAL PERCENTAGE:", admin ? ActualPercentageText(gIn, gOut) : kHidden, kServiceGreen},
      {"TOTAL KEY INPUT:", ServiceMoneyText(int32_t(gKeyIn)), kServiceGreen},
      {"CREDIT:", ServiceMoneyText(int32_t(gCredit)), credit ? kServiceRed : kServiceGreen},
      {"CURRENT DATE/TIME", ServiceDateTimeText(ServiceNow()), kServiceGreen},
      {"POWER ON DATE/TIME", ServiceDateTimeText(gStartTime), kServiceGreen},
  };
  int32_t r = 0;
  for (const Line& l : lines) {
    ServiceText(kLabelX, RowY(r), l.label, l.colour);
    ServiceText(kValueX, RowY(r), l.value, l.colour);
    ++r;
  }
}

void DrawConfigAExtras() {
  // y 230 is row 9 of the page grid, one blank row below the page's eight rows.
  ServiceText(30, 230, "ACTUAL PERCENTAGE:", kServiceGrey);
  ServiceText(330, 230, ServiceFullAdmin() ? ActualPercentageText(gIn, gOut) : kHidden, kServiceGrey);
}

void DrawVolumeMarks() {
  if (gVolume == 0) {
    ServiceText(kValueX, RowY(0), "OFF");
    return;
  }
  // One colour for the whole strip: from volume 7 on all the marks turn red, including the first
  // six.
  const uint32_t colour = gVolume >= 7 ? kServiceRed : kServiceGreen;
  for (int32_t i = 0; i < gVolume; ++i) ServiceText(kValueX + 8 * i, RowY(0), "I", colour);
}

void DrawProtectionExtras() {
  // Row 1 is where v251 takes LINE3 and LINE4 together to enter the finance block state, under the
  // same gLimited test, so the warning shows while that is possible.
  if (gServiceRow == 1 && !gLimited)
    ServiceText(130, 266, "WARNING: ALL SATISTICS WILL BE DELETED!", kServiceRed);
  ServiceText(30, 150, "LAST INIT MACHINE:", kServiceGrey);
  ServiceText(330, 150, ServiceDateTimeText(gLastInitDate), kServiceGrey);
  ServiceText(30, 166, "INIT COUNTER:", kServiceGrey);
  ServiceText(330, 166, std::to_string(gInitCounter), kServiceGrey);
}

void DrawInstalledGames() {
  for (int32_t i = 0; i < gGamesCount; ++i) {
    const int32_t g = gMenuGames[i];
    // An index outside the catalogue leaves its row blank instead of closing the gap, so row i
    // still stands for gMenuGames[i], the order the cursor counts in.
    if (g < 0 || g >= kGameCount) continue;
    ServiceText(kLabelX, RowY(i), kGames[g].title);
    if (g == gGame) ServiceText(kValueX, RowY(i), "ACTIVE");
  }
}

void DrawPageContents() {
  const int32_t page = gServicePage;
  // Checked before the page number is used as an index into the title table.
  if (page < 0 || page > 11) FatalError("Not found service drawing proc");
  const TServicePageTitle& t = kServicePageTitles[page];
  // The title starts at y 61, above the frame's top line at y 70, and its black box interrupts
  // that line, so the frame has to be drawn first.
  ServiceTextOnBlack(t.x, kTitleY, t.title);
  DrawRows(page);
  switch (page) {
    case 0: DrawOperatorExtras(); break;
    case 1: DrawStatistics(); break;
    case 2: DrawConfigAExtras(); break;
    case 4: DrawVolumeMarks(); break;
    case 5: ServiceText(55, 266, "NOTE: ACCEPT OPTIONS AVAILABLE ONLY FOR APEX 5000 SERIES"); break;
    case 10: DrawProtectionExtras(); break;
    case 11: DrawInstalledGames(); break;
    default: break;
  }
}

// Uncovers the rows from the top, one every two ticks, by blacking out what is still hidden. At 11
// the black starts at y 103 and row 0 is visible. Drawing itself counts gPageWipe down, so a
// second call in one tick would speed up the wipe.
void DrawPageWipe() {
  if (gPageWipe <= 0) return;
  if (gTick % 2 == 0) --gPageWipe;
  // The fill stays inside the frame and stops at 310, where the two hint lines begin.
  ServiceFill(17, RowY(12 - gPageWipe) + 1, 623, 310, kServiceBlack);
}

void DrawScreenButtons() {
  DrawCommonImage(kPayButton, 115, 378);
  DrawCommonImage(kHelpButton, 115, 428);
  // Five plain line buttons, 43 pixels apart; the LINE1 and LINE2 pictures then cover the first
  // two, so they must follow this loop.
  for (int32_t i = 0; i < 5; ++i) DrawCommonImage(kLineButton, 194 + 43 * i, 386);
  DrawCommonImage(kLine1Button, 194, 386);
  DrawCommonImage(kLine2Button, 237, 386);
  DrawCommonImage(kBetButton, 409, 386);
  DrawCommonImage(kStartButton, 456, 386);
}

}  // namespace

std::string ActualPercentageText(uint32_t in, uint32_t out) {
  if (in == 0) return "0.00";  // nothing put in: no percentage to divide out
  char buf[32];
  // The division is done in double because whole numbers would cut most ratios to 0: in 200 and
  // out 150 give "75.00".
  std::snprintf(buf, sizeof buf, "%.2f", double(out) / double(in) * 100.0);
  return buf;
}

// The order matters from here on: the cursor bar goes under the transparent row text, and the wipe
// comes after the contents it has to hide.
void DrawServicePage() {
  ServiceFill(0, 0, 640, 480, kServiceBlack);
  ServiceText(25, 10, "SERVICE MODE -");
  ServiceText(165, 10, ServiceLevelName());
  ServiceLine(15, 30, 625, 30, 2, kServiceGreen);
  ServiceFrame(15, 70, 625, 360, 2, kServiceGreen);
  ServiceText(375, 32, "KERNEL VERSION: " + gBuildDate);
  ServiceText(25, 32, "GAME ID: SELVARIS MULTIGAMES 1.02");
  ServiceText(14, 362, "PAGE " + std::to_string(gServicePage + 1));
  // Page 1 has no rows to select, so it gets no bar. Elsewhere the bar is one row high and starts
  // a pixel below the row's text position: row 2 has its text at y 118 and its bar from 119 to
  // 134.
  if (gServicePage != 1)
    ServiceFill(16, 87 + 16 * gServiceRow, 624, 103 + 16 * gServiceRow, kServiceDarkGreen);
  ServiceText(108, 310, "USE \"PAY\" AND \"HELP\" BUTTON TO MOVE CURSOR");
  ServiceText(58, 326, "\"LINE1\", \"LINE3(5)\" TO SELECT PAGE, \"START\" TO SELECT ITEM");
  DrawPageContents();
  DrawPageWipe();
  DrawScreenButtons();
}
