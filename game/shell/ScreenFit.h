#pragma once
#include "engine/geom/Rect.h"

namespace game {

// How the 768-wide canvas fits a screen of W x H pixels: the stage is 768
// wide and H x 768 / W high; a screen taller than 1366 : 768 keeps a stage
// 1366 high and shows it between black bars above and below.
struct ScreenFit {
  double stageWidth = 768;
  double stageHeight = 1024;
  engine::Rect viewport;  // in screen pixels
  double ratioY = 0;      // (stage height - 1366) / 2
  double ratioY2 = 0;     // (stage height - 1024) / 2
};

ScreenFit fitScreen(int pixelWidth, int pixelHeight);

}  // namespace game
