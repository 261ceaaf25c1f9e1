#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/device.h"
#include "engine/core/template.h"
#include "engine/timing/time.h"

namespace tessory {

// A pool of components that needs no giving back: an item is free again once it is no longer busy.
// New copies are made at the root of the scene.
template <class T>
class PollingPool {
 public:
  explicit PollingPool(Template from) : template_(std::move(from)) {}
  virtual ~PollingPool() = default;

  // An activated item. One that finished in this frame is not reused before the next.
  T& Get() {
    if (std::exchange(lastCheckFrame_, Time::Frame()) != Time::Frame()) Reclaim();
    std::erase(pool_, Handle<T>());
    T& item = pool_.empty() ? *template_.Instantiate(SceneRoot(), false).template Get<T>()
                            : *pool_.front();
    if (!pool_.empty()) pool_.erase(pool_.begin());
    inuse_.emplace_back(item);
    item.SetActive(true);
    return item;
  }
  T& Spawn() { return Get(); }

 protected:
  virtual bool IsActive(const T& item) const = 0;

 private:
  void Reclaim() {
    for (Handle<T>& item : inuse_) {
      if (!item || IsActive(*item)) continue;
      item->SetActive(false);
      pool_.push_back(std::exchange(item, nullptr));
    }
    std::erase(inuse_, Handle<T>());
  }

  Template template_;
  std::vector<Handle<T>> pool_;
  std::vector<Handle<T>> inuse_;
  int64_t lastCheckFrame_ = -1;
};

}  // namespace tessory
