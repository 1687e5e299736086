/*
 * Renders a stage, or a single object on it, into an off-screen buffer and reads the pixels back,
 * with unwanted objects hidden only while drawing.
 */
#include "engine/display/StageCapture.h"

#include "engine/display/Stage.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Painter.h"

namespace engine {

Bitmap captureStage(Painter* painter, Stage& stage, int pixelWidth, int pixelHeight, const Rect& viewport,
                    const std::vector<DisplayObject*>& leaveOut, DisplayObject* subject, uint32_t clearArgb) {
  if (!painter) return Bitmap(pixelWidth, pixelHeight);
  // Made before anything is hidden: a failure to make it leaves the stage as it was.
  FrameBuffer buffer(pixelWidth, pixelHeight);
  // Keeps each object's earlier visibility, so one that was already hidden stays hidden
  // afterwards.
  std::vector<std::pair<DisplayObject*, bool>> hidden;
  for (DisplayObject* object : leaveOut) {
    if (!object) continue;
    hidden.emplace_back(object, object->visible());
    object->setVisible(false);
  }
  painter->begin(buffer.target(stage.stageWidth(), stage.stageHeight(), viewport), clearArgb);
  if (subject) {
    RenderState state = painter->stageState();
    // The subject's ancestors are not rendered here, so their transforms are applied first, then
    // the stage's mapping to the target.
    state.toTarget = subject->transformationMatrixTo(nullptr).then(state.toTarget);
    subject->render(*painter, state);
  } else {
    stage.render(*painter, painter->stageState());
  }
  painter->finish();
  for (auto& [object, wasVisible] : hidden) object->setVisible(wasVisible);
  return buffer.readPixels();
}

}  // namespace engine
