#pragma once

namespace tessory::platform {

class Audio;
class Clock;
class Files;
class Http;
class Preferences;
class Settings;
class System;

// Everything that a run needs of the device, real or virtual.
struct Machine {
  Clock& clock;
  Preferences& prefs;
  Files& files;
  const Settings& settings;
  Audio& audio;
  System& system;
  Http& http;
};

}  // namespace tessory::platform
