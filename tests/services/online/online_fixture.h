#pragma once

#include <optional>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/device.h"
#include "engine/core/runtime.h"
#include "platform/log.h"
#include "platform/virtual/virtual_machine.h"
#include "sdk/local/local_analytics.h"
#include "sdk/local/local_services.h"
#include "sdk/services.h"
#include "services/online/loopback_server.h"
#include "services/online_services.h"

namespace tessory {

// The online services alone, on a device that can launch them again and a server that can answer.
class OnlineTest : public testing::Test {
 protected:
  using Json = nlohmann::json;
  using Lines = std::vector<std::string>;

  void Configure(const Json& settings) { machine.settings.Merge(settings.dump()); }

  // A new run with the local services, and none of the game's objects yet.
  void NewRun() {
    machine.http.CancelAll();
    runtime.reset();
    runtime.emplace(machine.AsMachine(), RuntimeOptions{});
    sdk::InstallLocalServices();
  }

  void Launch() {
    NewRun();
    AddOnlineServices(SceneRoot());
    Run(0.1f);
  }

  // A web request takes no game time.
  void Run(float seconds) {
    for (int i = 0; i < seconds * 60; ++i) {
      machine.http.Wait();
      Step();
    }
  }

  void Step() {
    machine.http.Poll();
    runtime->Step(1 / 60.f);
    runtime->EndFrame();
  }

  // The events recorded since the last call, as "backend event" and any parameters.
  Lines TakeEvents() {
    const std::string path = machine.files.DataPath(sdk::kAnalyticsFile);
    std::istringstream file(platform::ReadFile(path).value_or(""));
    platform::RemoveFile(path);

    Lines events;
    for (std::string line; std::getline(file, line);) {
      const auto event = nlohmann::ordered_json::parse(line);
      const auto& params = event.at("params");
      events.push_back(event.at("backend").get<std::string>() + ' ' +
                       event.at("event").get<std::string>() +
                       (params.empty() ? "" : ' ' + params.dump()));
    }
    return events;
  }

  LogCapture log;
  LoopbackServer server;
  platform::VirtualMachine machine;
  std::optional<Runtime> runtime;
};

}  // namespace tessory
