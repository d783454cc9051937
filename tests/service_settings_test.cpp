// The built-in settings: the administrator PIN as one 16-bit word of the settings image.
#include <gtest/gtest.h>

#include <type_traits>

#include "kernel/registry.h"
#include "kernel/settings.h"

namespace {

TEST(Settings, TheBuiltInPinIsOneWordOfItsEightPresses) {
  static_assert(std::is_same_v<decltype(gServicePin), uint16_t>,
                "the PIN is packed unmasked into 16 bits of the settings image");
  SettingsDefaults();
  // Presses 3 2 4 1 2 3 1 4, each (button - 1) two bits further up, the first lowest.
  EXPECT_EQ(gServicePin, 0xC936);
  EXPECT_FALSE(reg::Set("gServicePin", "65536")) << "a PIN never spills out of its word";
  SettingsDefaults();
}

}  // namespace
