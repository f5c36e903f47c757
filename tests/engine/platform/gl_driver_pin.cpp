// Mesa keeps some allocations only in the globals of its drivers. When SDL shuts video down the drivers are unloaded
// and the leak checker of the sanitizer build reports those allocations as leaks of ours. Loading the drivers once
// more, never to be unloaded, keeps them reachable.
#include <dlfcn.h>

#include <initializer_list>

namespace {

struct PinGlDrivers {
  PinGlDrivers() {
    for (const char* library : {"libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                                "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so", "/usr/lib/dri/swrast_dri.so"}) {
      (void)dlopen(library, RTLD_NOW | RTLD_NODELETE);
    }
  }
} pinGlDrivers;

}  // namespace
