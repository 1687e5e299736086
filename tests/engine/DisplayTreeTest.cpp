// The display tree: alpha, child order, bounds, dispose and events.
#include <gtest/gtest.h>

#include "engine/display/Container.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"

using namespace engine;

// Neither step has an exact binary form, so plain repeated sums can drift off 1 or 0. The loops
// end on exact equality. If alpha stopped just short of 1, the clamp would end the fade one frame
// late, at 21 instead of 20 for the 0.05 step, and the count would fail.
TEST(Alpha, FixedStepFadesEndExactlyAtOne) {
  struct Fade {
    double step;
    int frames;
  };
  for (Fade fade : {Fade{0.05, 20}, Fade{0.01, 100}}) {
    Quad quad(1, 1);
    quad.setAlpha(0);
    int frames = 0;
    while (quad.alpha() != 1) {
      quad.setAlpha(quad.alpha() + fade.step);
      ++frames;
    }
    EXPECT_EQ(frames, fade.frames) << "step " << fade.step;
    // And back down to exactly 0 in as many.
    frames = 0;
    // Fading down meets the same problem at the other end: a tiny rest above 0 would cost one more
    // frame.
    while (quad.alpha() != 0) {
      quad.setAlpha(quad.alpha() - fade.step);
      ++frames;
    }
    EXPECT_EQ(frames, fade.frames) << "step " << fade.step;
  }
}

TEST(Alpha, OutOfRangeValuesClamp) {
  Quad quad(1, 1);
  quad.setAlpha(1.7);
  EXPECT_EQ(quad.alpha(), 1);
  quad.setAlpha(-0.2);
  EXPECT_EQ(quad.alpha(), 0);
}

TEST(Container, ChildOrderOperations) {
  auto box = std::make_shared<Container>();
  auto a = std::make_shared<Quad>(1, 1), b = std::make_shared<Quad>(1, 1), c = std::make_shared<Quad>(1, 1);
  a->setName("a");
  b->setName("b");
  c->setName("c");
  box->addChild(a);
  box->addChild(b);
  // The order from the bottom is now c, a, b, so index 0 is drawn first and b has moved up to
  // index 2.
  box->addChildAt(c, 0);  // under everything
  EXPECT_EQ(box->getChildAt(0), c);
  EXPECT_EQ(box->getChildIndex(b.get()), 2);
  EXPECT_EQ(box->getChildByName("a"), a);
  EXPECT_EQ(box->getChildByName("zzz"), nullptr);
  // The child is taken out and put in at its new index, which gives a, b, c.
  box->setChildIndex(c.get(), 2);
  EXPECT_EQ(box->getChildAt(2), c);
  // Only the two named children trade places; b stays in the middle: c, b, a.
  box->swapChildren(a.get(), c.get());
  EXPECT_EQ(box->getChildAt(0), c);
  // The quad is already a child, so it's moved and not added twice. The count stays three, and the
  // index clamps to 2.
  box->addChildAt(a, 99);  // clamped to the top
  EXPECT_EQ(box->getChildAt(2), a);
  // The removed child is handed back to the caller with its parent cleared. c and a remain.
  EXPECT_EQ(box->removeChildAt(1), b);
  EXPECT_EQ(b->parent(), nullptr);
  box->removeChild(b);  // not a child: nothing happens
  EXPECT_EQ(box->numChildren(), 2);

  // Adding to another container moves the child.
  auto other = std::make_shared<Container>();
  // A child has one parent at most, so adding it here takes it out of the first box, which keeps
  // only c.
  other->addChild(a);
  EXPECT_EQ(box->numChildren(), 1);
  EXPECT_EQ(a->parent(), other.get());
}

TEST(Container, BoundsAndSizeFollowTheChildrenInTheParentsSpace) {
  auto box = std::make_shared<Container>();
  auto quad = std::make_shared<Quad>(100, 50);
  quad->setPosition(10, 20);
  box->addChild(quad);
  box->setScale(0.5);
  // Size is measured in the parent's space, after the box's own scale: 100 * 0.5 = 50 wide and 50
  // * 0.5 = 25 high.
  EXPECT_DOUBLE_EQ(box->width(), 50);
  EXPECT_DOUBLE_EQ(box->height(), 25);
  // In the box's own space its scale doesn't apply, so the quad runs from 10 to 10 + 100 = 110.
  const Rect inside = box->bounds(box.get());
  EXPECT_DOUBLE_EQ(inside.x, 10);
  EXPECT_DOUBLE_EQ(inside.right(), 110);
  // Setting a width changes the scale, not the children: 100 wanted over 100 unscaled gives 1.
  box->setWidth(100);
  EXPECT_DOUBLE_EQ(box->scaleX(), 1);
}

TEST(Container, DisposeIsRecursiveIdempotentAndLeavesTheContainerUsable) {
  auto root = std::make_shared<Container>();
  auto child = std::make_shared<Container>();
  auto leaf = std::make_shared<Quad>(1, 1);
  int heard = 0;
  leaf->addEventListener("ping", [&](Event&) { ++heard; });
  child->addChild(leaf);
  root->addChild(child);
  // The leaf sits two levels down, so its listener goes only if dispose passes through the middle
  // container. The local pointers keep all three objects alive for the checks that follow.
  root->dispose();
  root->dispose();
  EXPECT_EQ(root->numChildren(), 0);
  leaf->dispatchEventWith("ping");
  EXPECT_EQ(heard, 0);
  // A disposed container can take children again, and so can a disposed leaf be added.
  root->addChild(leaf);
  EXPECT_EQ(root->numChildren(), 1);
}

TEST(Events, BubblingReachesAncestorsUntilStopped) {
  auto top = std::make_shared<Container>();
  auto middle = std::make_shared<Container>();
  auto leaf = std::make_shared<Quad>(1, 1);
  middle->addChild(leaf);
  top->addChild(middle);
  std::vector<std::string> heard;
  top->addEventListener("go", [&](Event& e) {
    heard.push_back("top");
    // The target stays the object that dispatched the event, while the current target changes with
    // each ancestor reached.
    EXPECT_EQ(e.target(), leaf.get());
    EXPECT_EQ(e.currentTarget(), top.get());
  });
  middle->addEventListener("go", [&](Event&) { heard.push_back("middle"); });
  leaf->dispatchEventWith("go", true);
  EXPECT_EQ(heard, (std::vector<std::string>{"middle", "top"}));

  heard.clear();
  // Without bubbling the event stays on the leaf, which has no listener of its own, so nothing is
  // heard.
  leaf->dispatchEventWith("go", false);
  EXPECT_TRUE(heard.empty());

  // Added after the recording listener, so "middle" is still noted before the event stops. The one
  // on top is then not reached.
  middle->addEventListener("go", [&](Event& e) { e.stopPropagation(); });
  leaf->dispatchEventWith("go", true);
  EXPECT_EQ(heard, (std::vector<std::string>{"middle"}));
}

TEST(Events, ListenersChangedDuringADispatch) {
  Quad quad(1, 1);
  std::vector<std::string> heard;
  // Captured by reference and filled in further down. The first listener reads it only during a
  // dispatch, when the real id is there.
  ListenerId second = 0;
  quad.addEventListener("go", [&](Event&) {
    heard.push_back("first");
    // A listener removed during a dispatch is skipped in that same dispatch if its turn hasn't
    // come.
    quad.removeEventListener("go", second);
    // A listener added during a dispatch waits for the next one. The second dispatch adds another,
    // which also waits, so "added" is heard once there and not twice.
    quad.addEventListener("go", [&](Event&) { heard.push_back("added"); });
  });
  second = quad.addEventListener("go", [&](Event&) { heard.push_back("second"); });
  quad.dispatchEventWith("go");
  EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
  heard.clear();
  quad.dispatchEventWith("go");
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "added"}));
}

TEST(Events, StopImmediatePropagationSilencesTheRestOfTheObject) {
  Quad quad(1, 1);
  int later = 0;
  // Listeners run in the order they were added, so this one has to come first to silence the
  // other.
  quad.addEventListener("go", [](Event& e) { e.stopImmediatePropagation(); });
  quad.addEventListener("go", [&](Event&) { ++later; });
  quad.dispatchEventWith("go");
  EXPECT_EQ(later, 0);
}

TEST(Events, RemoveAllOfOneType) {
  Quad quad(1, 1);
  int a = 0, b = 0;
  quad.addEventListener("a", [&](Event&) { ++a; });
  quad.addEventListener("a", [&](Event&) { ++a; });
  quad.addEventListener("b", [&](Event&) { ++b; });
  // Both "a" listeners go in one call, without their ids, and the "b" listener is left alone.
  quad.removeEventListeners("a");
  quad.dispatchEventWith("a");
  quad.dispatchEventWith("b");
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  EXPECT_FALSE(quad.hasEventListener("a"));
}

TEST(Events, StageEntryAndExitReachTheWholeSubtree) {
  auto stage = std::make_shared<Stage>(768, 1024);
  auto page = std::make_shared<Container>();
  auto leaf = std::make_shared<Quad>(1, 1);
  page->addChild(leaf);
  int added = 0, removed = 0;
  leaf->addEventListener(events::kAddedToStage, [&](Event&) { ++added; });
  leaf->addEventListener(events::kRemovedFromStage, [&](Event&) { ++removed; });
  // The page is what joins the stage, yet the leaf below it gets the event and finds its stage.
  // Leaving works the same way, after which the leaf's stage is null.
  stage->addChild(page);
  EXPECT_EQ(added, 1);
  EXPECT_EQ(leaf->stage(), stage.get());
  page->removeFromParent();
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(leaf->stage(), nullptr);
}
