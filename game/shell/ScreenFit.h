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

// The screen the game is made for in a window of W x H pixels. The game is
// portrait: a landscape window shows the 3 : 4 canvas between side bars, as
// a portrait window resized to that shape does; a portrait one is the screen.
struct ScreenSize {
  int width, height;
};
ScreenSize portraitScreen(int windowWidth, int windowHeight);

// The largest rectangle of `shape` (width / height) in the middle of a window.
engine::Rect centredViewport(double shape, int windowWidth, int windowHeight);

}  // namespace game
