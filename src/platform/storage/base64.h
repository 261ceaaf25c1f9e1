#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessory::platform {

// Standard Base64, padded. Decoding skips white space and gives nothing for invalid text.
std::string EncodeBase64(std::string_view bytes);
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace tessory::platform
