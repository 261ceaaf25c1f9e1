/*
 * Defines the constructor and destructor of Services where the included headers make the service
 * types complete, as its unique_ptr members need.
 */
#include "sdk/services.h"

#include "sdk/ads/ad_network.h"
#include "sdk/alerts.h"
#include "sdk/analytics.h"
#include "sdk/cloud.h"
#include "sdk/consent.h"
#include "sdk/game_service.h"
#include "sdk/permissions.h"
#include "sdk/remote_config.h"
#include "sdk/share_sheet.h"
#include "sdk/support.h"
#include "sdk/web/web_view.h"

namespace tessory::sdk {

Services::Services() = default;
Services::~Services() = default;

}  // namespace tessory::sdk
