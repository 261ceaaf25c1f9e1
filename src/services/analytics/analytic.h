#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "sdk/event_params.h"

namespace tessory {

using sdk::EventParams;

// One analytics back-end of the fan-out.
class IAnalytic : public Object {
 public:
  bool InitSuccess() const { return initSuccess_; }
  virtual void Init(const std::vector<std::string>& args) = 0;
  // May add entries to `parameters`.
  virtual void TrackEvent(std::string_view eventName, EventParams& parameters) = 0;
  virtual void ApplicationOnPause(bool /*paused*/) {}

 protected:
  bool initSuccess_ = false;
};

}  // namespace tessory
