#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tessory::platform {

struct HttpRequest {
  std::string url;
  float timeoutSeconds = 30;
  size_t maxBytes = size_t{32} << 20;
};

struct HttpResponse {
  int status = 0;  // 0 when no server answered.
  std::string body;
  std::string error;  // Empty only for a complete answer with a 2xx status.
  bool Ok() const { return error.empty(); }
};

// Web requests, over http and https only, made off the main thread. Nothing starts until the first.
class Http {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  Http();
  // Abandons the requests in flight without calling them back.
  ~Http();

  // `done` runs exactly once, inside a later Poll.
  void Get(HttpRequest request, Callback done);
  void Get(std::string url, Callback done);
  // Calls back the finished requests. For the main thread, once a frame.
  void Poll();
  // Some request has not been called back yet.
  bool IsBusy() const;
  // Sleeps until every request has finished, so that the next Poll delivers them all.
  void Wait();
  // Abandons the requests in flight without calling them back.
  void CancelAll();

 private:
  class Worker;
  std::unique_ptr<Worker> worker_;
};

// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

}  // namespace tessory::platform
