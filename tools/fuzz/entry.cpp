/*
 * Passes each fuzzer input to the target's Fuzz, inside one quiet run that is built on the first
 * call and kept, so state can outlive an input.
 */
#include "engine/core/runtime.h"
#include "fuzz/fuzz.h"
#include "platform/log.h"
#include "platform/virtual/virtual_machine.h"

namespace tessory {
namespace {

struct EmptyRun {
  EmptyRun() { Log::SetEnabled(false); }

  platform::VirtualMachine machine;
  Runtime runtime{machine.AsMachine(), {}};
};

}  // namespace
}  // namespace tessory

// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static tessory::EmptyRun run;
  tessory::Fuzz({reinterpret_cast<const char*>(data), size});
  return 0;
}
