#pragma once

#include <string>

namespace tessory {

class Driver;

// Carries out one line of the driver's language, and answers with one line of JSON.
std::string Execute(Driver& driver, const std::string& line);

}  // namespace tessory
