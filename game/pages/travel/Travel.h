#pragma once
#include "engine/display/Image.h"
#include "game/core/Face.h"
#include "game/core/LoadChain.h"
#include "game/pages/look/LookRenderer.h"
#include "game/pages/travel/TravelCover.h"
#include "game/pages/travel/TravelTextures.h"

namespace game {

// Page 6: the chosen character with her whole look before one of ten
// destinations, in its outfit and accessory, with its music. The page has no
// controls; the hub's travel bar picks destinations (state().mytravel) and
// calls changePlace().
//
// A change fades a black cover in over 20 frames, loads the destination's
// backdrop, outfit and accessory, swaps them in together under the cover and
// fades it out over 20 frames. The destination is read once, when the
// loading starts; a pick while the pictures load is kept as the one pending
// pick and loaded right after the swap, so one swap never mixes two
// destinations and only one picture loads at a time.
class Travel : public Face {
 public:
  Travel();
  ~Travel() override;

  // The pictures the page loads as it builds, in its chain's order.
  static std::vector<engine::PictureRequest> picturesAhead();

  void createAsset() override;
  void removeAsset() override;
  // The travel bar has set state().mytravel to another destination.
  void changePlace();

  // The destination shown (1..10).
  int destination() const { return shown_; }
  bool built() const { return built_; }
  const travel::TravelCover& cover() const { return cover_; }

 private:
  enum class Change { None, FadingIn, Loading, FadingOut };

  void loadTravel(int step);
  void build();
  void addFace(const LookRenderer& renderer);
  void addHands(const LookRenderer& renderer, LayerSlot& slot);
  // The travel bar holds a destination other than the one shown.
  bool anotherPick() const;
  void loadChange(int step);
  void loadPickedDestination();
  void swap();
  void swapPicture(engine::ImagePtr& image, engine::TexturePtr& current, engine::TexturePtr& replacement,
                   engine::Point at);
  void swapSecondHand();
  engine::ImagePtr addImage(const engine::TexturePtr& texture, const std::string& name, engine::Point at);

  int character_ = 1;
  int shown_ = 1;     // the destination on the page
  int loading_ = 1;   // the destination the change chain loads
  bool built_ = false;
  bool pendingPick_ = false;
  Change change_ = Change::None;

  travel::TravelTextures textures_;
  travel::TravelCover cover_;
  LoadChain buildChain_;
  LoadChain changeChain_;

  engine::ImagePtr backdrop_, body_, outfit_, hand_, secondHand_, accessory_, firstBracelet_, secondBracelet_;
  engine::ContainerPtr sprface_;
};

}  // namespace game
