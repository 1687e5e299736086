#pragma once
#include <cstdint>

namespace artgen {

// A drawing colour with channels in 0..1, alpha straight.
struct Colour {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 1;

  static constexpr Colour hex(uint32_t rgb, double alpha = 1) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
            alpha};
  }
  // Mixed toward white (amount > 0) or black (amount < 0), amount in -1..1.
  Colour shade(double amount) const;
  Colour mix(const Colour& other, double t) const;
  Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

}  // namespace artgen
