/*
 * Answers the game's questions about the computer and carries out its requests to the desktop,
 * mostly through SDL, with uname and the list of network interfaces for the rest. Where SDL or the
 * system has no answer, a fallback is returned instead of an error. Strings that SDL allocates are
 * held by Owned and copied before they are freed.
 */
#include "platform/desktop/desktop_system.h"

#include <algorithm>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "platform/desktop/window.h"
#include "platform/detail/owned.h"
#include "platform/log.h"
#include "platform/time/clock.h"

namespace tessory::platform {
namespace {

constexpr double kNetworkCheckSeconds = 2;

// Links also come from remote data, which must not choose what program opens them.
constexpr std::string_view kSchemes[] = {"https://", "http://", "mailto:", "file://"};

bool HasConnectedInterface() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;  // Unknown: let the requests find out.
  // Frees the whole list on every way out; the entries are not freed one by one.
  const Owned<ifaddrs, freeifaddrs> interfaces(first);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // An entry may have no address. The mask keeps interfaces that are running and are not the
    // loopback, which is up even without a network.
    if (!entry->ifa_addr || (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) != IFF_RUNNING) {
      continue;
    }
    const int family = entry->ifa_addr->sa_family;
    // Other families, such as the link-layer entries of Linux, say nothing about an IP address.
    if (family == AF_INET || family == AF_INET6) return true;
  }
  return false;
}

std::string LocaleField(const char* SDL_Locale::*field, const char* fallback) {
  const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
  // "C" is the locale of a system with no language set, so it counts as unknown, and its country
  // is dropped with it.
  const bool known = locales && locales->language && locales->language != std::string_view("C");
  // The field is itself null when, for instance, a language comes without a country.
  return known && (*locales).*field ? (*locales).*field : fallback;
}

utsname SystemName() {
  utsname name{};
  uname(&name);
  return name;
}

}  // namespace

bool DesktopSystem::OpenUrl(const std::string& url) {
  // The match is on the exact lower-case prefix, and anything else is refused before SDL sees it.
  const bool allowed =
      std::any_of(std::begin(kSchemes), std::end(kSchemes),
                  [&](std::string_view scheme) { return url.starts_with(scheme); });
  if (allowed && SDL_OpenURL(url.c_str()) == 0) return true;
  // SDL_GetError is asked only if SDL was called; otherwise it could hold the message of some
  // earlier failure.
  Log::Report("Cannot open {}: {}", url, allowed ? SDL_GetError() : "unknown kind of address");
  return false;
}

void DesktopSystem::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

std::string DesktopSystem::Clipboard() const {
  const Owned<char, SDL_free> text(SDL_GetClipboardText());
  return text ? text.get() : "";
}

void DesktopSystem::SendToBackground() { window_.Minimize(); }

bool DesktopSystem::IsNetworkReachable() const {
  // Callers may ask every frame, and the answer costs several system calls.
  if (const double now = MonotonicSeconds(); now >= nextNetworkCheck_) {
    // Until this time the last answer is repeated, so a lost connection can go unnoticed for up to
    // two seconds.
    nextNetworkCheck_ = now + kNetworkCheckSeconds;
    reachable_ = HasConnectedInterface();
  }
  return reachable_;
}

std::string DesktopSystem::Language() const { return LocaleField(&SDL_Locale::language, "en"); }

std::string DesktopSystem::Country() const { return LocaleField(&SDL_Locale::country, ""); }

std::string DesktopSystem::DeviceModel() const {
  return fmt::format("PC ({})", SystemName().machine);
}

std::string DesktopSystem::OperatingSystem() const {
  // The copy has to be a named variable, as `release` points into it.
  const utsname name = SystemName();
  // What follows a dash would be taken for a phone's API level.
  const std::string_view release = name.release;
  // "6.8.0-45-generic" becomes "6.8.0". Without a dash, find returns npos and the whole release is
  // kept.
  return fmt::format("{} {}", name.sysname, release.substr(0, release.find('-')));
}

float DesktopSystem::Dpi() const { return window_.Dpi(); }

}  // namespace tessory::platform
