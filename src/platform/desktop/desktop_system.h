/*
 * Declares the desktop's version of the system services. Window matters go to the window it was
 * given, network reachability is remembered between calls, and the safe area is the whole screen.
 */
#pragma once

#include "platform/system.h"

namespace tessory::platform {

class Window;

class DesktopSystem final : public System {
 public:
  explicit DesktopSystem(Window& window) : window_(window) {}

  bool OpenUrl(const std::string& url) override;
  void SetClipboard(const std::string& text) override;
  std::string Clipboard() const override;
  // A desktop has nothing to shake.
  void Haptic(HapticKind) override {}
  void SendToBackground() override;
  bool IsNetworkReachable() const override;

  std::string Language() const override;
  std::string Country() const override;
  std::string DeviceModel() const override;
  std::string OperatingSystem() const override;
  float Dpi() const override;
  PixelRect SafeArea(ScreenSize screen) const override {
    return {0, 0, screen.width, screen.height};
  }

 private:
  // Not owned: the window must outlive this object.
  Window& window_;
  // Starting at 0 makes the first call do a real check, so the `false` below is not reported
  // unchecked. Both are mutable because a const query refreshes them.
  mutable double nextNetworkCheck_ = 0;
  mutable bool reachable_ = false;
};

}  // namespace tessory::platform
