#pragma once

namespace engine::gpu {

// Whether a GL ES context is current on this thread. Without one, textures
// keep only their sizes and nothing is drawn: pure-logic tests run that way.
bool available();
void setAvailable(bool available);

}  // namespace engine::gpu
