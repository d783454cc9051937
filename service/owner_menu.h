// The owner's menu (states 800, 802 and 820): nine pages on tabs in Russian, of which the
// games, the last bills and hand payments, the volume and the list of update packages have
// contents. BET leaves it to the idle state.
#pragma once
#include <array>
#include <cstdint>
#include <string>

inline constexpr int32_t kOwnerPages = 9;
inline constexpr int32_t kMaxPackages = 32;
inline constexpr int32_t kOwnerMaxVolume = 15;

extern int32_t gOwnerItem;          // current page (tab), 0 to 8
extern int32_t gOwnerGameSlot;      // selected slot of the installed-games list
extern int32_t gOwnerGameAtEntry;   // gGame when the menu was entered
extern int32_t gOwnerPackageRow;    // selected row of the package list; -1 when none
extern std::string gPackageFileList[kMaxPackages];  // file names of the packages found
extern std::string gPackageNameList[kMaxPackages];  // the packages' names (UTF-8) from their headers
extern int32_t gPackageListCount;   // packages listed, at most 32

inline constexpr std::array<const char*, kOwnerPages> OwnerPageTitles = {
    "Игры", "Статистика", "Звук", "Купюроприёмник", "Клавиши", "Электронные ключи",
    "Установка игр", "Администрирование", "Установки"};

// Rebuilds the package list from the roots of the drives C: to Z:, at most 32 packages.
void ScanPackages();

// The volume as the sound page shows it, 0 to 100.
int32_t OwnerVolumePercent(int32_t volume);

void DrawOwnerMenu();
