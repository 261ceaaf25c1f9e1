#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace tessory {

// Watches for coins that are spent for nothing, or that the player did not have.
class PurchaseAudit {
 public:
  // Call after each launch.
  void Attach();
  // Call after every frame. Returns what is wrong, or nothing.
  std::string Check();
  bool IsAnythingOwed() const { return !owed_.empty(); }

 private:
  struct Payment {
    int amount;
    double time;
  };

  std::deque<Payment> owed_;
  // A count for each kind of thing that coins buy.
  std::vector<int64_t> goods_;
  std::string fault_;
};

}  // namespace tessory
