#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Button.h"
#include "engine/display/ClipContainer.h"
#include "engine/display/Image.h"
#include "engine/input/Touch.h"
#include "engine/runtime/FileLoader.h"
#include "engine/runtime/Timer.h"
#include "game/core/Face.h"
#include "game/core/LoadChain.h"
#include "game/core/StarEffect.h"
#include "game/core/SubBarSlide.h"
#include "game/core/SwipeStrip.h"
#include "game/pages/look/LookRenderer.h"
#include "game/pages/makeup/ItemStrip.h"
#include "game/pages/makeup/MakeupGuide.h"
#include "game/pages/makeup/MakeupLayout.h"
#include "game/pages/makeup/MakeupTextures.h"

namespace game {

// Page 4: the close-up of the chosen character's face and shoulders, her
// stored hair on top, and six tools in the lower bar: lenses (dragged onto
// an eye), lashes (brushed up and outward), eyeshadow, blush and lipstick
// (a colour tapped, then rubbed on), and the clean-up tool. The current
// tool's items sit in an item bar above the tool bar, which slides down and
// up around every change of tool. Every change of the face is written to the
// look record and saved at once; a first visit is guided tool by tool.
//
// The face layers lie in a fixed order above the body and under the hair:
// cheeks, mouth, eyeshadow, eyes, lashes (left before right). A layer that
// is being rebuilt is simply absent; the others keep their order.
//
// The eye and lash clips blink in step. The eyes close while eyeshadow is
// the tool, and in clean-up each eye that still has shadow stays closed.
// While the eye pictures reload, the eye work asked for meanwhile (eye
// checks, a lash rebuild, a closing run) waits until both new eyes are in.
class Makeup : public Face {
 public:
  Makeup();
  ~Makeup() override;

  // The pictures the page's load chain loads as it builds, in its order.
  static std::vector<engine::PictureRequest> picturesAhead();

  void createAsset() override;
  void removeAsset() override;

  // What tests and scripts look at.
  int makeupMainTool() const { return makeupMainTool_; }
  int nowsub() const { return nowsub_; }
  bool built() const { return built_; }
  const FaceLayers& faceLayers() const { return face_; }
  const engine::ContainerPtr& sprBar() const { return sprBar_; }
  const std::shared_ptr<makeup::ItemStrip>& sprTool() const { return sprTool_; }
  const engine::ImagePtr& imgMask() const { return imgMask_; }
  const makeup::MakeupGuide& guide() const { return guide_; }
  const makeup::MakeupTextures& textures() const { return textures_; }
  bool barSliding() const { return barSlide_ && barSlide_->sliding(); }
  bool fading() const { return fade_ != 0; }
  bool itemsLoading() const { return itemLoad_.pending(); }

 private:
  // Load chain and build (Makeup.cpp).
  void loadMakeupTexture(int step);
  void build();
  void addFixedPictures();
  void addHair();
  void goDispatch();
  void addToolButtons();
  void addMarkers();
  engine::TexturePtr frame(const engine::TextureAtlasPtr& atlas, const std::string& name) const;
  static bool allGuidesDone();

  // Face layers and eye states (MakeupFace.cpp).
  LookRenderer renderer() const;
  // The nine face layers, bottom to top; null where one is being rebuilt.
  std::array<engine::DisplayObject*, 9> faceInOrder() const;
  int layerIndex(const engine::DisplayObject* layer) const;
  void addFaceLayers();
  void keepFaceUntouchable();
  void updateCheek();
  void updateES();
  void updateLash();
  void updateMouth();
  void createMouth(engine::Bitmap& bitmap);
  void updateEye();
  void loadEye(bool left);
  void createEye();
  void updateFace(int select, int type);
  void writeSide(int select, int& left, int& right);
  void showEffect(const std::string& kind);
  bool eyesIn() const { return face_.eyeL && face_.eyeR; }
  // Runs `work` now when both eyes are in, else when they arrive.
  void withEyes(std::function<void()> work);
  void promtEye();
  void checkface();
  void changeFace();
  void closeEye(const MyMoviePtr& eye, const MyMoviePtr& lash);
  void openEye(const MyMoviePtr& eye, const MyMoviePtr& lash);
  void playAllEyes();
  void stopAllEyes();
  void restartTimer(engine::Timer& timer);
  void setItemsTouchable(bool touchable);

  // Tool bar and items (MakeupToolBar.cpp).
  void triggerMain(int tool);
  void leaveTool(int oldTool);
  void startSlideDown();
  void subbar();
  void buildTool();
  void loadItems(const std::function<void()>& create);
  void createBarItems(const std::function<void(engine::Event&, int)>& onTouch);
  void createStripItems();
  void createButton(int item, engine::Point at, engine::Container& parent,
                    const std::function<void(engine::Event&, int)>& onTouch);
  void removeItems();
  void fadeCleanUp(bool in);
  void toolReady();
  void triggerSub(engine::Event& event, int item);
  void triggerLR(engine::Event& event);
  void visibleArrow(bool shown);
  void showMask(bool shown);
  void makeApplicators(const std::string& left, const std::string& right);
  void removeApplicators();
  void hideApplicators();
  void setPaintHandler(void (Makeup::*handler)(const engine::Touch&));
  void resetCount();

  // The tools on the face (MakeupTools.cpp).
  void touchEye(engine::Event& event, int item);
  void startClosingRun(bool eyeReset);
  void getLash(const engine::Touch& touch);
  void getES(const engine::Touch& touch);
  void getCheek(const engine::Touch& touch);
  void rubSides(const engine::Touch& touch, int type);
  void getLip(const engine::Touch& touch);
  void getClear(const engine::Touch& touch);
  void wipe(int zone);
  void touchReset(const std::string& name);
  void resetSelected(int which, engine::Point marker);
  void placeApplicator(const engine::ImagePtr& tool, double x, double y) const;
  void followFinger(const engine::Touch& touch, double leftDx, double rightDx, double dyFactor);
  bool onBars(const engine::Touch& touch) const;
  void endGuide();

  // Pictures and loads.
  makeup::MakeupTextures textures_;
  LoadChain chain_;
  engine::PictureLoad mouthLoad_, eyeLoad_, itemLoad_;

  // State.
  int character_ = 1;
  bool built_ = false;
  int makeupMainTool_ = makeup::kLenses;
  int nowsub_ = 0;
  int selectReset_ = 3;
  std::string side_ = "left";
  int getthat_ = 1;
  bool meesl_ = false, meesr_ = false;
  int countplayL_ = 0, countplayR_ = 0;
  std::array<int, 5> countplayA_{};
  engine::Point beginpoint_{-1, -1};
  int beginZone_ = 0;
  engine::Point remember_{};
  std::vector<std::function<void()>> heldEyeWork_;

  // Display.
  engine::ImagePtr imgMask_, mainBar_, minorBar_;
  FaceLayers face_;
  StoredHair hair_;
  engine::ContainerPtr sprBar_;
  std::shared_ptr<makeup::ItemStrip> sprTool_;
  engine::ClipContainerPtr sprMask_;
  engine::ButtonPtr butLeft_, butRight_;
  std::array<engine::ButtonPtr, makeup::kTools> butTool_;
  std::array<engine::ButtonPtr, 3> cleanUpButtons_;
  std::vector<engine::ButtonPtr> items_;
  engine::ImagePtr imgBGBar_, imgSelectMain_, imgSelectSub_, imgSelectSubInside_;
  engine::ImagePtr playToolL_, playToolR_;
  std::unique_ptr<SwipeStrip> swipe_;
  makeup::MakeupGuide guide_;

  // Handlers.
  engine::Timer myTimer2_, myTimer3_;
  std::unique_ptr<SubBarSlide> barSlide_;
  engine::ListenerId fade_ = 0, afterClose_ = 0, paint_ = 0;
  PageEffects effects_{PageEffects::Page::Makeup};
};

}  // namespace game
