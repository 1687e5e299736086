/*
 * Computes the stage size, the bars and the centring for a given screen or window; the pixel width
 * and the shape are divided by, so neither may be zero.
 */
#include "game/shell/ScreenFit.h"

namespace game {

ScreenFit fitScreen(int pixelWidth, int pixelHeight) {
  const double w = pixelWidth, h = pixelHeight;
  ScreenFit fit;
  fit.stageHeight = h * 768 / w;
  fit.viewport = {0, 0, w, h};
  const double tallest = w * 1366 / 768;
  // A 768x1500 screen is over the limit of 1366, so 67 pixels stay black above and below; 768x1024
  // is under it and gives ratioY -171 and ratioY2 0.
  if (h > tallest) {
    fit.viewport = {0, (h - tallest) / 2, w, tallest};
    fit.stageHeight = 1366;
  }
  fit.ratioY = (fit.stageHeight - 1366) / 2;
  fit.ratioY2 = (fit.stageHeight - 1024) / 2;
  return fit;
}

ScreenSize portraitScreen(int windowWidth, int windowHeight) {
  if (windowWidth <= windowHeight) return {windowWidth, windowHeight};
  return {windowHeight * 3 / 4, windowHeight};
}

engine::Rect centredViewport(double shape, int windowWidth, int windowHeight) {
  double w = windowWidth, h = windowWidth / shape;
  if (h > windowHeight) h = windowHeight, w = windowHeight * shape;
  return {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
}

}  // namespace game
