/*
 * Computes new colours by moving each channel linearly toward another colour.
 */
#include "tools/drawing/Colour.h"

namespace artgen {

Colour Colour::mix(const Colour& other, double t) const {
  return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t,
          a + (other.a - a) * t};
}

Colour Colour::shade(double amount) const {
  // The target carries this colour's alpha, so shading leaves opacity unchanged.
  const Colour target = amount >= 0 ? Colour{1, 1, 1, a} : Colour{0, 0, 0, a};
  return mix(target, amount >= 0 ? amount : -amount);
}

}  // namespace artgen
