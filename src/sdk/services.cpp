#include "sdk/services.h"

#include "sdk/analytics.h"
#include "sdk/cloud.h"
#include "sdk/remote_config.h"

namespace tessory::sdk {

Services::Services() = default;
Services::~Services() = default;

}  // namespace tessory::sdk
