// The owner's menu states and the package list of its installation page.
#include "service/owner_menu.h"

#include <cstdio>

#include "cycle/game_dispatch.h"
#include "devices/keyboard.h"
#include "devices/lamps.h"
#include "kernel/fatal.h"
#include "kernel/main_loop.h"
#include "kernel/registry.h"
#include "platform/drives.h"
#include "presentation/resources.h"
#include "presentation/sound.h"
#include "kernel/settings.h"
#include "service/settings_image.h"
#include "service/update.h"

int32_t gOwnerItem = 0;
REGISTER_VAR(gOwnerItem);
int32_t gOwnerGameSlot = 0;
REGISTER_VAR(gOwnerGameSlot);
int32_t gOwnerGameAtEntry = 0;
REGISTER_VAR(gOwnerGameAtEntry);
int32_t gOwnerPackageRow = 0;
REGISTER_VAR(gOwnerPackageRow);
std::string gPackageFileList[kMaxPackages];
REGISTER_VAR(gPackageFileList);
std::string gPackageNameList[kMaxPackages];
REGISTER_VAR(gPackageNameList);
int32_t gPackageListCount = 0;
REGISTER_VAR(gPackageListCount);

namespace {

constexpr int32_t kGamesPage = 0, kSoundPage = 2, kInstallPage = 6;
constexpr uint16_t kMenuState = 802, kRemovalState = 820;
constexpr uint32_t kRemovalDeaf = 30;      // ticks in which the removal box ignores buttons
constexpr uint32_t kRemovalTimeout = 301;  // ticks after which the removal box gives up
constexpr int32_t kVolumeSound = 6;

int32_t GameAtSlot(int32_t slot) {
  if (gGamesCount <= 0) return gGame;
  if (slot < 0) slot = 0;
  if (slot >= gGamesCount) slot = gGamesCount - 1;
  return gMenuGames[slot];
}

// LINE1 and LINE2 turn the tabs round; BET saves and leaves. True when the menu was left.
bool OwnerMenuKeys() {
  if (gBtnLine1) gOwnerItem = gOwnerItem <= 0 ? kOwnerPages - 1 : gOwnerItem - 1;
  if (gBtnLine2) gOwnerItem = gOwnerItem >= kOwnerPages - 1 ? 0 : gOwnerItem + 1;
  if (!gBtnBet) return false;
  SaveSettings();
  ClearButtons();
  LampsOff();
  if (gGame != gOwnerGameAtEntry) ShowLoadingAndLoad();
  SetState(0);
  return true;
}

// The chosen slot's game becomes the current game at once; LINE5 asks to remove it.
void OwnerGamesKeys() {
  if (gBtnLine3 && gOwnerGameSlot >= 1) --gOwnerGameSlot;
  if (gBtnLine4 && gOwnerGameSlot < gGamesCount - 1) ++gOwnerGameSlot;
  gGame = GameAtSlot(gOwnerGameSlot);
  if (gBtnLine5 && gGamesCount > 1) gState = kRemovalState;
}

void OwnerSoundKeys() {
  bool changed = false;
  if (gBtnLine3 && gVolume > 0) --gVolume, changed = true;
  if (gBtnLine4 && gVolume < kOwnerMaxVolume) ++gVolume, changed = true;
  if (changed) PlaySound(kVolumeSound, 0, 0, 63);
}

// The list is read anew on every tick, so a drive plugged in shows at once.
void OwnerInstallKeys() {
  ScanPackages();
  if (gBtnPay) --gOwnerPackageRow;
  if (gBtnHelp) ++gOwnerPackageRow;
  if (gPackageListCount > 0 && gOwnerPackageRow < 0) gOwnerPackageRow = 0;
  if (gOwnerPackageRow >= gPackageListCount) gOwnerPackageRow = gPackageListCount - 1;
}

}  // namespace

int32_t OwnerVolumePercent(int32_t volume) { return volume * 107 / 16; }

void ScanPackages() {
  gPackageListCount = 0;
  for (int32_t i = 0; i < kMaxPackages; ++i) gPackageFileList[i].clear(), gPackageNameList[i].clear();
  const uint32_t drives = plat::LogicalDrives();
  for (char letter = 'C'; letter <= 'Z'; ++letter) {
    if (!(drives >> (letter - 'A') & 1)) continue;
    for (const std::string& file : plat::FindFiles(letter, kPackagePattern)) {
      if (gPackageListCount == kMaxPackages) return;
      if (!OpenPackage(plat::DriveFolder(letter) + "/" + file)) continue;  // gone since the search
      if (ReadPackageMagic() != std::string(PackageMagic, kPackageMagicSize)) {
        ClosePackage();
        FatalError("invalid file!");
      }
      ReadPackageU32();  // reserved
      gPackageName = plat::Cp1251ToUtf8(ReadPackageName());
      ReadPackageU32();  // total
      ClosePackage();
      gPackageFileList[gPackageListCount] = file;
      gPackageNameList[gPackageListCount] = gPackageName;
      ++gPackageListCount;
    }
  }
}

// State 800: the menu opens on its first page with the current game selected.
extern "C" void v800() {
  gOwnerGameAtEntry = gGame;
  gOwnerItem = 0;
  gOwnerPackageRow = -1;
  gOwnerGameSlot = gGame >= 0 && gGame < kGameCount ? gMenuSlot[gGame] : 0;
  gState = kMenuState;
}

// State 802: the tabs, then the keys of the page shown.
extern "C" void v802() {
  if (OwnerMenuKeys()) return;
  switch (gOwnerItem) {
    case kGamesPage: OwnerGamesKeys(); break;
    case kSoundPage: OwnerSoundKeys(); break;
    case kInstallPage: OwnerInstallKeys(); break;
    default: break;
  }
}

// State 820: PAY removes the selected game's pack; any other button or ten seconds cancel.
extern "C" void v820() {
  if (gStateTicks > kRemovalDeaf) {
    if (gBtnPay) {
      std::remove(kGames[gGame].pack);  // a pack that cannot be deleted stays in the list
      ScanInstalledGames();
      if (gOwnerGameSlot >= gGamesCount) gOwnerGameSlot = gGamesCount - 1;
      gGame = GameAtSlot(gOwnerGameSlot);
      gState = kMenuState;
    } else if (AnyButton()) {
      gState = kMenuState;
    }
  }
  if (gStateTicks >= kRemovalTimeout) gState = kMenuState;
}
