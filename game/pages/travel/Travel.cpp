/*
 * Shows the chosen character at a destination and exchanges the destination's pictures while the
 * page stays up. One chain loads everything for build(); a second one loads only backdrop, outfit
 * and accessory into textures_.incoming, and swap() moves them into the page. Picks arrive through
 * the shared state, and changePlace() acts on them according to built_ and change_. A pick made
 * too early is not lost: build() and swap() each compare the shared pick with shown_ at their end.
 */
#include "game/pages/travel/Travel.h"

#include "engine/core/Log.h"
#include "game/core/Music.h"
#include "game/core/SharedState.h"
#include "game/pages/look/LookLoads.h"
#include "game/core/Face.h"
#include "game/pages/look/LookNames.h"
#include "game/pages/look/PageParts.h"
#include "game/pages/travel/TravelLayout.h"

namespace game {
namespace {

using travel::travelLayout;

// The destination picked on the travel bar, 1 when none or out of range.
bool destinationPicked() {
  const std::optional<int>& picked = state().mytravel;
  return picked && *picked >= 1 && *picked <= travel::kDestinations;
}

// The result is within 1..10 whatever the state holds, which the file names and the music lookup
// need. A pick of 11, for example, is logged and shown as 1.
int pickedDestination() {
  if (destinationPicked()) return *state().mytravel;
  engine::logLine("travel: no destination 1..10 picked; showing destination 1");
  return 1;
}

// An empty choice and any value but 2 give 1, so the layout and file lookups get only 1 or 2.
int chosenCharacter() { return state().selChar.value_or(1) == 2 ? 2 : 1; }

}  // namespace

Travel::Travel()
    : Face(kTravel),
      buildChain_([this](int step) { loadTravel(step); }),
      changeChain_([this](int step) { loadChange(step); }) {}

Travel::~Travel() = default;

// Character and destination are fixed here for the whole build, so a pick made between two load
// steps cannot mix pictures. The cover is made now because the first change may follow directly on
// build().
void Travel::createAsset() {
  character_ = chosenCharacter();
  shown_ = pickedDestination();
  cover_.make();
  buildChain_.start();
}

// Runs without a page, so it reads the shared state itself and tests the pick without the log
// line. Its files and conditions must stay in step with loadTravel().
std::vector<engine::PictureRequest> Travel::picturesAhead() {
  const int k = chosenCharacter();
  const int shown = destinationPicked() ? *state().mytravel : 1;
  const CharacterLook& look = state().look(k);
  std::vector<look::LookFile> files{travel::backdropFile(shown), travel::characterFile(k),
                                    travel::outfitFile(k, shown), look::lashFile(k), look::eyeFile(k, look.eyel)};
  // One picture for both eyes when they are the same.
  if (look.eyer != look.eyel) files.push_back(look::eyeFile(k, look.eyer));
  files.insert(files.end(), {look::cheekFile(k), look::mouthFile(k, look.mouth), look::eyeshadowFile(k),
                             look::nailFile(), look::decorationFile(), travel::accessoryFile(k, shown)});
  std::vector<engine::PictureRequest> pictures;
  for (const look::LookFile& file : files) pictures.push_back(file.path);
  const auto hair = hairPictures(look);
  pictures.insert(pictures.end(), hair.begin(), hair.end());
  return pictures;
}

// Each step loads one picture or skips; step 15 falls to the default and builds. Steps 6 and 14
// skip when there is nothing more to load, so the later numbers stay the same for every look.
void Travel::loadTravel(int step) {
  const CharacterLook& look = state().look(character_);
  const int k = character_;
  const int tint = look::hairTintRow(look);
  switch (step) {
    case 1: return loadTexture(buildChain_, travel::backdropFile(shown_).path, textures_.destination.backdrop);
    case 2: return loadAtlas(buildChain_, travel::characterFile(k), textures_.character);
    case 3: return loadTexture(buildChain_, travel::outfitFile(k, shown_).path, textures_.destination.outfit);
    case 4: return loadAtlas(buildChain_, look::lashFile(k), textures_.lash);
    case 5: return loadAtlas(buildChain_, look::eyeFile(k, look.eyel), textures_.eyeLeft);
    case 6:
      if (look.eyer != look.eyel) return loadAtlas(buildChain_, look::eyeFile(k, look.eyer), textures_.eyeRight);
      textures_.eyeRight = textures_.eyeLeft;  // one picture, decoded once, for both eyes
      return buildChain_.skip();
    case 7: return loadAtlas(buildChain_, look::cheekFile(k), textures_.cheek);
    case 8: return loadTexture(buildChain_, look::mouthFile(k, look.mouth).path, textures_.mouth);
    case 9: return loadAtlas(buildChain_, look::eyeshadowFile(k), textures_.eyeshadow);
    case 10: return loadAtlas(buildChain_, look::nailFile(), textures_.nails);
    case 11: return loadAtlas(buildChain_, look::decorationFile(), textures_.decorations);
    case 12: return loadTexture(buildChain_, travel::accessoryFile(k, shown_).path, textures_.destination.accessory);
    case 13:
      // A free cut needs two atlases, head and side, and a named style one texture. The slots of
      // the other kind stay empty, and build() hands all three to addHair().
      if (look::isFreeCut(look)) return loadAtlas(buildChain_, look::cutHairHeadFile(), textures_.cutHead, tint);
      return loadTexture(buildChain_, look::namedStyleFile(look.hair[0]).path, textures_.namedStyle, tint);
    case 14:
      if (look::isFreeCut(look)) return loadAtlas(buildChain_, look::cutHairSideFile(), textures_.cutSide, tint);
      return buildChain_.skip();
    default: build();
  }
}

// Adds on top of what is there, so the order of the calls in build() is the drawing order.
engine::ImagePtr Travel::addImage(const engine::TexturePtr& texture, const std::string& name, engine::Point at) {
  auto image = namedImage(texture, name, at);
  addChild(image);
  return image;
}

void Travel::build() {
  const travel::TravelLayout& layout = travelLayout(character_);
  const LookRenderer renderer(state().look(character_), character_);
  backdrop_ = addImage(textures_.destination.backdrop, "backdrop", travel::kBackdropAt);
  body_ = addImage(textures_.character->getTexture("body"), "body", layout.body);
  addFace(renderer);
  outfit_ = addImage(textures_.destination.outfit, "outfit", travel::outfitAt(character_, shown_));
  LayerSlot onTop(*this);
  renderer.addHair({textures_.namedStyle, textures_.cutHead, textures_.cutSide}, layout.hair, onTop);
  addHands(renderer, onTop);
  accessory_ = addImage(textures_.destination.accessory, "accessory", travel::accessoryAt(character_, shown_));
  renderer.addFingers(textures_.nails.get(), textures_.decorations.get(), onTop);
  music().playBG(travel::destinationMusic(shown_));
  // Must be set before the event and the check below, since changePlace() returns at once while it
  // is false.
  built_ = true;
  dispatchOnMain(hubevents::kLoadingComplete);
  // Catches a pick made during the build: if the page was loading 3 and the bar now says 7, the
  // change starts here.
  if (anotherPick()) changePlace();
}

// Does not check the range. A pick of 12 counts as another one, and loadPickedDestination() then
// turns it into 1, or just lifts the cover if 1 is already shown.
bool Travel::anotherPick() const { return state().mytravel && *state().mytravel != shown_; }

// The face layers in their own group, scaled and placed for the character.
void Travel::addFace(const LookRenderer& renderer) {
  const travel::TravelLayout& layout = travelLayout(character_);
  sprface_ = std::make_shared<engine::Container>();
  sprface_->setName("sprface");
  LayerSlot slot(*sprface_);
  renderer.addFace({textures_.cheek, textures_.eyeshadow, textures_.eyeLeft, textures_.eyeRight, textures_.lash,
                    textures_.mouth},
                   slot);
  // Scaling the group instead of each layer lets the renderer place the layers in their own
  // unscaled coordinates.
  sprface_->setScale(travel::kGroupScale);
  sprface_->setPosition(layout.faceGroupAt.x, layout.faceGroupAt.y);
  addChild(sprface_);
}

// The hand, the bracelets and the second hand, bottom to top.
void Travel::addHands(const LookRenderer& renderer, LayerSlot& slot) {
  const travel::TravelLayout& layout = travelLayout(character_);
  const engine::TexturePtr secondHand = textures_.character->getTexture("hand2");
  hand_ = addImage(textures_.character->getTexture("hand"), "hand", layout.hand);
  firstBracelet_ = renderer.addBracelet(Bracelet::First, textures_.decorations.get(), slot);
  // Character 2's second hand lies between the two bracelets, while character 1's raised hand goes
  // above both. swapSecondHand() has to restore these same places.
  if (character_ == 2) secondHand_ = addImage(secondHand, "hand2", travel::kZuliSecondHand);
  secondBracelet_ = renderer.addBracelet(Bracelet::Second, textures_.decorations.get(), slot);
  if (travel::raisesSecondHand(character_, shown_)) secondHand_ = addImage(secondHand, "hand2", layout.hand);
}

// While pictures load, a call only leaves a note for swap(). In any other state it starts the
// fade-in from alpha 0, also when a fade is already running. The destination is not read until the
// cover is opaque, so of several picks during the fade-in the last one counts.
void Travel::changePlace() {
  if (!built_) return;  // the build looks at the pick again when it ends
  if (change_ == Change::Loading) {
    pendingPick_ = true;
    return;
  }
  change_ = Change::FadingIn;
  cover_.fadeIn(*this, [this] { loadPickedDestination(); });
}

void Travel::loadPickedDestination() {
  // Cleared just before the pick is read, so a true value later means a pick that came after this
  // reading.
  pendingPick_ = false;
  loading_ = pickedDestination();
  // Going from 3 to 7 and back to 3 during the fade-in ends here: nothing is loaded and the cover
  // just goes away.
  if (loading_ == shown_) {
    change_ = Change::FadingOut;
    cover_.fadeOut([this] { change_ = Change::None; });
    return;
  }
  change_ = Change::Loading;
  changeChain_.start();
}

// Loads beside the textures in use, because the page's images still draw from those until swap().
void Travel::loadChange(int step) {
  travel::DestinationTextures& incoming = textures_.incoming;
  switch (step) {
    case 1: return loadTexture(changeChain_, travel::backdropFile(loading_).path, incoming.backdrop);
    case 2: return loadTexture(changeChain_, travel::outfitFile(character_, loading_).path, incoming.outfit);
    case 3: return loadTexture(changeChain_, travel::accessoryFile(character_, loading_).path, incoming.accessory);
    default: swap();
  }
}

void Travel::swap() {
  travel::DestinationTextures& now = textures_.destination;
  travel::DestinationTextures& incoming = textures_.incoming;
  // Set first, because the positions, the second hand and the music below are all taken from
  // shown_.
  shown_ = loading_;
  swapPicture(backdrop_, now.backdrop, incoming.backdrop, travel::kBackdropAt);
  swapPicture(outfit_, now.outfit, incoming.outfit, travel::outfitAt(character_, shown_));
  swapSecondHand();
  swapPicture(accessory_, now.accessory, incoming.accessory, travel::accessoryAt(character_, shown_));
  music().playBG(travel::destinationMusic(shown_));
  // If 7 and then 9 are picked while 4 loads, only 9 is loaded next, since the shared state holds
  // one pick. A pick that went back to 4 needs no load.
  if (pendingPick_ && anotherPick()) {
    loadPickedDestination();  // the cover is still opaque
    return;
  }
  pendingPick_ = false;
  change_ = Change::FadingOut;
  cover_.fadeOut([this] { change_ = Change::None; });
}

// The new picture takes the old one's place in the page; the old texture
// goes. A picture that did not load leaves the old one where it was.
void Travel::swapPicture(engine::ImagePtr& image, engine::TexturePtr& current, engine::TexturePtr& replacement,
                         engine::Point at) {
  if (!hasPixels(replacement)) {
    Face::release(replacement);
    return;
  }
  // The index is taken before the removal, which moves the children above down by one; inserting
  // at the same index puts them back. The old texture is released only once no image on the page
  // uses it.
  const int index = getChildIndex(image.get());
  auto fresh = namedImage(replacement, image->name(), at);
  removeChild(image, true);
  addChildAt(fresh, index);
  image = fresh;
  Face::release(current);
  current = std::move(replacement);
}

// Character 2's second hand is made again in its place; character 1's is
// only there at the destination where she raises it, just above the
// highest of the second bracelet, the first bracelet and the hand.
void Travel::swapSecondHand() {
  // Also read before the removal. Character 2 has a second hand from the build on, so her index is
  // valid; -1 can occur only for character 1, who does not use it.
  const int oldIndex = secondHand_ ? getChildIndex(secondHand_.get()) : -1;
  if (secondHand_) removeChild(secondHand_, true);
  secondHand_.reset();
  const engine::TexturePtr texture = textures_.character->getTexture("hand2");
  if (character_ == 2) {
    secondHand_ = namedImage(texture, "hand2", travel::kZuliSecondHand);
    addChildAt(secondHand_, oldIndex);
    return;
  }
  if (!travel::raisesSecondHand(character_, shown_)) return;
  const engine::ImagePtr& below = secondBracelet_ ? secondBracelet_ : firstBracelet_ ? firstBracelet_ : hand_;
  secondHand_ = namedImage(texture, "hand2", travelLayout(character_).hand);
  // One above the picture below, so a bracelet at index 8 puts the hand at 9, still under the
  // accessory, as in the build.
  addChildAt(secondHand_, getChildIndex(below.get()) + 1);
}

// Both chains stop before anything is freed, so no late step can write to the textures or build
// again. The image references are dropped last, because the page keeps them besides its child
// list.
void Travel::removeAsset() {
  buildChain_.cancel();
  changeChain_.cancel();
  cover_.dispose();
  textures_.free();
  purge(*this);
  for (auto* image : {&backdrop_, &body_, &outfit_, &hand_, &secondHand_, &accessory_, &firstBracelet_,
                      &secondBracelet_}) {
    image->reset();
  }
  sprface_.reset();
  // With built_ false a late changePlace() does nothing. Resetting change_ keeps a page built
  // again from treating its first pick as one made during a load.
  built_ = false;
  change_ = Change::None;
}

}  // namespace game
