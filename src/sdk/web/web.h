#pragma once

#include "engine/core/handle.h"
#include "platform/http.h"

namespace tessory::sdk {

// A web request that fails without trying while the device is offline. `done` runs in a later
// frame, unless `owner` is gone by then.
void WebGet(const Object& owner, platform::HttpRequest request, platform::Http::Callback done);

}  // namespace tessory::sdk
