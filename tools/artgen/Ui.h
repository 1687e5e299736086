#pragma once
#include <cstdint>
#include <string>

#include "tools/drawing/Canvas.h"

namespace artgen {

// The shared look of the game's controls: bright rounded shapes with a white
// rim. A pressed control is darker, sits lower and loses its shadow and shine.

void glossyBox(Canvas& c, double x, double y, double w, double h, double radius, const Colour& colour,
               bool pressed);
void glossyCircle(Canvas& c, double cx, double cy, double r, const Colour& colour, bool pressed);
// A button filling the frame (less a margin for its shadow), with a word.
void wordButton(Canvas& c, const std::string& word, const Colour& colour, bool pressed);
// A cream panel with a coloured border.
void panel(Canvas& c, double x, double y, double w, double h, const Colour& border);
// Bold words with a white rim, centred on (cx, cy), shrunk to fit maxWidth.
void title(Canvas& c, const std::string& words, double cx, double cy, double size, const Colour& colour,
           double maxWidth = 0);
// The arrow that marks the current tool or item, lowered by `bob`.
void drawPointer(Canvas& c, double bob);
// A four-pointed twinkle.
void twinkle(Canvas& c, double cx, double cy, double r, const Colour& colour);
// The bar along a page's bottom that holds its tool buttons, with a
// scalloped top edge.
void toolBar(Canvas& c, const Colour& top, const Colour& bottom);
// A full-frame gradient strewn with soft dots and twinkles, the same for the same seed.
void backdrop(Canvas& c, const Colour& top, const Colour& bottom, uint32_t seed);

// Repeatable pseudo-random numbers for scattering decoration.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : state_(seed ? seed : 1) {}
  // A number in [low, high).
  double next(double low, double high);

 private:
  uint32_t state_;
};

}  // namespace artgen
