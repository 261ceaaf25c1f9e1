/*
 * Answers a game's system calls from plain public fields. Links, haptics and trips to the
 * background are added to a record for a caller to look at, while the clipboard, network, dpi and
 * safe area can be set beforehand to steer the answers. Language, country and device names are
 * fixed.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/system.h"

namespace tessory::platform {

// A system that only remembers what it was asked, and answers as its fields say.
class RecordedSystem final : public System {
 public:
  bool OpenUrl(const std::string& url) override {
    links.push_back(url);
    // Claims success though nothing opens, so the caller goes on as after a real link.
    return true;
  }
  void SetClipboard(const std::string& text) override { clipboard = text; }
  std::string Clipboard() const override { return clipboard; }
  void Haptic(HapticKind kind) override { haptics.push_back(kind); }
  void SendToBackground() override { ++timesSentToBackground; }
  bool IsNetworkReachable() const override { return networkReachable; }

  std::string Language() const override { return "en"; }
  std::string Country() const override { return "US"; }
  std::string DeviceModel() const override { return "Virtual device"; }
  std::string OperatingSystem() const override { return "Virtual system"; }
  float Dpi() const override { return dpi; }
  PixelRect SafeArea(ScreenSize screen) const override {
    // While no safe area is set, the whole screen counts: 1080 by 1920 gives {0, 0, 1080, 1920}.
    return safeArea.value_or(PixelRect{0, 0, screen.width, screen.height});
  }

  std::vector<std::string> links;
  std::vector<HapticKind> haptics;
  std::string clipboard;
  int timesSentToBackground = 0;
  bool networkReachable = true;
  float dpi = 160;
  std::optional<PixelRect> safeArea;
};

}  // namespace tessory::platform
