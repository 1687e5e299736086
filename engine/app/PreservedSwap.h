#pragma once

namespace engine {

// Asks that the current window's buffer keep what was drawn into it when it is
// presented (an EGL window's preserved swap), then reads back whether the
// driver agreed. False for a window that is not an EGL one (GLX), where there
// is no EGL library, and for a surface that keeps nothing across a present.
bool keepWindowBufferAcrossPresents();

}  // namespace engine
