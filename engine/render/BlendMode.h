#pragma once

namespace engine {

// How a picture's pixels combine with what is already drawn. Colours are
// premultiplied by alpha on the GPU.
enum class BlendMode {
  Auto,    // the parent's mode
  Normal,  // src + dst * (1 - src.a)
  Add,     // src + dst
  Erase,   // dst * (1 - src.a): cuts holes
  None,    // src replaces dst
};

}  // namespace engine
