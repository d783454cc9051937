// The window's keys as virtual-key codes, in the keyboard layouts a cabinet meets.
#include <gtest/gtest.h>

#include "platform/keys.h"

namespace {

// Places on the keyboard (USB usages).
constexpr int32_t kPlaceA = 4, kPlaceC = 6, kPlaceM = 16, kPlace1 = 30, kPlace0 = 39;
constexpr int32_t kPlaceEnter = 40, kPlaceEsc = 41, kPlaceSpace = 44, kPlaceLeftBracket = 47;
constexpr int32_t kPlaceKeypad1 = 89;
// Set together with the place, so keypad 1 arrives as 0x40000059, far above any character's code.
constexpr int32_t kNonPrintable = 1 << 30;  // key codes of keys without a character

TEST(WindowKeys, EveryLayoutGivesTheCodesOfTheButtonRead) {
  struct Case {
    const char* what;
    // The character the layout gives the key, then its place; place 4 comes once with 0x0444 and
    // once with 'q'.
    int32_t keycode, scancode;
    uint16_t code;
  };
  // A Latin letter wins over its place: 'q' at place 4 gives 81, not 65. A Cyrillic letter or
  // number-row symbol falls back to the place, so '&' at 30 gives 49; 0x0445 at the left bracket
  // finds no Latin letter there and gives 255.
  const Case cases[] = {
      {"C on a Latin layout", 'c', kPlaceC, 67},
      {"the same key on the Russian layout", 0x0441, kPlaceC, 67},
      {"A on the Russian layout", 0x0444, kPlaceA, 65},
      {"a Latin layout's own letter decides", 'q', kPlaceA, 81},
      {"a Latin layout's punctuation stays", ',', kPlaceM, 188},
      {"digit 1", '1', kPlace1, 49},
      {"digit 1 of a layout with symbols on the number row", '&', kPlace1, 49},
      {"digit 0", '0', kPlace0, 48},
      {"Enter", 13, kPlaceEnter, 13},
      {"Esc", 27, kPlaceEsc, 27},
      {"Space", ' ', kPlaceSpace, 32},
      {"keypad 1 keeps its own code", kNonPrintable | kPlaceKeypad1, kPlaceKeypad1, 97},
      {"a Russian letter off the Latin letters", 0x0445, kPlaceLeftBracket, 255},
  };
  // A failing row does not stop the others.
  for (const Case& c : cases) EXPECT_EQ(plat::VirtualKeyCode(c.keycode, c.scancode), c.code) << c.what;
}

}  // namespace
