/*
 * Fetches frames from an atlas by name or prefix, logging a line when there are none.
 */
#include "game/pages/look/LookFrames.h"

#include "engine/core/Log.h"

namespace game::look {

engine::TexturePtr lookFrame(const engine::TextureAtlas* atlas, const std::string& name) {
  // A null atlas ends up like a missing name, so one check below logs both cases.
  engine::TexturePtr frame = atlas ? atlas->getTexture(name) : nullptr;
  if (!frame) engine::logLine("look: no frame \"" + name + "\" to draw; left empty");
  return frame;
}

std::vector<engine::TexturePtr> lookClipFrames(const engine::TextureAtlas* atlas, const std::string& prefix) {
  std::vector<engine::TexturePtr> frames;
  if (atlas) frames = atlas->getTextures(prefix);
  if (frames.empty()) engine::logLine("look: no frames \"" + prefix + "\" to play; left empty");
  return frames;
}

}  // namespace game::look
