// The look renderer's layers: names from values, placement in the groups a
// page gives, insertion at child indices, clips, cut levels, hands, and
// frames that an atlas lacks.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "game/core/Asset.h"
#include "game/pages/look/LookRenderer.h"
#include "tests/pages/LookFixtures.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TestPictures.h"

using namespace game;
using look::Side;

namespace {

// Tight enough to catch a wrong constant or a rounded table value, and wide enough for the error
// of a few multiplications.
constexpr double kExact = 1e-9;

std::vector<std::string> childNames(const engine::Container& container) {
  std::vector<std::string> names;
  for (const auto& child : container.children()) names.push_back(child->name());
  return names;
}

// Maps a point of the object's own picture to the stage. (0, 0) tests the placement alone, while a
// point such as (100, 0) brings in scale, turn and mirroring too.
void expectAt(const engine::DisplayObject& object, double lx, double ly, double x, double y) {
  const engine::Point p = object.localToGlobal(lx, ly);
  EXPECT_NEAR(p.x, x, kExact) << object.name();
  EXPECT_NEAR(p.y, y, kExact) << object.name();
}

class LookRendererTest : public ::testing::Test {
 protected:
  testkit::EngineHarness harness{768, 1024, testkit::EngineHarness::Drawing::None};
  // Clips of four frames with both sides and the four lash levels.
  FaceTextures face = pagestest::fixtureFace(4);
  std::shared_ptr<engine::Container> page = std::make_shared<engine::Container>();
};

// The travel page's face group: scale 0.955 at its offset for the character.
std::shared_ptr<engine::Container> faceGroup(engine::Container& page, double x, double y) {
  auto group = std::make_shared<engine::Container>();
  group->setScale(0.955);
  group->setPosition(x, y);
  page.addChild(group);
  return group;
}

}  // namespace

TEST_F(LookRendererTest, FaceLayersInDrawOrderAtTheTravelPlacement) {
  CharacterLook tivana = CharacterLook::defaults(1);
  // Only the right lash leaves its default, so its place must follow its own level and not the
  // left one's.
  tivana.lashr = 3;
  auto group = faceGroup(*page, 85, 1);
  LayerSlot slot(*group);
  const FaceLayers layers = LookRenderer(tivana, 1).addFace(face, slot);
  // Child order is draw order, so the lashes lie over the eyes and the eyes over the eyeshadow.
  EXPECT_EQ(childNames(*group), (std::vector<std::string>{"cheekL", "cheekR", "mouth", "eshadowL", "eshadowR", "eyeL",
                                                          "eyeR", "lashL", "lashR"}));
  // Table places go through the group: the left eye's 401.725 gives 85 + 0.955 * 401.725 =
  // 468.647375 across, and its 336.45 gives 1 + 0.955 * 336.45 = 322.30975 down.
  expectAt(*layers.cheekR, 0, 0, 366.72499999999997, 382.09274999999997);
  expectAt(*layers.mouth, 0, 0, 433.43175, 408.426875);
  expectAt(*layers.eyeL, 0, 0, 468.647375, 322.30974999999995);
  expectAt(*layers.lashR, 0, 0, 339.244875, 306.43287499999997);
  // Every layer shows at 0.955 x 0.55 on the page.
  expectAt(*layers.eyeL, 100, 0, 468.647375 + 52.525, 322.30974999999995);

  CharacterLook zuli = CharacterLook::defaults(2);
  zuli.lashl = 4;
  // The second face has its own group and offset on the same page, which shows that positions
  // differ by character and not only by the shift.
  auto zuliGroup = faceGroup(*page, 2, -1);
  LayerSlot zuliSlot(*zuliGroup);
  const FaceLayers zuliLayers = LookRenderer(zuli, 2).addFace(face, zuliSlot);
  expectAt(*zuliLayers.eshadowL, 0, 0, 387.032125, 304.36125);
  expectAt(*zuliLayers.eyeR, 0, 0, 289.90862500000003, 322.41074999999995);
  expectAt(*zuliLayers.lashL, 0, 0, 384.47749999999996, 305.626625);
}

TEST_F(LookRendererTest, LayersGoInAtTheIndicesThePageGives) {
  for (const char* name : {"backdrop", "body", "front"}) {
    auto marker = std::make_shared<engine::Container>();
    marker->setName(name);
    page->addChild(marker);
  }
  const CharacterLook tivana = CharacterLook::defaults(1);
  LookRenderer renderer(tivana, 1);
  // The slot moves on with each layer: the cheeks take 2 and 3, the mouth takes 4, and "front" is
  // pushed up to 5.
  LayerSlot slot(*page, 2);
  renderer.addCheeks(face.cheek.get(), slot);
  renderer.addMouth(face.mouth, slot);
  EXPECT_EQ(childNames(*page), (std::vector<std::string>{"backdrop", "body", "cheekL", "cheekR", "mouth", "front"}));
  // Without an index the slot adds at the end, behind the six children already there.
  LayerSlot onTop(*page);
  renderer.addEyeshadow(face.eyeshadow.get(), onTop);
  EXPECT_EQ(page->getChildAt(6)->name(), "eshadowL");
  EXPECT_EQ(page->getChildAt(7)->name(), "eshadowR");
}

TEST_F(LookRendererTest, OwnFacePositionsAndScaleOfAPage) {
  // Starts from a copy of the standard positions and changes one entry, so the other layers keep
  // usable places.
  look::FacePositions closeUp = look::standardFace(1);
  closeUp.cheekL = {428.3, 471};
  const CharacterLook tivana = CharacterLook::defaults(1);
  LayerSlot slot(*page);
  auto [left, right] = LookRenderer(tivana, 1, closeUp, 1).addCheeks(face.cheek.get(), slot);
  // The layer scale of 1 replaces the usual 0.55, so ten picture pixels cover ten units: 428.3 +
  // 10 = 438.3.
  expectAt(*left, 10, 0, 438.3, 471);
}

TEST_F(LookRendererTest, LashesSitByTheirOwnLevel) {
  // The positions are in page coordinates, as the slot adds straight to the page without a group.
  struct Case {
    int character, left, right;
    engine::Point leftAt, rightAt;
  };
  const Case cases[] = {
      {1, 1, 1, {399.6, 332.425}, {267.325, 332.425}},
      {1, 2, 4, {398.6, 323.475}, {263.85, 315.35}},
      {1, 3, 2, {398.5, 319.825}, {268.6, 323.475}},
      {2, 4, 1, {400.5, 321.075}, {284.025, 328.875}},
      {2, 2, 3, {401.55, 325.575}, {270.7, 325.75}},
      {2, 1, 4, {398.75, 329.875}, {265.5, 322.075}},
  };
  for (const Case& c : cases) {
    CharacterLook look = CharacterLook::defaults(c.character);
    look.lashl = c.left;
    look.lashr = c.right;
    // Layers of earlier cases stay on the page; only the two returned here are checked, so they do
    // no harm.
    LayerSlot slot(*page);
    auto [lashL, lashR] = LookRenderer(look, c.character).addLashes(face.lash.get(), slot);
    expectAt(*lashL, 0, 0, c.leftAt.x, c.leftAt.y);
    expectAt(*lashR, 0, 0, c.rightAt.x, c.rightAt.y);
    // Position and picture must come from the same level, and a new clip stands on its first
    // frame.
    EXPECT_EQ(lashL->texture(), face.lash->getTexture(look::lashClipPrefix(Side::Left, c.left) + "0000"));
    EXPECT_EQ(lashR->texture(), face.lash->getTexture(look::lashClipPrefix(Side::Right, c.right) + "0000"));
  }
}

TEST_F(LookRendererTest, EyesComeFromTheirOwnAtlasesAndRunInStepWithTheLashes) {
  // Each eye atlas holds the frames of one side only, so taking the wrong atlas would leave an eye
  // without a texture.
  const auto leftAtlas = testkit::solidFrameAtlas(pagestest::numberedFrames("EyeLAll", 33));
  const auto rightAtlas = testkit::solidFrameAtlas(pagestest::numberedFrames("EyeRAll", 33));
  const auto lashAtlas = testkit::solidFrameAtlas(
      pagestest::joined({pagestest::numberedFrames("LashL1", 33), pagestest::numberedFrames("LashR1", 33)}));
  const CharacterLook tivana = CharacterLook::defaults(1);
  LookRenderer renderer(tivana, 1);
  LayerSlot slot(*page);
  auto [eyeL, eyeR] = renderer.addEyes(leftAtlas.get(), rightAtlas.get(), slot);
  auto [lashL, lashR] = renderer.addLashes(lashAtlas.get(), slot);
  EXPECT_EQ(eyeL->texture(), leftAtlas->getTexture("EyeLAll0000"));
  EXPECT_EQ(eyeR->texture(), rightAtlas->getTexture("EyeRAll0000"));
  for (const MyMoviePtr& clip : {eyeL, eyeR, lashL, lashR}) {
    // The renderer puts the clips on the clock itself; the test does not have to start them.
    EXPECT_TRUE(harness.clock().contains(clip.get()));
    EXPECT_TRUE(clip->loop());
    EXPECT_DOUBLE_EQ(clip->fps(), 20);
  }
  harness.frames(3 * 40);  // two seconds at 20 frames per second: 40 clip frames, wrapped after 33
  // 40 - 33 = 7. The same frame in all four clips means that eyes and lashes blink together.
  for (const MyMoviePtr& clip : {eyeL, eyeR, lashL, lashR}) EXPECT_EQ(clip->currentFrame(), 7) << clip->name();
}

TEST_F(LookRendererTest, CutLevelsShowAndHideThePieces) {
  struct Case {
    // Three pairs, for head, right side and left side. The first of a pair is the first piece
    // shown, the second less one is a frame. On a side the frame goes to each piece: 2, 3 gives
    // "-22222". On the head only the first shown piece takes it and the rest stay at 0: 3, 2 gives
    // "--100". A head pair ending in 5 hides that piece too, so 1, 5 gives "-0000".
    std::array<int, 6> levels;
    std::string head;  // per piece 1..5: '-' hidden, else the frame shown
    std::string right, left;
  };
  const Case cases[] = {
      {{1, 1, 1, 1, 1, 1}, "00000", "000000", "000000"},
      {{5, 5, 6, 6, 6, 6}, "-----", "-----5", "-----5"},
      {{3, 2, 1, 1, 1, 1}, "--100", "000000", "000000"},
      {{1, 5, 1, 1, 1, 1}, "-0000", "000000", "000000"},
      {{1, 4, 1, 1, 1, 1}, "30000", "000000", "000000"},
      {{5, 4, 1, 1, 1, 1}, "----3", "000000", "000000"},
      {{4, 5, 2, 3, 5, 6}, "----0", "-22222", "----55"},
      {{2, 1, 6, 1, 3, 2}, "-0000", "-----0", "--1111"},
  };
  const HairTextures hair = pagestest::fixtureCutHair();
  for (const Case& c : cases) {
    // Built anew for each case, so nothing left by the levels before can pass for a result.
    CutHair cut = buildCutHair(hair.cutHead.get(), hair.cutSide.get());
    applyCutLevels(cut, c.levels);
    auto shown = [](const auto& pieces) {
      std::string text;
      for (const auto& piece : pieces) {
        // A hidden piece shows as '-' whatever its frame, so this table says nothing about the
        // frames of hidden pieces.
        text += piece->visible() ? static_cast<char>('0' + piece->currentFrame()) : '-';
      }
      return text;
    };
    EXPECT_EQ(shown(cut.head), c.head);
    EXPECT_EQ(shown(cut.right), c.right);
    EXPECT_EQ(shown(cut.left), c.left);
    // No level in the table hides the cap, not even those that hide the whole head.
    EXPECT_TRUE(cut.cap->visible());
  }
}

TEST_F(LookRendererTest, HiddenSidePiecesStillCarryTheSlideFrame) {
  const HairTextures hair = pagestest::fixtureCutHair();
  CutHair cut = buildCutHair(hair.cutHead.get(), hair.cutSide.get());
  // The right pair is 4, 3: pieces 1 to 3 are hidden, yet piece 1 has been moved to frame 3 - 1 =
  // 2 like the visible ones.
  applyCutLevels(cut, {1, 1, 4, 3, 1, 1});
  EXPECT_FALSE(cut.right[0]->visible());
  EXPECT_EQ(cut.right[0]->currentFrame(), 2);
}

TEST_F(LookRendererTest, CutHairPiecesInDrawOrderHoldTheirFrameOffTheClock) {
  const HairTextures hair = pagestest::fixtureCutHair();
  CutHair cut = buildCutHair(hair.cutHead.get(), hair.cutSide.get());
  std::vector<std::string> order;
  for (int i = 1; i <= 6; ++i) order.push_back("mcShowLeft" + std::to_string(i));
  for (int i = 1; i <= 6; ++i) order.push_back("mcShowRight" + std::to_string(i));
  for (int i = 1; i <= 5; ++i) order.push_back("mcShowHead" + std::to_string(i));
  // The cap comes last and so lies over the 17 pieces.
  order.push_back("imgHead");
  EXPECT_EQ(childNames(*cut.group), order);
  EXPECT_EQ(cut.left[0]->texture(), hair.cutSide->getTexture("hairLeft1no0000"));
  EXPECT_EQ(cut.head[4]->texture(), hair.cutHead->getTexture("hairHead5no0000"));
  EXPECT_EQ(cut.cap->texture(), hair.cutHead->getTexture("hairHead"));
  expectAt(*cut.left[4], 0, 0, 419.575, 410.725);
  expectAt(*cut.right[5], 0, 0, 193, 249);
  // The 0.55 layer scale turns 100 picture pixels into 55.
  expectAt(*cut.head[0], 100, 0, 270.5 + 55, 291.325);
  expectAt(*cut.cap, 0, 0, 230.5, 136.5);
  // Head piece 2 gets frame 3 - 1 = 2 and the left pieces get frame 5 - 1 = 4.
  applyCutLevels(cut, {2, 3, 1, 4, 1, 5});
  // A second of stage time would carry running clips far from these frames. The pieces use clips
  // only to hold a chosen frame, so they must stay off the clock.
  harness.frames(60);
  EXPECT_EQ(cut.head[1]->currentFrame(), 2);
  EXPECT_EQ(cut.left[5]->currentFrame(), 4);
  EXPECT_EQ(harness.clock().size(), 0u);
  EXPECT_FALSE(cut.left[0]->loop());
  EXPECT_DOUBLE_EQ(cut.left[0]->fps(), 30);
}

TEST_F(LookRendererTest, StoredHairIsTheNamedPictureOrTheCutGroupWhereThePageSays) {
  HairTextures textures = pagestest::fixtureCutHair();
  textures.namedStyle = engine::Texture::empty(1000, 1200);
  // Two placements in one: offset and scale of the cut hair's group, then position and scale of a
  // named style's picture. The stored style decides which pair is used.
  const HairPlacement travel{{83.53, -1.86}, 0.955, {185.78, 101.61}, 0.525};

  CharacterLook look = CharacterLook::defaults(1);
  LayerSlot slot(*page);
  const StoredHair named = LookRenderer(look, 1).addHair(textures, travel, slot);
  // Exactly one of the two results is set, and the test stops here before reading through an empty
  // one.
  ASSERT_TRUE(named.namedStyle);
  EXPECT_FALSE(named.cut);
  EXPECT_EQ(named.namedStyle->texture(), textures.namedStyle);
  // The picture takes 0.525 as its whole scale: 100 pixels become 52.5.
  expectAt(*named.namedStyle, 100, 0, 185.78 + 52.5, 101.61);

  // Style "00" selects the cut hair, and only then do the levels in hair2 matter.
  look.hair[0] = "00";
  look.hair2 = {5, 5, 6, 6, 6, 6};
  const StoredHair cut = LookRenderer(look, 1).addHair(textures, travel, slot);
  ASSERT_TRUE(cut.cut);
  EXPECT_FALSE(cut.namedStyle);
  // The same slot was used for the named style, so the group lands right behind it at index 1.
  EXPECT_EQ(page->getChildAt(1), cut.cut->group);
  EXPECT_FALSE(cut.cut->head[4]->visible());  // the levels are shown
  // The group's offset and scale apply on top of the cap's own place: 83.53 + 0.955 * 230.5 =
  // 303.6575 across.
  expectAt(*cut.cut->cap, 0, 0, 83.53 + 0.955 * 230.5, -1.86 + 0.955 * 136.5);
}

TEST_F(LookRendererTest, HandPicturesTurnByTheGameAngleAndMirror) {
  CharacterLook tivana = CharacterLook::defaults(1);
  CharacterLook zuli = CharacterLook::defaults(2);
  const auto nails = pagestest::fixtureNails();
  const auto decorations = pagestest::fixtureDecorations();
  LayerSlot slot(*page);
  const HandLayers tivanaHands = LookRenderer(tivana, 1).addFingers(nails.get(), decorations.get(), slot);
  const HandLayers zuliHands = LookRenderer(zuli, 2).addFingers(nails.get(), decorations.get(), slot);
  // Picture pixel (10, 0) of a nail, worked out by hand with the constant 0.01746031746031746.
  expectAt(*tivanaHands.nails[0], 10, 0, 315.54269129698287, 660.4584717062321);
  expectAt(*tivanaHands.nails[5], 10, 0, 403.6354902852081, 546.73537600809);
  expectAt(*zuliHands.nails[5], 10, 0, 411.3144521984848, 473.6201517027379);
  // Mirrored by a negative x scale alone, so the turn keeps its sign and the height stays upright.
  EXPECT_DOUBLE_EQ(tivanaHands.nails[5]->scaleX(), -0.362);
  EXPECT_DOUBLE_EQ(tivanaHands.nails[5]->scaleY(), 0.362);
  // The constant is slightly larger than pi / 180, so 62.6 degrees give about 1.09302 and not
  // 1.09258. The usual conversion would shift picture points by more than the tolerance.
  EXPECT_DOUBLE_EQ(tivanaHands.nails[5]->rotation(), 62.6 * 0.01746031746031746);
}

TEST_F(LookRendererTest, FingersAddNailThenStickerThenRingAndSkipZeroItems) {
  CharacterLook look = CharacterLook::defaults(1);
  look.nail.fill(0);
  // The second finger gets all three pictures, and the last one a ring only, to test both the
  // stacking and the skipping.
  look.nail[1] = 7;
  look.sticker[1] = 10;
  look.ring[1] = 1;
  look.ring[9] = 11;
  // One bracelet is 0 and the other is not, so the checks below show which entry each bracelet
  // reads.
  look.bracelet = {0, 11};
  const auto nails = pagestest::fixtureNails();
  const auto decorations = pagestest::fixtureDecorations();
  LookRenderer renderer(look, 1);
  LayerSlot slot(*page);
  const HandLayers hands = renderer.addFingers(nails.get(), decorations.get(), slot);
  const auto names = childNames(*page);
  ASSERT_EQ(names.size(), 13u);  // ten nails, one sticker, two rings
  // Each finger is finished before the next begins, so a ring lies over its own nail but under the
  // nails of later fingers.
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
            (std::vector<std::string>{"nail1", "nail2", "sticker2", "ring2", "nail3"}));
  EXPECT_EQ(names.back(), "ring10");
  // A nail of value 0 is still drawn, with the frame nail00, unlike a sticker or ring of 0.
  EXPECT_EQ(hands.nails[0]->texture(), nails->getTexture("nail00"));
  EXPECT_EQ(hands.nails[1]->texture(), nails->getTexture("nail07"));
  EXPECT_EQ(hands.stickers[1]->texture(), decorations->getTexture("sticker9"));
  EXPECT_EQ(hands.rings[1]->texture(), decorations->getTexture("ring00"));
  EXPECT_EQ(hands.rings[9]->texture(), decorations->getTexture("ring10"));
  // A skipped item leaves a null in its finger's place, so the arrays stay indexed by finger.
  EXPECT_FALSE(hands.stickers[0]);
  EXPECT_FALSE(hands.rings[0]);
  // A sticker sits on its finger's nail row; a ring has its own.
  expectAt(*hands.stickers[1], 0, 0, 334.5, 666.05);
  expectAt(*hands.rings[1], 0, 0, 294.2, 615.05);

  // Second reads entry 0, which is 0 here, and First reads entry 1, which is 11. The order in the
  // look is thus the reverse of the names.
  EXPECT_FALSE(renderer.addBracelet(Bracelet::Second, decorations.get(), slot));
  auto first = renderer.addBracelet(Bracelet::First, decorations.get(), slot);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->texture(), decorations->getTexture("bracelet10"));
  EXPECT_EQ(first->name(), "bracelet1");
  EXPECT_DOUBLE_EQ(first->scaleX(), -0.388);
  expectAt(*first, 0, 0, 531.75, 607.15);
  // One more than the 13 before: the bracelet of value 0 took no place among the children.
  EXPECT_EQ(page->numChildren(), 14);
}

TEST_F(LookRendererTest, AFrameTheAtlasLacksDrawsNothing) {
  std::vector<std::string> logged;
  engine::setLogSink([&](const std::string& line) { logged.push_back(line); });
  CharacterLook look = CharacterLook::defaults(2);
  // The fixture's cheek values end at 11, so 12 composes a name that no frame has.
  look.cheekl = 12;     // out of the atlas
  look.hair[0] = "00";
  const auto empty = testkit::solidFrameAtlas({});
  // A copy of the set of textures, so taking some away here leaves the fixture's own set as it
  // was.
  FaceTextures missing = face;
  missing.eyeRight = empty;  // an eye picture that failed to load
  missing.lash = nullptr;
  LayerSlot slot(*page);
  LookRenderer renderer(look, 2);
  const FaceLayers layers = renderer.addFace(missing, slot);
  // The head atlas is there but has no frames, the side atlas is null; both kinds of gap must be
  // survived.
  const StoredHair hair = renderer.addHair({nullptr, empty, nullptr}, {}, slot);
  const HandLayers hands = renderer.addFingers(nullptr, nullptr, slot);
  engine::setLogSink(nullptr);

  // Nine face layers, one cut hair group and ten nails. The default look adds no stickers or
  // rings, and a layer without a picture keeps its index so that later layers do not shift.
  EXPECT_EQ(page->numChildren(), 9 + 1 + 10);  // every layer still holds its place
  // Only the side that asked for a missing frame is blank; the other cheek is drawn as usual.
  EXPECT_FALSE(layers.cheekL->texture());
  EXPECT_TRUE(layers.cheekR->texture());
  EXPECT_FALSE(layers.eyeR->texture());
  EXPECT_FALSE(layers.lashL->texture());
  EXPECT_FALSE(hair.cut->cap->texture());
  EXPECT_FALSE(hands.nails[0]->texture());
  EXPECT_EQ(layers.cheekL->width(), 0);
  // A missing frame is reported, not passed over in silence, which is what the catalogue test
  // below builds on.
  EXPECT_FALSE(logged.empty());
  harness.frames(10);  // clips with no frames play on harmlessly
}

TEST(LookCatalogue, EveryNameTheRendererComposesIsInTheBuiltInAtlases) {
  testkit::EngineHarness harness{768, 1024, testkit::EngineHarness::Drawing::None};
  std::vector<std::string> logged;
  engine::setLogSink([&](const std::string& line) { logged.push_back(line); });
  auto atlas = [](const look::LookFile& file) {
    // Only the frame names matter, so a blank texture of ample size stands behind the built-in
    // description. The description is read without a check and has to exist.
    return std::make_shared<engine::TextureAtlas>(engine::Texture::empty(4096, 4096),
                                                  *Asset::description(file.description));
  };
  const auto head = atlas(look::cutHairHeadFile()), side = atlas(look::cutHairSideFile());
  const auto nails = atlas(look::nailFile()), decorations = atlas(look::decorationFile());
  for (int k = 1; k <= 2; ++k) {
    const auto cheek = atlas(look::cheekFile(k)), shadow = atlas(look::eyeshadowFile(k)), lash = atlas(look::lashFile(k));
    for (int v = 1; v <= 11; ++v) {
      CharacterLook look = CharacterLook::defaults(k);
      look.cheekl = look.cheekr = look.eshadowl = look.eshadowr = v;
      // Lashes have four levels and stickers ten values, so v is capped for them while cheeks,
      // eyeshadow, rings and bracelets run to 11.
      look.lashl = look.lashr = std::min(v, 4);
      look.hair[0] = "00";
      // Runs through ten nail values per round. The seventh round starts at 60, passes 62 and
      // wraps to 0, so each of the 63 is used by then.
      for (int finger = 0; finger < 10; ++finger) look.nail[finger] = ((v - 1) * 10 + finger) % 63;  // 0..62
      look.sticker.fill(std::min(v, 10));
      look.ring.fill(v);
      look.bracelet = {v, v};
      // Each eye value has a file of its own, and that one atlas serves both eyes.
      const auto eye = atlas(look::eyeFile(k, v));
      engine::Container page;
      LayerSlot slot(page);
      LookRenderer renderer(look, k);
      // The mouth is a plain picture with no frame name to look up, so it can be null.
      renderer.addFace({cheek, shadow, eye, eye, lash, nullptr}, slot);
      renderer.addHair({nullptr, head, side}, {}, slot);
      renderer.addFingers(nails.get(), decorations.get(), slot);
      renderer.addBracelet(Bracelet::First, decorations.get(), slot);
      renderer.addBracelet(Bracelet::Second, decorations.get(), slot);
    }
  }
  engine::setLogSink(nullptr);
  // A silent log means that each name was found. The message is evaluated only on failure, when
  // the log has a first line.
  EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(LookRendererTest, TheHairPagePlacementDrawsTheSameRecordStraightOntoThePage) {
  for (const char* name : {"backdrop", "body"}) {
    auto picture = std::make_shared<engine::Container>();
    picture->setName(name);
    page->addChild(picture);
  }
  HairTextures textures = pagestest::fixtureCutHair();
  textures.namedStyle = engine::Texture::empty(1000, 1200);
  const CharacterLook zuli = CharacterLook::defaults(2);
  LookRenderer renderer(zuli, 2);
  // Without a group the layers lie directly among the page's children, after the two already
  // there.
  LayerSlot slot(*page);
  const FaceLayers layers = renderer.addFace(face, slot);
  const StoredHair hair = renderer.addHair(textures, {{0, 0}, 1, {108, 107}, 0.55}, slot);
  // Nine face layers fill 2 to 10 with the right lash last, and the hair follows at 11.
  EXPECT_EQ(page->getChildIndex(layers.lashR.get()), 10);
  EXPECT_EQ(page->getChildIndex(hair.namedStyle.get()), 11);
  // No group offset or scale applies, so the table's position shows unchanged and ten picture
  // pixels measure 5.5.
  expectAt(*layers.eyeL, 0, 0, 403.475, 337.65);
  expectAt(*layers.mouth, 10, 0, 361.55 + 5.5, 427.625);
  expectAt(*hair.namedStyle, 100, 0, 108 + 55, 107);
}
