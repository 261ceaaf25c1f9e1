#pragma once

#include <string>
#include <string_view>

namespace tessory::sdk {

// 32 random hex digits, made on first use and then kept in the preferences under their purpose.
std::string LocalId(std::string_view purpose);

}  // namespace tessory::sdk
