// Keys of the PC keyboard as the Windows virtual-key codes that the button read expects.
#pragma once
#include <cstdint>

namespace plat {

// The code of a key from the character its layout gives (an SDL key code: the character itself
// for printable keys) and its place on the keyboard (a USB usage, which SDL's scan code is);
// 255 for a key without a code of its own.
uint16_t VirtualKeyCode(int32_t keycode, int32_t scancode);

}  // namespace plat
