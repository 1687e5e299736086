#pragma once
#include "tools/drawing/Canvas.h"

namespace artgen {

// Small flat pictures that tell what a button does, drawn centred on (cx, cy)
// within a square of the given size.
enum class Icon {
  Menu, Fold, Scissors, Dye, Lipstick, Polish, Camera, Plane, House, Comb, Dryer, Shower, Shampoo, Brush,
  Roller, Book, Eye, Mascara, Palette, Tissue, Ring, Bracelet, Sticker, Globe, Facebook, Heart, Star,
  Spray, File, Hand, Lens, Undo, Steam, Clipper, Tweezer, Pad, Pillow
};

void drawIcon(Canvas& c, Icon icon, double cx, double cy, double size);

}  // namespace artgen
