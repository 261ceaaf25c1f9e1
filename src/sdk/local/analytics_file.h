#pragma once

#include <string>
#include <string_view>

#include "platform/storage/files.h"
#include "sdk/event_params.h"

namespace tessory::sdk {

// A file of events, one {"backend","event","params"} a line. When it is full it replaces the file
// of the same name with ".1" added, so the two together never pass twice the cap.
class AnalyticsFile {
 public:
  AnalyticsFile(std::string path, size_t maxBytes);

  platform::FileResult Write(std::string_view backend, std::string_view event,
                             const EventParams& params = {});

 private:
  std::string path_;
  size_t maxBytes_;
  size_t bytes_;
};

}  // namespace tessory::sdk
