/*
 * Finds the EGL calls in the driver's library at run time, sets the swap behaviour of the calling
 * thread's current draw surface and reports what a query then reads back. The window's context
 * must already be current.
 */
#include "engine/app/PreservedSwap.h"

#define EGL_NO_X11  // only EGL's own types and calls are needed here
#include <EGL/egl.h>

#include "engine/app/DriverLibrary.h"

namespace engine {
namespace {

const DriverLibrary& egl() {
  static const DriverLibrary library("SDL_VIDEO_EGL_DRIVER", "libEGL.so.1");
  return library;
}

}  // namespace

bool keepWindowBufferAcrossPresents() {
  if (!egl().opened()) return false;
  const auto currentDisplay = egl().call<PFNEGLGETCURRENTDISPLAYPROC>("eglGetCurrentDisplay");
  const auto currentSurface = egl().call<PFNEGLGETCURRENTSURFACEPROC>("eglGetCurrentSurface");
  const auto setAttribute = egl().call<PFNEGLSURFACEATTRIBPROC>("eglSurfaceAttrib");
  const auto query = egl().call<PFNEGLQUERYSURFACEPROC>("eglQuerySurface");
  if (!currentDisplay || !currentSurface || !setAttribute || !query) return false;
  // No current EGL surface: the window's context was made another way.
  const EGLDisplay display = currentDisplay();
  const EGLSurface surface = currentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
  // The result is not checked here: a refused request leaves the attribute unchanged, and the
  // query below shows that.
  setAttribute(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
  // Starts as the refusing answer, so only a value written by the query can give true.
  EGLint behaviour = EGL_BUFFER_DESTROYED;
  return query(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE && behaviour == EGL_BUFFER_PRESERVED;
}

}  // namespace engine
