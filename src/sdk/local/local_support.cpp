/*
 * Gives help through a bundled page and through the system's mail program. Both ways lean on each
 * other: the page offers a mail button when an address is set, and a conversation that cannot open
 * a mail shows the page.
 */
#include "sdk/local/local_support.h"

#include <fmt/core.h>

#include "art/icons.h"
#include "engine/core/device.h"
#include "platform/http.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "platform/system.h"
#include "sdk/local/overlay/overlay.h"
#include "sdk/local/pages/page_view.h"

namespace tessory::sdk {
namespace {

constexpr float kContactHeight = 90;

// False when no address is set or the system could not open the link, so that callers can offer
// something else.
bool OpenMail() {
  if (SupportEmail().empty()) return false;
  platform::System& system = Device().system;
  // The blank lines leave the player room to write above the details.
  const std::string body = fmt::format("\n\n\nVersion: {}\nLanguage: {}\nModel: {}",
                                       TESSORY_VERSION, system.Language(), system.DeviceModel());
  return system.OpenUrl(fmt::format("mailto:{}?subject={}&body={}", SupportEmail(),
                                    platform::EscapeUrl("Tessory - Help"),
                                    platform::EscapeUrl(body)));
}

void AddContactButton(Node& panel) {
  const kit::PushButton button = kit::AddButton(
      panel, {.text = "WRITE TO US", .icon = art::icons::mail, .paint = kit::Paint::Blue},
      {{0, 74}, {380, 72}, anchor::kBottom});
  button->OnClick("Help.WriteToUs", [label = button.label] {
    // If no mail opens, the button shows the address itself, so the player can still write from
    // elsewhere.
    if (!OpenMail()) label->SetText(SupportEmail());
  });
}

}  // namespace

std::string SupportEmail() { return Device().settings.GetString("support.email"); }

void LocalSupport::ShowFAQs(const Options&) {
  Node& panel = Overlay::Open("help").AddPanel("HELP", {530, 830});
  const float foot = SupportEmail().empty() ? 0 : kContactHeight;
  // The page gives up room at its foot and keeps its top edge. Without an address it is 740 high,
  // centred at -15, so its top is at 355; with one it is 650 high, centred at 30, and its top is
  // again at 355.
  Node& box = kit::AddBox(panel, "Page", {{0, foot / 2 - 15}, {478, 740 - foot}});
  if (const auto html = ReadLocalPage(platform::AssetPath("pages/help.html"))) {
    AddPage(box, *html, [](const std::string& url) { Device().system.OpenUrl(url); });
  } else {
    AddMissingPage(box);
  }
  if (foot > 0) AddContactButton(panel);
}

void LocalSupport::ShowConversation(const Options& options) {
  if (!OpenMail()) ShowFAQs(options);
}

}  // namespace tessory::sdk
