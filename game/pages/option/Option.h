#pragma once
#include <memory>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/core/Face.h"
#include "game/core/LoadChain.h"
#include "game/pages/option/CreditsPanel.h"
#include "game/pages/option/VolumeSlider.h"

namespace game {

// Page 7, the settings: a volume slider, Thai and English buttons with a
// marker on the current language, a reset of both, a credits panel, the
// rate prompt and a way back to the title. It changes only the volume and
// the language and saves after every change; opening or leaving it saves
// nothing.
class Option : public Face {
 public:
  static constexpr double kThaiMarkerX = 388.3, kEnglishMarkerX = 211, kMarkerY = 529.25;
  static constexpr double kResetVolume = 0.25;

  Option();
  ~Option() override;

  // The pictures the page loads, in its chain's order.
  static std::vector<engine::PictureRequest> picturesAhead();

  void createAsset() override;
  void removeAsset() override;

  VolumeSlider& slider() { return slider_; }
  CreditsPanel& credits() { return credits_; }

 private:
  void loadOptionTexture(int step);
  void loadComplete();
  void addButton(const engine::TextureAtlas& atlas, const char* frame, const std::string& name, engine::Point at);
  void triggerOption(engine::Event& event);
  void chooseLanguage(const std::string& language);

  std::shared_ptr<engine::TextField> vocabText_;
  engine::TextureAtlasPtr textureOptionAsset_, textureCreditsAsset_, textureOptionSlide_;
  engine::TexturePtr textureCreditBG_;
  engine::ImagePtr imgSel_;
  VolumeSlider slider_;
  CreditsPanel credits_;
  LoadChain numLoad_;
};

}  // namespace game
