#pragma once
#include <optional>

#include "engine/render/BlendMode.h"

namespace engine {

class DisplayObject;
class RenderTexture;

// Paints `object` (and its children) into `texture` over what is there,
// where its own placement (x, y, scale, rotation, alpha) puts it, in its own
// blend mode or in `blendMode` when given. An object that is not visible, or
// at alpha 0, draws nothing.
void drawInto(RenderTexture& texture, DisplayObject& object, std::optional<BlendMode> blendMode = std::nullopt);

}  // namespace engine
