#include "engine/render/Gpu.h"

namespace engine::gpu {
namespace {
bool gAvailable = false;
}

bool available() { return gAvailable; }
void setAvailable(bool available) { gAvailable = available; }

}  // namespace engine::gpu
