#pragma once

#include "engine/core/device.h"
#include "sdk/outcome.h"

namespace tessory::sdk {

// Answers in the next frame, as a service across a network would at the earliest.
template <class... Answer>
void ReplyLater(Reply<Answer...> reply, Outcome outcome, Answer... answer) {
  RunOnMainThread([=] { reply(outcome, answer...); });
}

}  // namespace tessory::sdk
