#pragma once

#include <string>

#include "platform/screen.h"

namespace tessory::platform {

enum class HapticKind { LightImpact, MediumImpact };

// The operating system's small services.
class System {
 public:
  virtual ~System() = default;

  // Hands a web, mail or file address to the user's own program for it.
  virtual bool OpenUrl(const std::string& url) = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  virtual std::string Clipboard() const = 0;
  virtual void Haptic(HapticKind kind) = 0;
  virtual void SendToBackground() = 0;
  virtual bool IsNetworkReachable() const = 0;

  virtual std::string Language() const = 0;  // "en"
  virtual std::string Country() const = 0;   // "US", or empty.
  virtual std::string DeviceModel() const = 0;
  virtual std::string OperatingSystem() const = 0;
  virtual float Dpi() const = 0;
  // The part of the screen that no notch or rounded corner covers.
  virtual PixelRect SafeArea(ScreenSize screen) const = 0;
};

}  // namespace tessory::platform
