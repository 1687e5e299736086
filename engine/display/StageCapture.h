#pragma once
#include <cstdint>
#include <vector>

#include "engine/bitmap/Bitmap.h"
#include "engine/geom/Rect.h"

namespace engine {

class DisplayObject;
class Painter;
class Stage;

// Draws `stage` through `painter` (or only `subject`, where it stands on the
// stage) into a picture of `pixelWidth` x `pixelHeight` (the stage's logical
// area fitted into `viewport`), `clearArgb` where nothing is drawn
// (transparent unless asked), leaving out the given objects; they are shown
// again afterwards. Without a painter (no GPU) the picture is transparent.
Bitmap captureStage(Painter* painter, Stage& stage, int pixelWidth, int pixelHeight, const Rect& viewport,
                    const std::vector<DisplayObject*>& leaveOut = {}, DisplayObject* subject = nullptr,
                    uint32_t clearArgb = 0x00000000);

}  // namespace engine
