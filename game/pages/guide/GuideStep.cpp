/*
 * Fills a step's five main values; caption height, offsets and extras keep the defaults of the
 * struct.
 */
#include "game/pages/guide/GuideStep.h"

#include <utility>

namespace game {

GuideStep::GuideStep(const engine::Rect& hole, double boxWidth, engine::HAlign align, std::string english,
                     std::string thai)
    : hole(hole), boxWidth(boxWidth), align(align), english(std::move(english)), thai(std::move(thai)) {}

}  // namespace game
