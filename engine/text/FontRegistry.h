#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Laksaman is the THSarabunNew design with its glyphs scaled up by 150.42 %;
// drawn at the asked size times this factor it has THSarabunNew's own size.
inline constexpr double kLaksamanSizeFactor = 1 / 1.5042;

// The fonts text fields ask for by name and weight. A font is a TrueType
// file registered by the program (on disk or in memory); a name nobody
// registered is looked up among the stand-in fonts of the system font folder
// ("Verdana" is drawn with DejaVu Sans, "THSarabunNew" with Laksaman, Thai
// runs with Noto Sans Thai). Anything else is drawn with the default family.
// Fonts are opened once per pixel size and kept. Main thread only.
class FontRegistry {
 public:
  static constexpr const char* kDefaultFamily = "Verdana";
  // The family that draws the Thai runs a font has no glyphs for.
  static constexpr const char* kThaiFamily = "Noto Sans Thai";

  static FontRegistry& shared();

  FontRegistry();
  ~FontRegistry();
  FontRegistry(const FontRegistry&) = delete;
  FontRegistry& operator=(const FontRegistry&) = delete;

  // Registers a TrueType file for a name and weight, replacing an earlier one.
  // `sizeFactor` scales every size asked of it (kLaksamanSizeFactor for Laksaman
  // standing for THSarabunNew).
  void registerFile(const std::string& name, bool bold, std::string path, double sizeFactor = 1);
  void registerBytes(const std::string& name, bool bold, std::vector<uint8_t> bytes, double sizeFactor = 1);
  // Forgets every registration and every opened font.
  void clear();

  // Where the stand-in fonts are looked for; an empty folder means none.
  void setSystemFontFolder(std::string folder);
  const std::string& systemFontFolder() const { return systemFolder_; }

  // The font for drawing `name` at `size` pixels, or null when no font at all
  // can be opened (said once in the log).
  TTF_Font* font(const std::string& name, bool bold, double size);

 private:
  struct Source {
    std::string path;                                   // or, when empty:
    std::shared_ptr<const std::vector<uint8_t>> bytes;  // the file in memory
    double sizeFactor = 1;
    bool syntheticBold = false;  // a regular face asked to draw bold
    std::string describe() const;
  };
  using FaceKey = std::pair<std::string, bool>;
  struct OpenFont {
    TTF_Font* font = nullptr;
    std::shared_ptr<const std::vector<uint8_t>> bytes;  // kept while the font reads them
  };

  void add(const std::string& name, bool bold, Source source);
  std::vector<Source> candidates(const std::string& name, bool bold) const;
  std::optional<Source> standIn(const std::string& name, bool bold) const;
  TTF_Font* open(const Source& source, int pixelSize, OpenFont& into);
  void closeFonts();
  void logOnce(const std::string& line);

  std::map<FaceKey, Source> registered_;
  struct StandIn {
    const char* file;  // under the system font folder
    double sizeFactor;
  };
  std::map<FaceKey, StandIn> standIns_;
  std::string systemFolder_;
  std::map<std::tuple<std::string, bool, int>, OpenFont> open_;
  std::set<std::string> logged_;
  bool startedTtf_ = false;
};

}  // namespace engine
