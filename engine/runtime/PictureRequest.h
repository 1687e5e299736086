#pragma once
#include <optional>
#include <string>

#include "engine/bitmap/ColorTransform.h"

namespace engine {

// A picture a load asks for: a PNG file by its path under the asset root
// and, for a tinted picture, the colour change made on its pixels before
// they become a texture.
struct PictureRequest {
  std::string path;
  std::optional<ColorTransform> tint;

  PictureRequest(std::string path, std::optional<ColorTransform> tint = std::nullopt)  // NOLINT: a path is a request
      : path(std::move(path)), tint(tint) {}
  PictureRequest(const char* path) : PictureRequest(std::string(path)) {}  // NOLINT: a path is a request

  bool operator==(const PictureRequest& other) const;
};

}  // namespace engine
