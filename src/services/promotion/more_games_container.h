#pragma once

#include <functional>

#include "engine/core/component.h"

namespace tessory {

class ButtonMoreGames;

// A panel with a button for each picture record of the setting "promotion.moreGames". It hides
// itself offline, and when the list is empty.
class MoreGamesContainer final : public Component {
 public:
  using AddButton = std::function<ButtonMoreGames&(size_t index, size_t count)>;

  explicit MoreGamesContainer(AddButton addButton) : addButton_(std::move(addButton)) {}
  void Start() override;
  void ButtonShowDeleloperPage() const;

 private:
  AddButton addButton_;
};

}  // namespace tessory
