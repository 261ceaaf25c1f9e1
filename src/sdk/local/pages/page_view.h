#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tessory {
class Node;
}

namespace tessory::sdk {

using LinkHandler = std::function<void(const std::string& url)>;

// Reads a page from the disk, with the support address in place of "{support.email}".
std::optional<std::string> ReadLocalPage(const std::string& path);

// Fills a box that lies on paper with a page that scrolls, from the next frame on.
void AddPage(Node& box, const std::string& html, const LinkHandler& onLink);
// Tells the player that there is no page to show.
void AddMissingPage(Node& box);

}  // namespace tessory::sdk
