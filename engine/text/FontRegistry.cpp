/*
 * Resolves a name, weight and size to an opened SDL_ttf font. font() answers from the open_ cache,
 * or else gathers candidate sources, turns to the default family when there are none, and keeps
 * the first that opens. Changing registrations or the system folder closes the cached fonts, so
 * pointers handed out earlier become invalid and must be asked for again.
 */
#include "engine/text/FontRegistry.h"

#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

FontRegistry& FontRegistry::shared() {
  static FontRegistry registry;
  return registry;
}

FontRegistry::FontRegistry()
    : standIns_{{{kDefaultFamily, false}, {"dejavu/DejaVuSans.ttf", 1}},
                {{kDefaultFamily, true}, {"dejavu/DejaVuSans-Bold.ttf", 1}},
                {{"THSarabunNew", false}, {"tlwg/Laksaman.ttf", kLaksamanSizeFactor}},
                {{"THSarabunNew", true}, {"tlwg/Laksaman-Bold.ttf", kLaksamanSizeFactor}},
                {{kThaiFamily, false}, {"noto/NotoSansThai-Regular.ttf", 1}},
                {{kThaiFamily, true}, {"noto/NotoSansThai-Bold.ttf", 1}}},
      systemFolder_("/usr/share/fonts/truetype") {
  // Only a registry that started the library shuts it down; one that finds it running leaves that
  // to whoever started it.
  if (!TTF_WasInit()) {
    if (TTF_Init() == 0) {
      startedTtf_ = true;
    } else {
      logLine(std::string("text: the font library does not start: ") + TTF_GetError());
    }
  }
}

FontRegistry::~FontRegistry() {
  // Fonts must be closed while the library is still running, so this comes before TTF_Quit.
  closeFonts();
  if (startedTtf_) TTF_Quit();
}

std::string FontRegistry::Source::describe() const {
  return path.empty() ? "a font in memory" : "\"" + path + "\"";
}

void FontRegistry::add(const std::string& name, bool bold, Source source) {
  // A cached font may come from the source being replaced, or from a fallback that the new source
  // should now precede.
  closeFonts();
  registered_[{name, bold}] = std::move(source);
}

void FontRegistry::registerFile(const std::string& name, bool bold, std::string path, double sizeFactor) {
  add(name, bold, Source{std::move(path), nullptr, sizeFactor});
}

void FontRegistry::registerBytes(const std::string& name, bool bold, std::vector<uint8_t> bytes,
                                 double sizeFactor) {
  add(name, bold, Source{"", std::make_shared<const std::vector<uint8_t>>(std::move(bytes)), sizeFactor});
}

void FontRegistry::clear() {
  closeFonts();
  registered_.clear();
  // Messages already given may be logged again after this.
  logged_.clear();
}

void FontRegistry::setSystemFontFolder(std::string folder) {
  closeFonts();
  systemFolder_ = std::move(folder);
}

std::optional<FontRegistry::Source> FontRegistry::standIn(const std::string& name, bool bold) const {
  if (systemFolder_.empty()) return std::nullopt;
  auto found = standIns_.find({name, bold});
  if (found == standIns_.end()) return std::nullopt;
  const std::string path = (std::filesystem::path(systemFolder_) / found->second.file).string();
  std::error_code error;
  // This overload reports a failed lookup through the error code instead of throwing.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  return Source{path, nullptr, found->second.sizeFactor};
}

// The faces that can draw a name, in order of preference: the weight asked
// for (registered, then stand-in), then the other weight of the same name
// (made bold by the font library when bold was asked).
std::vector<FontRegistry::Source> FontRegistry::candidates(const std::string& name, bool bold) const {
  std::vector<Source> out;
  for (bool weight : {bold, !bold}) {
    std::vector<Source> ofWeight;
    if (auto registered = registered_.find({name, weight}); registered != registered_.end()) {
      ofWeight.push_back(registered->second);
    }
    if (auto system = standIn(name, weight)) ofWeight.push_back(*system);
    for (Source& source : ofWeight) {
      source.syntheticBold = bold && !weight;
      out.push_back(std::move(source));
    }
  }
  return out;
}

TTF_Font* FontRegistry::open(const Source& source, int pixelSize, OpenFont& into) {
  SDL_RWops* stream = source.path.empty() ? SDL_RWFromConstMem(source.bytes->data(), static_cast<int>(source.bytes->size()))
                                          : SDL_RWFromFile(source.path.c_str(), "rb");
  // The 1 makes SDL_ttf close the stream, on failure too, so it is not freed here.
  TTF_Font* font = stream ? TTF_OpenFontRW(stream, 1, pixelSize) : nullptr;
  if (!font) {
    logOnce("text: cannot open " + source.describe() + " as a font: " + TTF_GetError());
    return nullptr;
  }
  if (source.syntheticBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  // A memory stream reads the bytes in place, so sharing them here keeps them alive until the font
  // is closed.
  into = OpenFont{font, source.bytes};
  return font;
}

TTF_Font* FontRegistry::font(const std::string& name, bool bold, double size) {
  if (!startedTtf_ && !TTF_WasInit()) return nullptr;
  // Sizes are keyed in steps of 1/64 pixel: 12 gives 768, and 12.004 shares that entry.
  const auto key = std::make_tuple(name, bold, static_cast<int>(std::lround(size * 64)));
  if (auto found = open_.find(key); found != open_.end()) return found->second.font;

  std::vector<Source> sources = candidates(name, bold);
  if (sources.empty() && name != kDefaultFamily) {
    logOnce("text: no font \"" + name + "\" is registered; drawing it with " + kDefaultFamily);
    sources = candidates(kDefaultFamily, bold);
  }
  for (const Source& source : sources) {
    // Size 24 with kLaksamanSizeFactor comes to 15.96 and opens at 16; tiny sizes are held at 1.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(size * source.sizeFactor)));
    OpenFont opened;
    // Cached under the name asked for, even when the default family draws it. Failures are not
    // cached, so a later call tries again.
    if (open(source, pixelSize, opened)) return (open_[key] = opened).font;
  }
  logOnce("text: no font can draw \"" + name + "\"");
  return nullptr;
}

void FontRegistry::closeFonts() {
  for (auto& [key, opened] : open_) TTF_CloseFont(opened.font);
  open_.clear();
}

void FontRegistry::logOnce(const std::string& line) {
  if (logged_.insert(line).second) logLine(line);
}

}  // namespace engine
