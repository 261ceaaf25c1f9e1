/*
 * Logs and then aborts when an empty Handle is dereferenced.
 */
#include "engine/core/handle.h"

#include <cstdlib>

#include "platform/log.h"

namespace tessory {

void AbortOnEmptyHandle() {
  Log::Report("A scene object was used through an empty handle.");
  std::abort();
}

}  // namespace tessory
