#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tessory {

// A real web server on this machine. A path that was given no answer gets a 404.
class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();

  std::string Url(const std::string& path = {}) const;
  void Serve(const std::string& path, std::string body, int status = 200);
  // Requests for the path get no answer while the server lives.
  void Stall(const std::string& path);
  // The paths that were asked for, with their queries.
  std::vector<std::string> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tessory
