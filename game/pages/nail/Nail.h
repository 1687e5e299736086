#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "game/core/Face.h"
#include "game/core/LoadChain.h"
#include "game/core/StarEffect.h"
#include "game/pages/nail/NailDecorate.h"
#include "game/pages/nail/NailGuide.h"
#include "game/pages/nail/NailHands.h"
#include "game/pages/nail/NailPads.h"
#include "game/pages/nail/NailPolish.h"
#include "game/pages/nail/NailStrip.h"
#include "game/pages/nail/NailToolChange.h"

namespace game {

// Page 5: the chosen character's two hands from above, lying on a pad with a
// pillow. Seven tools along the bottom (length, two polish palettes,
// bracelets, rings, stickers, remover), the open tool's items on a strip
// above them. Nails are lengthened and polished by a touch, rubbed clean
// with a tissue; bracelets, rings and stickers are dragged out of the strip
// onto the hands, and worn bracelets and rings can be dragged to another
// place or off. A tap on the pad or the pillow away from the hands changes
// its design. Every change is stored at once.
//
// The page's own frame: the load chain, the build and its stacking, the
// hands, the guide, saving and the teardown. The pads (nail::NailPads), the
// tool bar and strip (nail::NailToolChange), the nail tools
// (nail::NailPolish) and the decorations (nail::NailDecorate) keep their own
// state and reach each other through the page.
class Nail : public Face {
 public:
  static constexpr double kShieldY = -171;  // the page's top as the pads and the shield stand

  Nail();
  ~Nail() override;

  // The pictures the page's load chains load as it builds, in their order:
  // its atlases, then the first tool page's strip.
  static std::vector<engine::PictureRequest> picturesAhead();

  void createAsset() override;
  void removeAsset() override;

  // --- What the page's parts share ---
  double ratioY2() const;
  const nail::NailHands& hands() const { return hands_; }
  nail::NailGuide& guide() { return guide_; }
  const nail::NailGuide& guide() const { return guide_; }
  nail::NailPolish& polish() { return polish_; }
  nail::NailDecorate& decorate() { return decorate_; }
  // The pictures of the worn decorations and of the strip's drag pictures.
  const engine::TextureAtlas& decorationPictures() const { return *decorationAtlas_; }
  // A see-through picture that takes touches.
  engine::ImagePtr shieldImage(double width, double height, const std::string& name);
  // A star burst at a page point, drawn at `scale`.
  void burst(engine::Point at, double scale, std::optional<double> startSize = std::nullopt);
  void showEffect(const std::string& kind, double x, double y);
  // The hands are written to the chosen character's look, and the game is stored.
  void saveTheGame();

  // The open tool page (nail::ToolPage), the picked item + 1 (0: none).
  int toolPage() const { return tools_.page(); }
  int picked() const { return tools_.picked(); }
  bool built() const { return hands_.made(); }
  const nail::NailStrip* strip() const { return tools_.strip(); }
  // The full-page shield is up (a tool change or an arrow step is under way).
  bool shielded() const { return tools_.shielded(); }

 private:
  void loadStep(int step);
  void build();
  void addScenery();

  int character_ = 1;

  LoadChain chain_;
  engine::TextureAtlasPtr pageAtlas_, pad1Atlas_, pad2Atlas_, pillowAtlas_, nailAtlas_, decorationAtlas_,
      arrowAtlas_;
  engine::TexturePtr shieldTexture_;
  engine::ImagePtr imgMask2_, imgNailBG_, imgHand_;

  nail::NailHands hands_;
  nail::NailGuide guide_;
  PageEffects effects_{PageEffects::Page::Nail};
  nail::NailPads pads_{*this};
  nail::NailToolChange tools_{*this};
  nail::NailPolish polish_{*this};
  nail::NailDecorate decorate_{*this};
};

}  // namespace game
