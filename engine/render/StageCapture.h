#pragma once
#include <vector>

#include "engine/bitmap/Bitmap.h"
#include "engine/geom/Rect.h"

namespace engine {

class Engine;
class DisplayObject;

// Draws the stage (or only `subject`, where it stands on the stage) into a
// picture of `pixelWidth` x `pixelHeight` (the stage's logical area fitted
// into `viewport`), transparent where nothing is drawn, leaving out the given
// objects; they are shown again afterwards. Without a GPU the picture is
// transparent.
Bitmap captureStage(Engine& engine, int pixelWidth, int pixelHeight, const Rect& viewport,
                    const std::vector<DisplayObject*>& leaveOut = {}, DisplayObject* subject = nullptr);

}  // namespace engine
