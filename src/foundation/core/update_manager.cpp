#include "foundation/core/update_manager.h"

namespace tessory {

void OverridableBehaviour::Awake() { UpdateManager::AddItem(*this); }

void UpdateManager::AddItem(OverridableBehaviour& item) {
  UpdateManager& manager = I();
  for (Items* items : {&manager.regular_, &manager.fixed_, &manager.late_}) {
    items->emplace_back(item);
  }
}

void UpdateManager::Run(Items& items, void (OverridableBehaviour::*tick)()) {
  // By index, so that an object registered during the pass is reached in it.
  for (size_t i = 0; i < items.size(); ++i) {
    OverridableBehaviour* item = items[i].Get();
    if (!item || !(item->updateWhenDisabled || item->IsActiveAndEnabled())) continue;
    item->overridden_ = true;
    (item->*tick)();
    if (!item->overridden_) items[i] = nullptr;
  }
  std::erase(items, Handle<OverridableBehaviour>());
}

}  // namespace tessory
