/*
 * Fills a container with one promotion button for each record in a comma-separated setting, and
 * opens the publisher's page on request.
 */
#include "services/promotion/more_games_container.h"

#include "engine/core/device.h"
#include "platform/storage/settings.h"
#include "platform/system.h"
#include "services/promotion/button_more_games.h"
#include "services/remote/remote_text.h"

namespace tessory {

void MoreGamesContainer::Start() {
  const std::string list = Device().settings.GetString("promotion.moreGames");
  // With nothing to list or no network the whole container is hidden, and no buttons are made.
  if (list.empty() || !Device().system.IsNetworkReachable()) return SetActive(false);

  const auto records = remote::Split(list, ',');
  for (size_t i = 0; i < records.size(); ++i) {
    ButtonMoreGames& button = addButton_(i, records.size());
    // Each record is tried once, without the retries of the other promotion buttons. If it is
    // refused, its button stays in place but cannot be pressed.
    button.SetButtonInteractable(button.LoadData(std::string(records[i])));
  }
}

void MoreGamesContainer::ButtonShowDeleloperPage() const {
  const std::string page = Device().settings.GetString("promotion.publisherPage");
  if (!page.empty()) Device().system.OpenUrl(page);
}

}  // namespace tessory
