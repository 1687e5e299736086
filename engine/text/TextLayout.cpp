#include "engine/text/TextLayout.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace engine {
namespace {

// A piece of a line drawn with one font.
struct Run {
  TTF_Font* font = nullptr;
  std::string text;
  bool thai = false;
  int width = 0;
};

struct Line {
  std::vector<Run> runs;
  int width = 0;
  int ascent = 0;
  int descent = 0;
  int height() const { return ascent + descent; }
};

bool isThai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }
bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// The code point starting at `i` (which moves past it). A byte that does not
// start a well-formed sequence reads as U+FFFD on its own.
char32_t nextCodePoint(const std::string& s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || i + length > s.size()) {
    ++i;
    return U'\uFFFD';
  }
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return U'\uFFFD';
    }
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  i += length;
  return c;
}

// Picks the font of each character: the named font where it has the glyph,
// else the Thai family where that has it; spaces stay with the run they are in.
class FontChooser {
 public:
  explicit FontChooser(const TextFormat& format)
      : format_(format), primary_(FontRegistry::shared().font(format.font, format.bold, format.size)) {}

  TTF_Font* primary() const { return primary_; }

  TTF_Font* fontFor(char32_t c, TTF_Font* current) {
    if (isSpace(c) && current) return current;
    if (TTF_GlyphIsProvided32(primary_, c)) return primary_;
    TTF_Font* thai = thaiFont();
    return thai && TTF_GlyphIsProvided32(thai, c) ? thai : primary_;
  }

 private:
  TTF_Font* thaiFont() {
    if (!thaiLooked_) thai_ = FontRegistry::shared().font(FontRegistry::kThaiFamily, format_.bold, format_.size);
    thaiLooked_ = true;
    return thai_;
  }

  const TextFormat& format_;
  TTF_Font* primary_;
  TTF_Font* thai_ = nullptr;
  bool thaiLooked_ = false;
};

// Shaping needs the script: Thai for Thai runs, Latin for the rest.
void setScript(const Run& run) { TTF_SetFontScriptName(run.font, run.thai ? "Thai" : "Latn"); }

Line layOutLine(const std::string& text, FontChooser& fonts) {
  Line line;
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    const char32_t c = nextCodePoint(text, i);
    TTF_Font* font = fonts.fontFor(c, line.runs.empty() ? nullptr : line.runs.back().font);
    if (line.runs.empty() || line.runs.back().font != font) line.runs.push_back(Run{font, {}, false, 0});
    line.runs.back().text.append(text, start, i - start);
    line.runs.back().thai = line.runs.back().thai || isThai(c);
  }
  for (Run& run : line.runs) {
    setScript(run);
    int height = 0;
    TTF_SizeUTF8(run.font, run.text.c_str(), &run.width, &height);
    line.width += run.width;
  }
  line.ascent = TTF_FontAscent(fonts.primary());
  line.descent = -TTF_FontDescent(fonts.primary());
  for (const Run& run : line.runs) {
    line.ascent = std::max(line.ascent, TTF_FontAscent(run.font));
    line.descent = std::max(line.descent, -TTF_FontDescent(run.font));
  }
  return line;
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  if (text.empty() || text.back() == separator) parts.emplace_back();
  return parts;
}

// Fills lines word by word; a word wider than the box gets a line of its own.
std::vector<Line> breakLines(const std::string& text, int boxWidth, FontChooser& fonts) {
  std::vector<Line> lines;
  for (const std::string& paragraph : split(text, '\n')) {
    std::string current;
    for (const std::string& word : split(paragraph, ' ')) {
      const std::string longer = current.empty() ? word : current + " " + word;
      if (!current.empty() && layOutLine(longer, fonts).width > boxWidth) {
        lines.push_back(layOutLine(current, fonts));
        current = word;
      } else {
        current = longer;
      }
    }
    lines.push_back(layOutLine(current, fonts));
  }
  return lines;
}

// Where a line (or the block of lines) starts for the free room beside it.
// Both alignments count 0 for the start, 1 for the centre, 2 for the end.
template <typename Alignment>
int alignedOffset(int free, Alignment alignment) {
  const int where = static_cast<int>(alignment);
  if (where == 0) return 0;
  return where == 1 ? static_cast<int>(std::lround(free / 2.0)) : free;
}

void drawRun(AlphaMask& mask, const Run& run, int left, int top) {
  setScript(run);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return;  // nothing to draw (a run of spaces has no pixels)
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!surface) return;
  SDL_LockSurface(surface);
  for (int row = 0; row < surface->h; ++row) {
    const int y = top + row;
    if (y < 0 || y >= mask.height) continue;
    const auto* pixels = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + row * surface->pitch);
    for (int col = 0; col < surface->w; ++col) {
      const int x = left + col;
      if (x < 0 || x >= mask.width) continue;
      uint8_t& covered = mask.at(x, y);
      covered = std::max(covered, static_cast<uint8_t>(pixels[col] >> 24));
    }
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
}

}  // namespace

AlphaMask drawTextCoverage(const std::string& text, const TextFormat& format, int boxWidth, int boxHeight) {
  AlphaMask mask(boxWidth, boxHeight);
  FontChooser fonts(format);
  if (text.empty() || !fonts.primary()) return mask;
  const std::vector<Line> lines = breakLines(text, boxWidth, fonts);
  int blockHeight = 0;
  for (const Line& line : lines) blockHeight += line.height();
  int top = alignedOffset(boxHeight - blockHeight, format.vAlign);
  for (const Line& line : lines) {
    int left = alignedOffset(boxWidth - line.width, format.hAlign);
    for (const Run& run : line.runs) {
      drawRun(mask, run, left, top + line.ascent - TTF_FontAscent(run.font));
      left += run.width;
    }
    top += line.height();
  }
  return mask;
}

}  // namespace engine
