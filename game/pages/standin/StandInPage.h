#pragma once
#include "game/core/Face.h"

namespace game {

// A small page standing for a page not built yet: a coloured sheet with the
// page's name that follows the page protocol. It is ready one frame after it
// joins the stage. The title stand-in has the two name plates (members
// "imgFontTivana", "imgFontZuli") and an option button ("btnoption"); the
// options stand-in has a back button ("btnBack"). Like the real ones, the
// title writes each character's last style into her hair and saves when
// built, and the four stations save when they are taken down.
class StandInPage : public Face {
 public:
  explicit StandInPage(int pageNumber);

  void createAsset() override;
  void removeAsset() override;

 private:
  void build();
  void buildTitle();
  void addButton(const std::string& name, double x, double y, const std::string& hubEvent);
  void announceReady();

  engine::ListenerId readyListener_ = 0;
};

}  // namespace game
