#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/bitmap/ColorTransform.h"
#include "engine/display/Container.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"

namespace game {

// Events a page (or a service) dispatches on the hub.
namespace hubevents {
inline const std::string kLoadingComplete = "loadingcomplete";  // the page is ready
inline const std::string kFirstTitle = "firsttitle";            // the first title of the process is ready
inline const std::string kGotoOption = "gotooption";            // the title's option button
inline const std::string kBackFromOption = "backfromoption";    // the options page's back button
inline const std::string kPlayAnimate = "playanimate";          // the hair page shows a named style
inline const std::string kStopAnimate = "stopanimate";          // the shower starts or a style is chosen
inline const std::string kShareEnd = "ShareEnd";                // a Facebook post has ended
}  // namespace hubevents

// The base of the hub and of every page: a container with members looked up
// by composed name, the colour table of the hair tints, the release of
// textures and atlases, and the teardown of a display tree.
//
// The page protocol:
//  1. The constructor (Face(page)) sends the page's analytics view.
//  2. The hub places the page at y = ratioY2 at child index 0 of the hub.
//  3. Joining the stage runs addStage(): main() becomes the parent, then createAsset().
//  4. createAsset() starts the page's LoadChain; its last step builds the page,
//     which then dispatches "loadingcomplete" on main() exactly once (the
//     first title sends "firsttitle" instead).
//  5. Before removing it the hub calls removeAsset(): the page drops its
//     pending load, stops its timers, sounds and frame handlers, frees its
//     textures (delt/delta), takes off the hub what it put there and purges
//     itself; the four stations then save the game.
//  6. The hub removes the page, disposes it and forgets it.
// Create pages with std::make_shared.
class Face : public engine::Container {
 public:
  // Page numbers 1..7 (Page in SharedState.h); 0 for the hub itself.
  explicit Face(int pageNumber = 0);
  ~Face() override;

  int pageNumber() const { return pageNumber_; }
  // The class name of page 1..7 ("Title", "Hair", "HairColor", "Makeup", "Nail", "Travel", "Option").
  static std::string pageName(int pageNumber);

  // The hub this page was added to (its parent when it joined the stage), or null.
  Face* main() const { return main_; }
  // Dispatches a hub event (hubevents) on main(); does nothing without one.
  void dispatchOnMain(const std::string& type);

  // Runs when the page joins the stage: keeps the parent as main(), then createAsset().
  virtual void addStage();
  // Starts the page's load chain.
  virtual void createAsset() {}
  // Takes the page down before the hub removes it (see the protocol above).
  // This base version only purges the page.
  virtual void removeAsset();

  // A new colour transform from row 0..8 of the colour table: hair colour
  // "0k" uses row k - 1; row 8 darkens the title atlas. Other rows log one
  // line and give the identity.
  static engine::ColorTransform ctrans(int row);
  // Frees a texture or an atlas if one is given; the caller's reference stays.
  static void delt(const engine::TexturePtr& texture);
  static void delta(const engine::TextureAtlasPtr& atlas);
  // Frees what is set and clears the reference, so a later free finds nothing.
  static void release(engine::TexturePtr& texture);
  static void release(engine::TextureAtlasPtr& atlas);
  // Empties a container depth first: each child's touch, triggered,
  // complete and frame listeners go, a clip leaves the engine clock, nested
  // containers are purged first, then the child is removed and disposed.
  // The container stays where it is with its own listeners; no texture is freed.
  static void purge(engine::Container& container);
  // Takes an object off its parent, disposes it and clears the reference;
  // an empty reference is left as it is.
  template <class Object>
  static void removeAndDispose(std::shared_ptr<Object>& object) {
    if (object) object->removeFromParent(true);
    object.reset();
  }

  // Members by composed name ("butMenu3", "maskMenu4", "imgFontTivana"):
  // objects a page or the hub hangs on a page for others to find.
  void setMember(const std::string& name, engine::DisplayObjectPtr object);
  // The member of that name, or null.
  engine::DisplayObjectPtr member(const std::string& name) const;
  void removeMember(const std::string& name);

  // Also forgets every member; the object stays usable.
  void dispose() override;

 private:
  int pageNumber_;
  Face* main_ = nullptr;
  std::map<std::string, engine::DisplayObjectPtr> members_;
};

using FacePtr = std::shared_ptr<Face>;

}  // namespace game
