/*
 * Draws one object into a texture between beginDrawing() and finishDrawing(), starting from the
 * painter's stage state with the object's own placement applied.
 */
#include "engine/display/DrawInto.h"

#include "engine/display/DisplayObject.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTexture.h"

namespace engine {

void drawInto(RenderTexture& texture, DisplayObject& object, std::optional<BlendMode> blendMode) {
  if (!object.visible() || object.alpha() <= 0) return;
  Painter* painter = texture.beginDrawing();
  if (!painter) return;
  RenderState state = painter->stageState().forChild(object);
  // Replaces the mode chosen by forChild(), so it must come after it.
  if (blendMode) state.blendMode = *blendMode;
  object.render(*painter, state);
  texture.finishDrawing();
}

}  // namespace engine
