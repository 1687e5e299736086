#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"
#include "game/core/CharacterLook.h"

namespace game {

class SocialShare;

// One entry of the guide progress: its label and its flags (one for the hair
// and colour guides, six for the makeup and nail stations' sub-guides).
struct GuideEntry {
  std::string gName;
  std::vector<bool> flags;
  bool operator==(const GuideEntry&) const = default;
};
using GuideProgress = std::array<GuideEntry, 6>;
// All six entries with every flag false.
GuideProgress freshGuideProgress();

// Page numbers.
enum Page { kTitle = 1, kHair = 2, kHairColor = 3, kMakeup = 4, kNail = 5, kTravel = 6, kOption = 7 };
// The four stations (hair, hair colour, makeup, nail), where the look is changed and saved.
inline bool isStation(int page) { return page >= kHair && page <= kNail; }

// Everything more than one part of the game reads or writes: the stored look
// of both characters, the guide progress, the settings, the run flags and the
// shared textures. The look record, guide progress, settings and start counter
// are stored; the rest lives as long as the process.
struct SharedState {
  // Look record, by character 1 (Tivana) and 2 (Zuli).
  std::array<CharacterLook, 2> looks{CharacterLook::defaults(1), CharacterLook::defaults(2)};
  CharacterLook& look(int character) { return looks[character == 2 ? 1 : 0]; }
  std::optional<int> selChar;  // no value until chosen

  GuideProgress allGuide = freshGuideProgress();

  // Settings.
  double mvolume = 0.25;
  std::string mainlng = "en";

  // Run flags of the shell.
  bool onSound = true;
  bool processing = false;
  bool trueFirst = false;
  bool isInactive = false;
  bool everPlay = false;
  int playPage = 0;
  int playChar = 0;
  bool washFin = false;
  std::string eventName;  // seasonal suffix, always empty
  int eventNum = 0;
  bool conGoogle = false;
  int fullWidth = 0, fullHeight = 0;
  double shellRatioY = 0, shellRatioY2 = 0;  // the shell's screen fit, copied at every hub start

  // Hub members.
  double ratioY = 0;
  double ratioY2 = 0;
  std::string mDevice;
  double scale = 1;
  std::optional<int> mytravel;
  std::array<int, 10> stravel{1, 2, 1, 2, 2, 1, 2, 2, 1, 1};
  int fashionPage = 1;
  bool firstTime = true;
  std::string mtext;
  bool statusFace = false;
  std::shared_ptr<SocialShare> conFacebook;  // made at a hub start while statusFace is false
  int numPlayHaven = 4;
  std::string textversion = "Version 1.0.9";
  int nowPage = 0;
  int goPage = 0;

  // Shared textures (owned here, freed at teardown).
  engine::TexturePtr textureWaitBG;
  engine::TextureAtlasPtr texturetitleAsset;
  engine::TextureAtlasPtr texturetitleAssetBlack;
  engine::TextureAtlasPtr textureTravelAsset;
  engine::TextureAtlasPtr textureCameraAsset;
  engine::TexturePtr textureBlankStrip;
  engine::TextureAtlasPtr textureStar, textureStar2, textureStar3, textureSmoke;

  // How far the title moves its bottom row down: 50 on tall screens (mDevice "5"), else 0.
  double titlePlusbar() const { return mDevice == "5" ? 50 : 0; }
  // The device mark of a screen fit: "5" for a tall stage (ratioY2 over 50), else "".
  static std::string deviceMark(double ratioY2);
  // The volume every sound starts at: mvolume in the foreground, 0 in the background.
  double soundVolume() const { return onSound ? mvolume : 0; }

  // A look field by its composed name: "c" + character + suffix ("c2hair2").
  std::optional<LookValue> lookField(const std::string& composedName) const;
  bool setLookField(const std::string& composedName, const LookValue& value);
};

// The game's one shared state.
SharedState& state();

}  // namespace game
