/*
 * Runs an HTTP server on the local machine that answers GET requests as a test has set them and
 * remembers what was asked. Its threads work in Handle while the test calls Serve, Stall and
 * Requests, so one mutex guards the answers and the requests. The constructor returns only when
 * the server is running, so Url can be used at once.
 */
#include "services/online/loopback_server.h"

#include <future>
#include <map>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace tessory {

struct LoopbackServer::State {
  struct Answer {
    std::string body;
    int status = 404;
    bool stalls = false;
  };

  void Handle(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // The target includes the query, while the answer is looked up by the path alone.
    requests.push_back(request.target);
    // Copied so it can be used after unlocking. An unknown path gets a default entry, status 404.
    const Answer answer = answers[request.path];
    // A stalled request that kept the lock would block the test and the other handlers.
    lock.unlock();

    if (answer.stalls) ended.wait();
    response.status = answer.status;
    response.set_content(answer.body, "application/octet-stream");
  }

  std::mutex mutex;
  std::map<std::string, Answer> answers;
  std::vector<std::string> requests;
  std::promise<void> end;
  // Shared, so several stalled handlers can wait for the same signal.
  std::shared_future<void> ended = end.get_future();
  httplib::Server server;
  int port = 0;
  // Declared last and so destroyed first: it joins before the server and the mutex go away.
  std::jthread thread;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
  State& state = *state_;
  state.server.set_keep_alive_max_count(1);
  state.server.Get(".*",
                   [&](const auto& request, auto& response) { state.Handle(request, response); });
  state.port = state.server.bind_to_any_port("127.0.0.1");
  state.thread = std::jthread([&] { state.server.listen_after_bind(); });
  while (!state.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Without this a stalled handler would never return, and joining the thread would hang.
  state_->end.set_value();
  state_->server.stop();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

void LoopbackServer::Serve(const std::string& path, std::string body, int status) {
  const std::scoped_lock lock(state_->mutex);
  // Replaces the whole entry, which also ends a stall set for this path.
  state_->answers[path] = {std::move(body), status};
}

void LoopbackServer::Stall(const std::string& path) {
  const std::scoped_lock lock(state_->mutex);
  state_->answers[path].stalls = true;
}

std::vector<std::string> LoopbackServer::Requests() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->requests;
}

}  // namespace tessory
