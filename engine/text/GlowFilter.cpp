/*
 * Builds a text picture with a halo from floating-point coverage. apply() copies the glyph mask
 * into a larger padded grid, blurs it along rows and then columns, and composites the sharp text
 * over the blurred copy pixel by pixel. reach() sets both the padding and the kernel radius, so
 * the blur of an edge pixel still fits the picture.
 */
#include "engine/text/GlowFilter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Dividing by the sum makes the weights add up to 1, so the blur does not brighten or dim the
// inside of a large solid area. sigma must not be 0; apply() calls this only for a positive
// margin.
std::vector<double> gaussianKernel(double sigma, int radius) {
  std::vector<double> weights(2 * radius + 1);
  double sum = 0;
  for (int i = -radius; i <= radius; ++i) sum += weights[i + radius] = std::exp(-i * i / (2 * sigma * sigma));
  for (double& w : weights) w /= sum;
  return weights;
}

// One pass of the separable blur, along rows or along columns.
std::vector<double> blurPass(const std::vector<double>& in, int width, int height, bool alongRows,
                             const std::vector<double>& kernel) {
  const int radius = static_cast<int>(kernel.size() / 2);
  std::vector<double> out(in.size());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      double sum = 0;
      for (int k = -radius; k <= radius; ++k) {
        const int sx = alongRows ? x + k : x, sy = alongRows ? y : y + k;
        // Samples outside the grid count as 0.
        if (sx < 0 || sy < 0 || sx >= width || sy >= height) continue;
        sum += kernel[k + radius] * in[static_cast<size_t>(sy) * width + sx];
      }
      out[static_cast<size_t>(y) * width + x] = sum;
    }
  }
  return out;
}

uint8_t channelOf(uint32_t rgb, int shift) { return static_cast<uint8_t>((rgb >> shift) & 0xFF); }

}  // namespace

// Three standard deviations hold about 99.7 % of a Gaussian; a blur of 2 reaches 6 pixels, giving
// 13 weights.
int GlowFilter::reach() const { return blur > 0 ? static_cast<int>(std::ceil(3 * blur)) : 0; }

Bitmap GlowFilter::apply(const AlphaMask& glyphs, uint32_t textRgb) const {
  const int margin = reach();
  const int width = glyphs.width + 2 * margin, height = glyphs.height + 2 * margin;
  std::vector<double> coverage(static_cast<size_t>(width) * height);
  for (int y = 0; y < glyphs.height; ++y) {
    for (int x = 0; x < glyphs.width; ++x) {
      coverage[static_cast<size_t>(y + margin) * width + x + margin] = glyphs.at(x, y) / 255.0;
    }
  }
  std::vector<double> halo = coverage;
  if (margin > 0) {
    const std::vector<double> kernel = gaussianKernel(blur, margin);
    halo = blurPass(blurPass(coverage, width, height, true, kernel), width, height, false, kernel);
  }
  // Text over halo, in straight alpha: a = t + h (1 - t), colour weighted by each part's share.
  Bitmap out(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const size_t i = static_cast<size_t>(y) * width + x;
      const double text = coverage[i];
      // With text 0.5, halo 0.75 and strength 2, the halo is held at 1 and glow is 0.5, so alpha
      // is 1.
      const double glow = std::min(1.0, halo[i] * strength) * (1 - text);
      const double alpha = text + glow;
      // Also keeps the division by alpha below away from 0.
      if (alpha <= 0) continue;
      uint8_t* p = out.pixel(x, y);
      for (int c = 0; c < 3; ++c) {
        const int shift = 16 - 8 * c;
        p[c] = static_cast<uint8_t>(std::lround((channelOf(textRgb, shift) * text + channelOf(rgb, shift) * glow) / alpha));
      }
      p[3] = static_cast<uint8_t>(std::lround(alpha * 255));
    }
  }
  return out;
}

}  // namespace engine
