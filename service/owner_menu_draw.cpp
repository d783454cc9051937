// The owner's menu screen: the frame with its tabs, the four pages with contents and the
// removal box.
#include <cstdlib>
#include <string>

#include "cycle/game_dispatch.h"
#include "cycle/modes.h"
#include "kernel/main_loop.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "presentation/draw.h"
#include "presentation/resources.h"
#include "money/cash_history.h"
#include "service/owner_menu.h"
#include "kernel/settings.h"
#include "service/service_text.h"
#include "money/counters.h"

namespace {

// Colours, $BBGGRR.
constexpr uint32_t kBackground = 0xFFF0F0;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kYellow = 0x00FFFF;
constexpr uint32_t kSlotGrey = 0xF0F0F0;
constexpr uint32_t kSelected = 0xFFD0D0;
constexpr uint32_t kTabEdge = 0x002000;
constexpr uint32_t kTitleBlue = 0x902020;

// Common pictures.
constexpr int32_t kHeaderBand = 70, kFooterBand = 71, kLogo = 63, kTabStrip = 72, kTab = 73;
constexpr int32_t kVolumeBarOff = 74, kVolumeBarLow = 75, kVolumeBarMid = 76, kVolumeBarHigh = 77;
constexpr uint8_t kTabOpacity = 200;

plat::Surface& Screen() { return plat::TheBackend().Back(); }

// Text on an opaque box of its own size.
void TextOnBox(int32_t x, int32_t y, const std::string& text, const plat::Font& font, uint32_t box) {
  int w = 0, h = 0;
  plat::TextExtent(text, font, w, h);
  // The box is painted before the text, so it also blots out whatever lies under the caption, such
  // as the frame line that some captions cross.
  plat::FillRect(Screen(), x, y, x + w, y + h, box);
  plat::TextOut(Screen(), x, y, text, font);
}

void OwnerTextOut(int32_t x, int32_t y, const std::string& text) {
  TextOnBox(x, y, text, plat::Font{"Tahoma", 10, false, kBlack}, kWhite);
}
void OwnerTextOutHighlighted(int32_t x, int32_t y, const std::string& text) {
  TextOnBox(x, y, text, plat::Font{"Tahoma", 10, false, kBlack}, kSelected);
}
void OwnerTitleOut(int32_t x, int32_t y, const std::string& text) {
  TextOnBox(x, y, text, plat::Font{"Arial Narrow", 18, false, kTitleBlue}, kWhite);
}

void FillOwnerRect(int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour) {
  plat::FillRect(Screen(), left, top, right, bottom, colour);
}

// Width and height include the one-pixel frame: a 64 by 64 box at (25, 225) ends at x 88 and y
// 288, and its inner colour fills 62 by 62 pixels.
void DrawFramedBox(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t frame, uint32_t inner) {
  FillOwnerRect(x, y, x + width, y + height, frame);
  FillOwnerRect(x + 1, y + 1, x + width - 1, y + height - 1, inner);
}

// Gives game 0 when gGame is outside the catalogue, so the lookups in gMenuSlot and kGames that go
// through here stay in range.
int32_t CurrentGame() { return gGame >= 0 && gGame < kGameCount ? gGame : 0; }

// Paints in three layers that must keep this order: the 24 grey slots, the red square of the
// selection, then the yellow installed games. The last layer leaves just a red rim of the
// selection showing.
void DrawOwnerGamesPage() {
  for (int32_t c = 0; c < 8; ++c)
    for (int32_t r = 0; r < 3; ++r) DrawFramedBox(25 + 75 * c, 225 + 75 * r, 64, 64, kBlack, kSlotGrey);
  const int32_t s = gMenuSlot[CurrentGame()];
  // Slot 10 is column 2, row 1: the red square starts at (173, 298) and its slot box at (175,
  // 300), and 68 against 64 pixels leaves a rim of 2 on each side.
  DrawFramedBox(23 + 75 * (s % 8), 223 + 75 * (s / 8), 68, 68, kRed, kRed);
  for (int32_t i = 0; i < gGamesCount; ++i)
    DrawFramedBox(25 + 75 * (i % 8), 225 + 75 * (i / 8), 64, 64, kBlack, kYellow);
  // The same condition under which OwnerGamesKeys accepts LINE5, so the hint and the key agree.
  if (gGamesCount > 1) {
    OwnerTextOut(25, 128, "Выберите одну из установленных игр с помошью клавиш \"Линия 3\" и \"Линия 4\"");
    OwnerTextOut(25, 144, "Для удаления игры нажмите клавишу \"Линия 5\"");
  } else {
    OwnerTextOut(25, 128, "На данном игровом автомате установлена одна игра");
    OwnerTextOut(25, 144, "Нельзя удалить последнюю игру");
  }
  OwnerTitleOut(25, 180, std::string("Выбрана игра ") + kGames[CurrentGame()].title);
}

void DrawOwnerStatisticsPage() {
  OwnerTextOut(25, 128, "Полная статистика доступна владельцу в режиме администратора");
  OwnerTextOut(25, 150, "Последние купюры");
  OwnerTextOut(320, 150, "Последние сьёмы");
  // Bills and hand payments share the row index but not their dates. An entry with amount 0 counts
  // as empty and leaves its half of the row blank, without moving the others up.
  for (int32_t i = 0; i < kCashHistorySize; ++i) {
    const int32_t y = 170 + 16 * i;
    if (gBillHistory[i].Amount) {
      OwnerTextOut(25, y, ServiceDateTimeText(gBillHistory[i].DateTime));
      OwnerTextOut(200, y, std::to_string(gBillHistory[i].Amount));
    }
    if (gHandoutHistory[i].Amount) {
      OwnerTextOut(320, y, ServiceDateTimeText(gHandoutHistory[i].DateTime));
      OwnerTextOut(500, y, ServiceMoneyText(int32_t(gHandoutHistory[i].Amount)));
    }
  }
  OwnerTextOut(25, 385, "Баланс:");
  // The current credit is part of this balance, unlike the BALANCE (IN-OUT) line of the service
  // page, which is gIn - gOut alone.
  OwnerTextOut(100, 385, ServiceMoneyText(int32_t(gCredit + gIn - gOut)));
}

void DrawOwnerSoundPage() {
  OwnerTextOut(25, 128, "Настройте уровень звука с помошью клавиш \"Линия 3\" (тише) и \"Линия 4\" (Громче)");
  DrawFramedBox(96, 185, 446, 82, kBlack, kWhite);
  // Drawn after the frame because it starts 7 pixels above the frame's top edge and its white box
  // interrupts that line. Volume 15 gives 15 * 107 / 16 = 100, volume 7 gives 46.
  OwnerTextOut(270, 178, " Громкость " + std::to_string(OwnerVolumePercent(gVolume)) + "% ");
  for (int32_t i = 0; i < kOwnerMaxVolume; ++i) {
    // Bars count from 0, so gVolume is the first one that is off. At volume 11, bars 0 to 9 are
    // low, bar 10 is mid and bars 11 to 14 are off.
    const int32_t bar = i >= gVolume ? kVolumeBarOff : i < 10 ? kVolumeBarLow : i < 12 ? kVolumeBarMid : kVolumeBarHigh;
    DrawCommonImage(bar, 164 + 21 * i, 200);
  }
}

void DrawOwnerInstallPage() {
  OwnerTextOut(25, 128, "Для установки игр подключите к USB-разьёму системной платы флеш-накопитель");
  OwnerTextOut(25, 144, "с программным обеспечением.");
  OwnerTextOut(25, 165, "Список доступных программ:");
  DrawFramedBox(19, 190, 601, 240, kBlack, kWhite);
  // Leaving here matters for the bar below: with no packages the row is negative, and -1 would put
  // the bar at y 182, above the list. With packages present, OwnerInstallKeys keeps the row inside
  // the list.
  if (gPackageListCount == 0) {
    OwnerTextOut(25, 185, "Обновления не обнаружены");
    return;
  }
  const int32_t row = gOwnerPackageRow;
  FillOwnerRect(20, 200 + 18 * row, 619, 218 + 18 * row, kSelected);
  for (int32_t i = 0; i < gPackageListCount; ++i) {
    // The two functions differ in the colour of the text's box. The chosen row needs the bar's own
    // colour, or white boxes would cut into the bar.
    auto out = i == row ? OwnerTextOutHighlighted : OwnerTextOut;
    out(25, 200 + 18 * i, gPackageFileList[i]);
    out(180, 200 + 18 * i, gPackageNameList[i]);
  }
}

// State 820 is entered from the games page, which is drawn again here so that the box lies on top
// of it. The game named is the one whose pack v820 deletes on PAY.
void DrawDeleteGameConfirm() {
  DrawOwnerGamesPage();
  DrawFramedBox(106, 305, 426, 54, kRed, kWhite);
  OwnerTitleOut(270, 291, " Внимание! ");
  OwnerTextOut(170, 315, std::string("Вы действительно хотите удалить игру ") + kGames[CurrentGame()].title + " ?");
  OwnerTextOut(129, 331, "Для удаления нажмите клавишу \"PAY\", другие клавиши - отмена");
}

}  // namespace

// Repaints the whole screen from the background up, so nothing of the previous page or of the
// removal box has to be erased.
void DrawOwnerMenu() {
  FillOwnerRect(0, 0, plat::kScreenW, plat::kScreenH, kBackground);
  StretchCommonImage(kHeaderBand, 0, 0, 640, 47);
  StretchCommonImage(kFooterBand, 0, 464, 640, 32);
  DrawCommonImage(kLogo, 467, 12);
  // Three nested fills, each one pixel smaller on every side, leave a black outline one pixel wide
  // with white on both sides of it.
  FillOwnerRect(7, 100, 632, 452, kWhite);
  FillOwnerRect(8, 101, 631, 451, kBlack);
  FillOwnerRect(9, 102, 630, 450, kWhite);
  DrawCommonImage(kTabStrip, 8, 54);
  for (int32_t i = 0; i < kOwnerPages; ++i) {
    // Tabs are 47 pixels wide at a pitch of 48, which leaves a gap of one; the last tab runs from
    // 393 to 440.
    const int32_t left = 9 + 48 * i, right = 56 + 48 * i;
    if (i != gOwnerItem) {
      DrawListImageStretched(DXImageListTemp, kTab, left, 55, right - left, 101 - 55, kTabOpacity);
    } else {
      // White over the page's black top line at y 101 opens the selected tab into the page; the
      // other tabs end just above that line and leave it whole.
      FillOwnerRect(left, 101, right, 102, kWhite);
      FillOwnerRect(left, 53, right, 54, kTabEdge);
    }
  }
  if (gOwnerItem >= 0 && gOwnerItem < kOwnerPages) OwnerTitleOut(25, 102, OwnerPageTitles[size_t(gOwnerItem)]);
  // The case numbers are positions in OwnerPageTitles and must move with them. A page without a
  // case shows its title alone.
  switch (gOwnerItem) {
    case 0: DrawOwnerGamesPage(); break;
    case 1: DrawOwnerStatisticsPage(); break;
    case 2: DrawOwnerSoundPage(); break;
    case 6: DrawOwnerInstallPage(); break;
    default: break;
  }
  if (gState == 820) DrawDeleteGameConfirm();
}
