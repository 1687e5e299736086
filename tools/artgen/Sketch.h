#pragma once
#include <string>

#include "tools/artgen/Catalog.h"

namespace artgen {

// A first, plain drawing: a tinted rounded tile carrying its name, used until
// a folder gets its finished pictures.
inline Draw sketch(const std::string& label, Colour colour) {
  return [label, colour](Canvas& c) {
    const double w = c.width();
    const double h = c.height();
    c.roundRect(1, 1, w - 2, h - 2, std::min(w, h) * 0.2);
    c.fillThenStroke(colour, colour.shade(-0.4), 2);
    c.text(label, w / 2, h / 2, std::min(h * 0.3, 40.0), Colour::hex(0xFFFFFF), w * 0.9);
  };
}

// A smaller first drawing for clip frames: a numbered disc in the middle, so
// that long clips still pack into one atlas picture.
inline DrawClipFrame sketchClip(Colour colour) {
  return [colour](Canvas& c, int index, int) {
    const double r = std::min(c.width(), c.height()) / 4.0;
    c.circle(c.width() / 2.0, c.height() / 2.0, r);
    c.fillThenStroke(colour, colour.shade(-0.4), 2);
    c.text(std::to_string(index), c.width() / 2.0, c.height() / 2.0, r, Colour::hex(0xFFFFFF));
  };
}

}  // namespace artgen
