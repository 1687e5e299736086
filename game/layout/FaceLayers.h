#pragma once
// Where a character's face layers go: the top-left corner of each layer's
// picture. The close-up tables place the makeup page's face in page units at
// scale 1; the page shows and paints the layers there, and the art generator
// cuts each face picture (assetFace) out at the same corner, so the eyes,
// lashes, shadow, cheeks and mouth are drawn where they are touched.
#include <array>

#include "engine/geom/Rect.h"

namespace game::layout {

struct FaceLayers {
  engine::Point cheekL, cheekR, mouth, eshadowL, eshadowR, eyeL, eyeR;
  // Lashes by level 1..4: entry 2 (level - 1) for the left, the next for the right.
  std::array<engine::Point, 8> lashes;

  // The lash of one side at a level 1..4.
  constexpr engine::Point lashAt(bool left, int level) const { return lashes[2 * (level - 1) + (left ? 0 : 1)]; }
};

// The makeup page's close-up of each character.
inline constexpr FaceLayers kTivanaCloseUp{
    {428.3, 471}, {230, 471}, {358.5, 520.85}, {427, 323.15}, {223.1, 323.15}, {425.5, 357.3}, {232, 357.3},
    {{{422.5, 349}, {181, 348.8}, {422, 332.5}, {184, 333.5}, {420, 325.5}, {179.5, 327.5}, {421, 319}, {174, 319}}}};

inline constexpr FaceLayers kZuliCloseUp{
    {428.3, 471}, {230, 471}, {354, 523}, {428.1, 326.05}, {228.6, 326.05}, {428.5, 361}, {241.5, 361},
    {{{419, 345.5}, {211.5, 344.5}, {424, 339.5}, {197.5, 340.5}, {423, 340}, {186, 340}, {421, 333.5}, {179, 332.5}}}};

// Character 1 or 2.
inline constexpr const FaceLayers& closeUpLayers(int character) {
  return character == 2 ? kZuliCloseUp : kTivanaCloseUp;
}

}  // namespace game::layout
