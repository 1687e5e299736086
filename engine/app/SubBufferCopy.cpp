#include "engine/app/SubBufferCopy.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "engine/app/DriverLibrary.h"

namespace engine {
namespace {

// Asked of the GL library directly, not through SDL's lookup, which on an
// EGL context hands back stubs for GLX names.
const DriverLibrary& glx() {
  static const DriverLibrary library("SDL_VIDEO_GL_DRIVER", "libGL.so.1");
  return library;
}

bool offered(const char* extensions, const char* name) {
  const size_t length = std::strlen(name);
  for (const char* at = extensions; (at = std::strstr(at, name)); at += length) {
    const bool starts = at == extensions || at[-1] == ' ';
    if (starts && (at[length] == ' ' || at[length] == '\0')) return true;
  }
  return false;
}

}  // namespace

std::optional<SubBufferCopy> SubBufferCopy::ofCurrentWindow() {
  if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0) return std::nullopt;
  const auto currentContext = glx().call<void* (*)()>("glXGetCurrentContext");
  const auto currentDisplay = glx().call<void* (*)()>("glXGetCurrentDisplay");
  const auto currentDrawable = glx().call<unsigned long (*)()>("glXGetCurrentDrawable");
  const auto extensionsOf = glx().call<const char* (*)(void*, int)>("glXQueryExtensionsString");
  const auto procedure = glx().call<void* (*)(const unsigned char*)>("glXGetProcAddressARB");
  if (!currentContext || !currentDisplay || !currentDrawable || !extensionsOf || !procedure) return std::nullopt;
  // An EGL context leaves GLX without a current context.
  if (!currentContext()) return std::nullopt;
  void* display = currentDisplay();
  const unsigned long drawable = currentDrawable();
  // Screen 0: a window opened the default way is on the display's first screen.
  const char* extensions = display ? extensionsOf(display, 0) : nullptr;
  if (!drawable || !extensions || !offered(extensions, "GLX_MESA_copy_sub_buffer")) return std::nullopt;
  const auto copy = reinterpret_cast<Copy>(procedure(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
  if (!copy) return std::nullopt;
  return SubBufferCopy(copy, display, drawable);
}

void SubBufferCopy::show(const std::vector<Rect>& areas, int pixelHeight) const {
  for (const Rect& area : areas) {
    // GL counts rows from the bottom; a part is widened to whole pixels.
    const int left = static_cast<int>(std::floor(area.x));
    const int top = static_cast<int>(std::floor(area.y));
    const int right = static_cast<int>(std::ceil(area.x + area.width));
    const int bottom = static_cast<int>(std::ceil(area.y + area.height));
    copy_(display_, drawable_, left, pixelHeight - bottom, right - left, bottom - top);
  }
}

}  // namespace engine
