#pragma once

namespace tessory {

// How a turn of the wheel was paid for.
enum class Spin { FREE = 1, VIDEO, COIN };

}  // namespace tessory
