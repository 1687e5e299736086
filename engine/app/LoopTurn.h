#pragma once
#include <cstdint>

namespace engine {

class Engine;
class FrameStepper;
class GlWindow;

// Milliseconds between two readings of SDL's performance counter.
double msBetween(uint64_t fromCount, uint64_t toCount);

// Shows the window's new picture when the turn drew a frame (the engine's
// shown frames moved on from `shownBefore`); a turn that drew nothing leaves
// the window as it is.
void presentIfShown(Engine& engine, GlWindow& window, int64_t shownBefore);

// The wait between two turns of the game's loop on the real clock. A turn
// comes at most about once a millisecond, so that a finished load goes on
// at once while a page is on its way. When nothing is on its way (no action
// posted, no timer due and no frame before then) the loop sleeps until the
// next frame or timer is due, or until another thread posts an action (a
// picture decoded, a sound ended): a page at rest wakes once a frame, not
// sixteen times. Input waits in the window's queue meanwhile, as touches
// are delivered with the next frame anyway.
// `msSinceAdvanced`: the real time since this turn moved platform time on
// (the frame drawn and shown meanwhile counts against the wait).
void waitForNextTurn(const FrameStepper& stepper, double msSinceAdvanced);

}  // namespace engine
