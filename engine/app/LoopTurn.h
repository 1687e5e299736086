#pragma once

namespace engine {

class FrameStepper;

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
