#pragma once
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/geom/Rect.h"
#include "engine/render/TextureAtlas.h"

namespace game::look {

// The frame of that name, or nothing when there is no atlas or it lacks the
// frame (one log line): an image of nothing draws nothing.
engine::TexturePtr lookFrame(const engine::TextureAtlas* atlas, const std::string& name);
// The frames of a clip, in name order; none (one log line) when missing.
std::vector<engine::TexturePtr> lookClipFrames(const engine::TextureAtlas* atlas, const std::string& prefix);

// Names a layer and puts it at `at` with a uniform scale.
template <typename Layer>
std::shared_ptr<Layer> placed(std::shared_ptr<Layer> layer, const std::string& name, engine::Point at, double scale) {
  layer->setName(name);
  layer->setPosition(at.x, at.y);
  layer->setScale(scale);
  return layer;
}

}  // namespace game::look
