#include "platform/canvas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <iterator>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

namespace plat {
namespace {

#ifndef FONT_DIR
#define FONT_DIR "/usr/share/fonts/truetype/liberation"
#endif
#ifndef DEJAVU_FONT_DIR
#define DEJAVU_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

// The cabinet's font families and the free fonts of the same kind that stand in for them, all
// with Cyrillic letters.
std::string FontFile(const std::string& name, bool bold) {
  if (name == "Tahoma")  // a narrow humanist sans, as Tahoma is
    return std::string(DEJAVU_FONT_DIR) + (bold ? "/DejaVuSansCondensed-Bold.ttf" : "/DejaVuSansCondensed.ttf");
  std::string family = "LiberationSans";
  if (name == "Times New Roman") family = "LiberationSerif";
  else if (name == "Courier New") family = "LiberationMono";
  else if (name == "Arial Narrow") family = "LiberationSansNarrow";
  return std::string(FONT_DIR) + "/" + family + (bold ? "-Bold.ttf" : "-Regular.ttf");
}

constexpr size_t kTextsKept = 2048;  // rendered texts kept; the least recently drawn goes first

using TextKey = std::tuple<std::string, int, bool, std::string>;
struct CachedText {
  SDL_Surface* surface;
  std::list<const TextKey*>::iterator use;  // its place in the order of use
};

struct FontCache {
  std::map<std::tuple<std::string, int, bool>, TTF_Font*> fonts;
  // Rendered texts, white on transparent; coloured when blended.
  std::map<TextKey, CachedText> texts;
  std::list<const TextKey*> uses;  // most recently drawn first
  bool ready = false;
  bool failed = false;
};

FontCache& Cache() {
  static FontCache c;
  return c;
}

bool FontsReady(FontCache& c) {
  if (!c.ready && !c.failed) {
    if (TTF_WasInit() || TTF_Init() == 0) c.ready = true;
    else c.failed = true;
  }
  return c.ready;
}

TTF_Font* GetFont(const Font& f) {
  FontCache& c = Cache();
  if (!FontsReady(c)) return nullptr;
  auto key = std::make_tuple(f.name, f.sizePt, f.bold);
  auto it = c.fonts.find(key);
  if (it != c.fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFontDPI(FontFile(f.name, f.bold).c_str(), f.sizePt, 96, 96);
  c.fonts[key] = font;  // a missing font file stays null: text is then not drawn
  return font;
}

SDL_Surface* RenderText(const std::string& text, const Font& f) {
  FontCache& c = Cache();
  auto key = std::make_tuple(f.name, f.sizePt, f.bold, text);
  auto it = c.texts.find(key);
  if (it != c.texts.end()) {
    c.uses.splice(c.uses.begin(), c.uses, it->second.use);
    return it->second.surface;
  }
  TTF_Font* font = GetFont(f);
  if (!font) return nullptr;
  // A full cache gives up one text at a time, so a screen's texts are never all rendered anew
  // in one frame.
  if (c.texts.size() >= kTextsKept) {
    auto oldest = c.texts.find(*c.uses.back());
    SDL_FreeSurface(oldest->second.surface);
    c.uses.pop_back();
    c.texts.erase(oldest);
  }
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  SDL_Surface* argb = nullptr;
  if (rendered) {
    argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
  }
  auto added = c.texts.emplace(std::move(key), CachedText{argb, {}}).first;
  c.uses.push_front(&added->first);
  added->second.use = c.uses.begin();
  return argb;
}

std::mutex gCanvasMutex;  // the tool windows and the cabinet may draw text from different threads

}  // namespace

void FillRect(Surface& s, int left, int top, int right, int bottom, uint32_t colorBgr) {
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  if (right > kScreenW) right = kScreenW;
  if (bottom > kScreenH) bottom = kScreenH;
  if (left >= right) return;
  const uint16_t c = Rgb565FromBgr(colorBgr);
  const int n = right - left;
  for (int y = top; y < bottom; ++y) {
    uint16_t* row = s.Row(y) + left;
    if (n < 16) {
      for (int x = 0; x < n; ++x) row[x] = c;
      continue;
    }
    // Blocks of sixteen the compiler stores as whole vectors; the last block may overlap.
    int x = 0;
    for (; x + 16 <= n; x += 16)
      for (int k = 0; k < 16; ++k) row[x + k] = c;
    for (int k = 0; k < 16; ++k) row[n - 16 + k] = c;
  }
}

void TextOut(Surface& s, int x, int y, const std::string& text, const Font& font) {
  if (text.empty()) return;
  std::lock_guard<std::mutex> lock(gCanvasMutex);
  SDL_Surface* t = RenderText(text, font);
  if (!t) return;
  const int cr = font.color & 0xFF, cg = (font.color >> 8) & 0xFF, cb = (font.color >> 16) & 0xFF;
  for (int ty = 0; ty < t->h; ++ty) {
    const int sy = y + ty;
    if (sy < 0 || sy >= kScreenH) continue;
    const uint32_t* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(t->pixels) + ty * t->pitch);
    uint16_t* dst = s.Row(sy);
    for (int tx = 0; tx < t->w; ++tx) {
      const int sx = x + tx;
      if (sx < 0 || sx >= kScreenW) continue;
      const uint32_t a = src[tx] >> 24;
      if (a == 0) continue;
      uint8_t r, g, b;
      Rgb565ToRgb(dst[sx], r, g, b);
      r = uint8_t((cr * a + r * (255 - a)) / 255);
      g = uint8_t((cg * a + g * (255 - a)) / 255);
      b = uint8_t((cb * a + b * (255 - a)) / 255);
      dst[sx] = Rgb565(r, g, b);
    }
  }
}

void WarmSurface(Surface& s) {
  constexpr size_t kPagePixels = 4096 / sizeof(uint16_t);
  volatile uint16_t* px = s.px;
  for (size_t i = 0; i < std::size(s.px); i += kPagePixels) px[i] = px[i];
}

void TextInit() {
  std::lock_guard<std::mutex> lock(gCanvasMutex);
  FontsReady(Cache());
}

void TextExtent(const std::string& text, const Font& font, int& width, int& height) {
  std::lock_guard<std::mutex> lock(gCanvasMutex);
  width = height = 0;
  TTF_Font* f = GetFont(font);
  if (!f) return;
  TTF_SizeUTF8(f, text.c_str(), &width, &height);
}

}  // namespace plat
