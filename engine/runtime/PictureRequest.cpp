/*
 * Compares picture requests by path text and by tint, field for field.
 */
#include "engine/runtime/PictureRequest.h"

namespace engine {
namespace {

bool sameTint(const ColorTransform& a, const ColorTransform& b) {
  return a.alphaMultiplier == b.alphaMultiplier && a.redMultiplier == b.redMultiplier &&
         a.greenMultiplier == b.greenMultiplier && a.blueMultiplier == b.blueMultiplier &&
         a.alphaOffset == b.alphaOffset && a.redOffset == b.redOffset && a.greenOffset == b.greenOffset &&
         a.blueOffset == b.blueOffset;
}

}  // namespace

bool PictureRequest::operator==(const PictureRequest& other) const {
  // Past this line both tints are present or both absent, so testing one is enough. A tint that
  // changes nothing still differs from no tint.
  if (path != other.path || tint.has_value() != other.tint.has_value()) return false;
  return !tint || sameTint(*tint, *other.tint);
}

}  // namespace engine
