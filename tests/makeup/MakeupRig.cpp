/*
 * Drives the real makeup page for the tests: it builds a page, feeds it touches and reads back
 * what the page shows, plays and stores. Touches go through the harness in stage coordinates, and
 * most helpers run a frame after each phase so the page reacts before the next one. Character,
 * guide flags and stored look must be set before show() or start() creates the page, and the
 * helpers that read the page need one of those calls first.
 */
#include "tests/makeup/MakeupRig.h"

#include <cmath>

#include "engine/bitmap/PngFile.h"
#include "engine/runtime/StoredRecord.h"
#include "game/core/LoadChain.h"
#include "game/core/MyShare.h"
#include "game/core/SharedState.h"

namespace makeuptest {

// r2_ is half the height beyond 1024, the shift from page to stage y: 0 on a 1024 stage, 171 on a
// 1366 one.
MakeupRig::MakeupRig(int character, double stageHeight, testkit::EngineHarness::Drawing drawing)
    : rig_(stageHeight, drawing, pagestest::artPackRoot()), r2_((stageHeight - 1024) / 2) {
  game::MyShare::checks();  // the stored game lives in this rig's own folder
  game::state().selChar = character;
  // The sparkles' atlases, which the hub loads before a station.
  game::SharedState& shared = game::state();
  for (auto [path, atlas] : {std::pair{"assetMain/starEffect1.png", &shared.textureStar},
                             std::pair{"assetMain/starEffect2.png", &shared.textureStar2},
                             std::pair{"assetMain/starEffect3.png", &shared.textureStar3}}) {
    // An unreadable picture becomes an empty bitmap here, so the constructor itself does not stop
    // on it.
    const auto bitmap = engine::readPngFile(pagestest::artPackRoot() + "/" + path);
    *atlas = game::LoadChain::atlas(bitmap.value_or(engine::Bitmap()), game::LoadChain::descriptionName(path));
  }
}

MakeupRig::~MakeupRig() {
  // The page goes before the shared atlases are released; a test may already have taken it down.
  if (rig_.page()) rig_.takeDown();
  game::SharedState& shared = game::state();
  for (auto* atlas : {&shared.textureStar, &shared.textureStar2, &shared.textureStar3}) game::Face::release(*atlas);
}

bool MakeupRig::show() {
  page_ = std::make_shared<game::Makeup>();
  if (!rig_.show(page_)) return false;
  return framesUntil([this] { return toolReady(); });
}

void MakeupRig::start(int frames) {
  page_ = std::make_shared<game::Makeup>();
  rig_.show(page_, frames);
}

void MakeupRig::finishGuides() {
  // Sets the flags in memory only; group 4 is the makeup page's.
  for (size_t i = 0; i < 6; ++i) game::state().allGuide[4].flags[i] = true;
}

engine::DisplayObject* MakeupRig::child(const std::string& name) const {
  return page_->getChildByName(name).get();
}

std::vector<std::string> MakeupRig::childNames() const {
  std::vector<std::string> names;
  for (const auto& c : page_->children()) names.push_back(c->name());
  return names;
}

bool MakeupRig::toolReady() const {
  // built() is asked first, so the tool bar and clean-up are not queried on an unfinished page. A
  // negative child index means the shield is off the page.
  return page_->built() && page_->getChildIndex(page_->imgMask().get()) < 0 && !page_->toolBar().barSliding() &&
         !page_->cleanUp().fading() && !page_->toolBar().itemsLoading();
}

bool MakeupRig::chooseTool(int tool) {
  const engine::DisplayObject* button = child("btool" + std::to_string(tool));
  if (!button) return false;
  const engine::Point at = centreOf(*button);
  tapAt(at.x, at.y);
  // Readiness alone could still be the old tool's, so the tool number must have changed too. Gives
  // false when the default 600 frames run out.
  return framesUntil([this, tool] { return page_->toolBar().makeupMainTool() == tool && toolReady(); });
}

std::vector<std::string> MakeupRig::newSounds() {
  const auto all = rig_.playedNames();
  // With 5 sounds seen and 7 played, the last two are returned. The min keeps the start within a
  // list that has become shorter.
  std::vector<std::string> fresh(all.begin() + static_cast<long>(std::min(soundsSeen_, all.size())), all.end());
  soundsSeen_ = all.size();
  return fresh;
}

nlohmann::json MakeupRig::stored(const std::string& field) {
  const engine::StoredRecord record("salon", engine::RecordLocation::Root);
  const auto user = record.data().find("user");
  if (user == record.data().end() || !user->contains(field)) return nullptr;
  return (*user)[field];
}

bool MakeupRig::storedGuideFlag(int index) {
  const engine::StoredRecord record("salon/guide");
  // Anything but an array of six groups counts as not stored, and a missing flag reads as false.
  const nlohmann::json& guide = record.data()["ob"];
  return guide.is_array() && guide.size() == 6 && guide[4].value("gValue" + std::to_string(index), false);
}

void MakeupRig::down(double x, double y) {
  rig_.harness().down(x, y);
  frames(1);
}

void MakeupRig::move(double x, double y) {
  rig_.harness().move(x, y);
  frames(1);
}

void MakeupRig::up(double x, double y) {
  rig_.harness().up(x, y);
  frames(1);
}

void MakeupRig::drag(engine::Point from, engine::Point to, int moves) {
  down(from.x, from.y);
  for (int i = 1; i <= moves; ++i) {
    // The last move has t = 1 and lands on `to` before the lift; 4 moves over 400 units go 100 at
    // a time.
    const double t = static_cast<double>(i) / moves;
    move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
  }
  up(to.x, to.y);
}

void MakeupRig::tapAt(double x, double y) { rig_.harness().tap(x, y); }

engine::DisplayObject* MakeupRig::item(int number) const {
  const std::string name = "bsubtool" + std::to_string(number);
  // Tools keep their items either in the sliding bar or in the strip, so both are searched.
  if (auto inBar = page_->toolBar().sprBar()->getChildByName(name)) return inBar.get();
  return page_->toolBar().sprTool()->getChildByName(name).get();
}

void MakeupRig::tapItem(int number) {
  const engine::Point at = centreOf(*item(number));
  tapAt(at.x, at.y);
}

void MakeupRig::rub(engine::Point pageAt, int moves) {
  const double y = pageAt.y + r2_;
  down(pageAt.x, y);
  // The offsets run (-3,-1), (3,0), (-3,1), (3,-1) and so on, so every move changes the position
  // while staying within 3 units of the point.
  for (int i = 0; i < moves; ++i) move(pageAt.x + (i % 2 ? 3 : -3), y + (i % 3) - 1);
  up(pageAt.x, y);
}

std::vector<std::string> MakeupRig::effects() const {
  std::vector<std::string> kinds;
  for (const auto& c : page_->children()) {
    if (auto* effect = dynamic_cast<const game::StarEffect*>(c.get())) kinds.push_back(effect->kind());
  }
  return kinds;
}

engine::Point MakeupRig::centreOf(const engine::DisplayObject& object) const {
  const engine::Rect box = object.bounds(nullptr);
  return {box.x + box.width / 2, box.y + box.height / 2};
}

}  // namespace makeuptest
