/*
 * Loads the title's pictures one step at a time, then builds the page in one go and reports it
 * ready. createAsset starts the chain, whose steps fetch the atlas and the two tinted hair
 * pictures; the step after them calls build. When both characters have the same hair, one texture
 * serves both. Building also changes the saved game, since each character's last named style
 * becomes her current hair.
 */
#include "game/pages/title/Title.h"

#include "game/core/MyShare.h"
#include "game/core/Placements.h"
#include "game/core/SharedState.h"
#include "game/core/SoundLoad.h"
#include "game/pages/look/LookLoads.h"
#include "game/pages/look/LookNames.h"
#include "game/pages/look/PageParts.h"
#include "game/core/Face.h"

namespace game {
namespace {

constexpr double kHairScale = 0.406;
constexpr double kButtonScale = 0.8;

// A picture of the title atlas, in build order; `barred` pictures move down
// with the bar offset.
struct TitlePicture {
  const char* name;
  const char* frame;
  engine::Point at;
  bool barred;
};
constexpr TitlePicture kHands[] = {
    {"imgHand", "hand", {-14.05, 474.7}, false},
    {"c1earring", "ear1", {129.6, 419.35}, false},
    {"c2earring", "ear2", {502.25, 419.4}, false},
    {"hand2", "hand2", {430, 544.4}, false},
    {"imgChaBar", "frontBar", {0, 765.8}, true},
    {"imgFontTivana", "fontTivana", {78.25, 779.55}, true},
    {"imgFontZuli", "fontZuli", {505.55, 795.3}, true},
};

// A button at 0.8; a `centred` one is moved by a tenth of its full size so
// that it stays centred on the spot the full-size one would cover.
struct TitleButton {
  const char* name;
  const char* up;
  const char* down;
  engine::Point at;
  bool barred, centred;
};
constexpr TitleButton kButtons[] = {
    {"btnoption", "Option1", "Option2", {35, 890}, true, true},
    {"btnFB", "facebook", nullptr, {400, 905}, true, false},
    {"btnKesto", "kesto", nullptr, {275, 905}, true, false},
    {"btnmoregame", "moreGame1", "moreGame2", {517.85, 953.45}, false, true},
};

// The same late style and the same hair[1] are taken to mean the same tinted picture. The loading
// steps and picturesAhead() both ask here, so they agree on how many hair pictures there are.
bool sharesHair(const CharacterLook& tivana, const CharacterLook& zuli) {
  return zuli.late == tivana.late && zuli.hair[1] == tivana.hair[1];
}

look::LookFile characterAssetFile() {
  return {"assetMain/characterAsset" + state().eventName + ".png", "characterAssetXML"};
}

// A character's last named style in her colour.
engine::PictureRequest hairPicture(const CharacterLook& look) {
  return tintedPicture(look::namedStyleFile(look.late).path, look::hairTintRow(look));
}

}  // namespace

Title::Title() : Face(kTitle), chain_([this](int step) { loadTitleTexture(step); }) {}

Title::~Title() = default;

void Title::createAsset() {
  // Read before the chain starts, because build() places the barred pictures and buttons with it.
  plusbar_ = state().titlePlusbar();
  chain_.start();
}

void Title::loadTitleTexture(int step) {
  const CharacterLook& tivana = state().look(1);
  const CharacterLook& zuli = state().look(2);
  switch (step) {
    case 1: return loadAtlas(chain_, characterAssetFile(), textureCharacterAsset_);
    case 2: return loadRequestedTexture(chain_, hairPicture(tivana), texturec1Hair0_);
    case 3:
      // Skipping leaves texturec2Hair0_ null, which addPictures() reads as the sign to use the
      // first hair for both.
      if (sharesHair(tivana, zuli)) return chain_.skip();
      return loadRequestedTexture(chain_, hairPicture(zuli), texturec2Hair0_);
    default: build();
  }
}

// Has to list the same pictures, in the same order and under the same condition, as
// loadTitleTexture() loads them.
std::vector<engine::PictureRequest> Title::picturesAhead() {
  const CharacterLook& tivana = state().look(1);
  const CharacterLook& zuli = state().look(2);
  std::vector<engine::PictureRequest> pictures{characterAssetFile().path, hairPicture(tivana)};
  if (!sharesHair(tivana, zuli)) pictures.push_back(hairPicture(zuli));
  return pictures;
}

void Title::build() {
  addPictures();
  addButtons();
  // Written before the save, so the stored game already has the style shown here.
  for (int character : {1, 2}) state().look(character).hair[0] = state().look(character).late;
  MyShare::saveGame();
  announce();
}

// The order of adding is the order of stacking: background, then hair, then the hands, earrings
// and name plates over it. With a plusbar_ of 50, the barred imgChaBar moves from y 765.8 to
// 815.8, while imgHand stays at 474.7.
void Title::addPictures() {
  const auto frame = [this](const char* name) { return textureCharacterAsset_->getTexture(name); };
  addChild(namedImage(frame("characterbg"), "imgChaBG", {0, -171}));
  const engine::TexturePtr& zuliHair = texturec2Hair0_ ? texturec2Hair0_ : texturec1Hair0_;
  for (const auto& [texture, name, at] : {std::tuple{texturec1Hair0_, "hairhair1", engine::Point{7.25, 208.4}},
                                          std::tuple{zuliHair, "hairhair2", engine::Point{379.45, 209.45}}}) {
    auto hair = namedImage(texture, name, at);
    hair->setScale(kHairScale);
    addChild(hair);
  }
  for (const TitlePicture& picture : kHands) {
    auto image = namedImage(frame(picture.frame), picture.name,
                            {picture.at.x, picture.at.y + (picture.barred ? plusbar_ : 0)});
    addChild(image);
    setMember(picture.name, image);
  }
}

void Title::addButtons() {
  // A button without a pressed picture has a null `down`, which becomes a null texture instead of
  // a lookup in the atlas.
  const auto frame = [this](const char* name) { return name ? textureCharacterAsset_->getTexture(name) : nullptr; };
  for (const TitleButton& entry : kButtons) {
    auto button = namedButton(frame(entry.up), frame(entry.down), entry.name);
    // Measured before setScale, so this is a tenth of the full size. A 200-wide button shrinks to
    // 160, and moving it by 20 leaves 20 free on either side.
    const double shiftX = entry.centred ? button->width() / 10 : 0;
    const double shiftY = entry.centred ? button->height() / 10 : 0;
    button->setPosition(entry.at.x + shiftX, entry.at.y + shiftY + (entry.barred ? plusbar_ : 0));
    button->setScale(kButtonScale);
    button->addEventListener(engine::events::kTriggered, [this](engine::Event& event) { triggerTitle(event); });
    addChild(button);
  }
  mctapsel_ = namedImage(frame("tapsel"), "mctapsel", {162, kMarkerTop + plusbar_});
  mctapsel_->addEventListener(engine::events::kEnterFrame, [this](engine::Event&) { bobMarker(); });
  addChild(mctapsel_);
}

// Moves one step a frame between the two ends and spends a frame at each end only turning round.
// The ends are compared exactly, so kMarkerStep must land on them precisely; a step that jumped
// past an end would never turn.
void Title::bobMarker() {
  const double y = mctapsel_->y();
  if (emc_) {
    if (y == kMarkerBottom + plusbar_) {
      emc_ = false;
    } else {
      mctapsel_->setY(y + kMarkerStep);
    }
  } else if (y == kMarkerTop + plusbar_) {
    emc_ = true;
  } else {
    mctapsel_->setY(y - kMarkerStep);
  }
}

void Title::triggerTitle(engine::Event& event) {
  const std::string name = targetName(event);
  if (name == "btnoption") {
    SoundLoad::play("press");
    dispatchOnMain(hubevents::kGotoOption);
  } else if (name == "btnmoregame") {
    SoundLoad::play("press");
    requestPlacement("more_games");
  } else if (name == "btnFB" || name == "btnKesto") {
    // The two link buttons play no sound, and clear the shared processing flag before the address
    // opens.
    state().processing = false;
    openSettingAddress(name == "btnFB" ? "makerFacebookLink" : "makerSiteLink");
  }
}

void Title::announce() {
  if (state().firstTime) {
    // The flag lives in the shared state and is cleared before the event goes out, so a title
    // built later sends kLoadingComplete instead.
    state().firstTime = false;
    dispatchOnMain(hubevents::kFirstTitle);
  } else {
    dispatchOnMain(hubevents::kLoadingComplete);
  }
}

void Title::removeAsset() {
  // Comes first, so that no load still under way goes on to fill a texture or build the page after
  // the release.
  chain_.cancel();
  Face::release(textureCharacterAsset_);
  Face::release(texturec1Hair0_);
  Face::release(texturec2Hair0_);
  mctapsel_.reset();
  purge(*this);
}

}  // namespace game
