/*
 * Calls OnKernelLoaded within Start when the kernel is ready, otherwise checks once a frame until
 * it is.
 */
#include "kernel/base_service.h"

#include "kernel/kernel.h"

namespace oj {

void KernelLoadedView::Start() {
  if (Kernel::IsReady()) {
    OnKernelLoaded();
    return;
  }
  Run(WaitForKernel());
}

Routine KernelLoadedView::WaitForKernel() {
  while (!Kernel::IsReady()) co_await NextFrame();
  OnKernelLoaded();
}

}  // namespace oj
