/*
 * Keeps a set of face positions for each of the two characters and hands out the right one by
 * reference; lash points are looked up by side and level.
 */
#include "game/pages/look/LookTables.h"

#include <algorithm>

namespace game::look {
namespace {

constexpr int kLashLevels = 4;

const FacePositions kTivanaFace{
    {{403.375, 399.05}, {295, 399.05},     {364.85, 426.625}, {401.975, 317.1},
     {290.25, 318.1},   {401.725, 336.45}, {295.725, 336.175},
     {{{399.6, 332.425}, {267.325, 332.425}, {398.6, 323.475}, {268.6, 323.475},
       {398.5, 319.825}, {266.225, 319.825}, {398.85, 315.35}, {263.85, 315.35}}}}};

const FacePositions kZuliFace{
    {{403.375, 399.05}, {295, 399.05},     {361.55, 427.625}, {403.175, 319.75},
     {294.175, 320.75}, {403.475, 337.65}, {301.475, 338.65},
     {{{398.75, 329.875}, {284.025, 328.875}, {401.55, 325.575}, {277.275, 325.575},
       {400.7, 325.75}, {270.7, 325.75}, {400.5, 321.075}, {265.5, 322.075}}}}};

}  // namespace

// Level 0 reads as level 1 and level 7 as level 4, so the lookup stays within the four lash
// levels.
engine::Point FacePositions::lash(Side side, int level) const {
  return lashAt(side == Side::Left, std::clamp(level, 1, kLashLevels));
}

// Any number but 2 gets the first face.
const FacePositions& standardFace(int character) { return character == 2 ? kZuliFace : kTivanaFace; }

}  // namespace game::look
