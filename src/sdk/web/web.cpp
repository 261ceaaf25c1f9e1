/*
 * Sends a web request for an owner, whose handle is tested when the answer arrives and not when
 * the request is sent.
 */
#include "sdk/web/web.h"

#include "engine/core/device.h"
#include "platform/system.h"

namespace tessory::sdk {

void WebGet(const Object& owner, platform::HttpRequest request, platform::Http::Callback done) {
  const auto deliver = [alive = Handle<const Object>(owner),
                        done = std::move(done)](const platform::HttpResponse& response) {
    if (alive) done(response);
  };
  if (Device().system.IsNetworkReachable()) {
    Device().http.Get(std::move(request), deliver);
  } else {
    // Put off so that `done` does not run inside the call to WebGet.
    RunOnMainThread([deliver] { deliver({.error = "The device is offline"}); });
  }
}

}  // namespace tessory::sdk
