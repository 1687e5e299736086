#pragma once
#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "game/core/Face.h"
#include "game/core/LoadChain.h"

namespace game {

// Page 1: both characters side by side, each in her last named style and
// her current hair colour, with name plates, a bobbing marker that invites a
// tap, and the option, Facebook, site and more-games buttons. The hub runs
// the character choice over it and finds the plates as the members
// "imgFontTivana" and "imgFontZuli". Building the page writes each
// character's last named style back as her current one and saves.
class Title : public Face {
 public:
  // The marker bobs between these heights (plus the bar offset), 0.25 a frame.
  static constexpr double kMarkerTop = 682, kMarkerBottom = 687, kMarkerStep = 0.25;

  Title();
  ~Title() override;

  // The pictures the page loads, in its chain's order.
  static std::vector<engine::PictureRequest> picturesAhead();

  void createAsset() override;
  void removeAsset() override;

  // How far the bottom row sits lower: 50 on tall screens, else 0.
  double plusbar() const { return plusbar_; }

 private:
  void loadTitleTexture(int step);
  void build();
  void addPictures();
  void addButtons();
  void bobMarker();
  void triggerTitle(engine::Event& event);
  void announce();

  double plusbar_ = 0;
  bool emc_ = true;  // the marker moves down
  engine::TextureAtlasPtr textureCharacterAsset_;
  engine::TexturePtr texturec1Hair0_, texturec2Hair0_;  // the second stays empty when both share one
  engine::ImagePtr mctapsel_;
  LoadChain chain_;
};

}  // namespace game
