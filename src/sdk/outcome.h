#pragma once

#include <functional>
#include <string>

namespace tessory::sdk {

// How a request to a service ended.
struct Outcome {
  enum class Status { Completed, Canceled, Failed };

  static Outcome Failure(std::string error) { return {Status::Failed, std::move(error)}; }
  bool IsCompleted() const { return status == Status::Completed; }
  bool IsCanceled() const { return status == Status::Canceled; }

  Status status = Status::Completed;
  std::string error;
};

// Receives the outcome and, meaningful only when it completed, the answer.
template <class... Answer>
using Reply = std::function<void(const Outcome&, const Answer&...)>;

}  // namespace tessory::sdk
