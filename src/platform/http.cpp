#include "platform/http.h"

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <optional>
#include <thread>

#include <curl/curl.h>

#include "platform/detail/owned.h"

namespace tessory::platform {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kIdleWaitMs = 60'000;
constexpr float kShortestTimeout = 0.001f;
constexpr float kLongestTimeout = 3600;

struct Transfer {
  HttpRequest request;
  Http::Callback done;
  HttpResponse response;
  Owned<CURL, curl_easy_cleanup> handle;
};

size_t Receive(char* bytes, size_t, size_t count, void* target) {
  auto& transfer = *static_cast<Transfer*>(target);
  if (transfer.response.body.size() + count > transfer.request.maxBytes) return 0;
  transfer.response.body.append(bytes, count);
  return count;
}

// Certificates and host names are checked, as they are by default.
void Configure(Transfer& transfer) {
  transfer.handle.reset(curl_easy_init());
  CURL* handle = transfer.handle.get();
  const float timeout =
      std::clamp(transfer.request.timeoutSeconds, kShortestTimeout, kLongestTimeout);
  curl_easy_setopt(handle, CURLOPT_URL, transfer.request.url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // Never wait for a stuck name lookup.
  curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(handle, CURLOPT_USERAGENT, "Tessory");
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
}

void Conclude(Transfer& transfer, CURLcode result) {
  long status = 0;
  curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &status);
  transfer.handle.reset();
  HttpResponse& response = transfer.response;
  response.status = static_cast<int>(status);
  if (result != CURLE_OK) {
    response.body.clear();
    response.error =
        result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
  } else if (status / 100 != 2) {
    response.error = "HTTP status " + std::to_string(status);
  }
}

}  // namespace

// The thread on which all transfers run. A transfer moves from list to list, so its address holds.
class Http::Worker {
 public:
  Worker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_.reset(curl_multi_init());
    thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
  }

  ~Worker() {
    thread_.request_stop();
    curl_multi_wakeup(multi_.get());
    thread_.join();
    for (Transfer& transfer : running_) {
      curl_multi_remove_handle(multi_.get(), transfer.handle.get());
    }
    running_.clear();
    multi_.reset();
    curl_global_cleanup();
  }

  void Add(HttpRequest request, Callback done) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back({std::move(request), std::move(done)});
    ++undelivered_;
    curl_multi_wakeup(multi_.get());
  }

  size_t CountFinished() {
    const std::lock_guard lock(mutex_);
    return finished_.size();
  }

  std::optional<Transfer> TakeFinished() {
    const std::lock_guard lock(mutex_);
    if (finished_.empty()) return std::nullopt;
    Transfer transfer = std::move(finished_.front());
    finished_.pop_front();
    --undelivered_;
    return transfer;
  }

  void Wait() {
    std::unique_lock lock(mutex_);
    oneFinished_.wait(lock, [this] { return finished_.size() == undelivered_; });
  }

  bool IsBusy() const { return undelivered_ > 0; }

 private:
  void Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      StartWaiting();
      int active = 0;
      curl_multi_perform(multi_.get(), &active);
      while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &active)) {
        Finish(message->easy_handle, message->data.result);
      }
      curl_multi_poll(multi_.get(), nullptr, 0, kIdleWaitMs, nullptr);
    }
  }

  void StartWaiting() {
    const std::lock_guard lock(mutex_);
    for (Transfer& transfer : waiting_) {
      Configure(transfer);
      curl_multi_add_handle(multi_.get(), transfer.handle.get());
    }
    running_.splice(running_.end(), waiting_);
  }

  void Finish(CURL* handle, CURLcode result) {
    const auto transfer =
        std::find_if(running_.begin(), running_.end(),
                     [handle](const auto& each) { return each.handle.get() == handle; });
    curl_multi_remove_handle(multi_.get(), handle);
    Conclude(*transfer, result);
    const std::lock_guard lock(mutex_);
    finished_.splice(finished_.end(), running_, transfer);
    oneFinished_.notify_all();
  }

  Owned<CURLM, curl_multi_cleanup> multi_;
  std::mutex mutex_;  // Guards `waiting_` and `finished_`.
  std::condition_variable oneFinished_;
  std::list<Transfer> waiting_;
  std::list<Transfer> running_;  // The worker's own.
  std::list<Transfer> finished_;
  size_t undelivered_ = 0;  // The main thread's own.
  std::jthread thread_;
};

Http::Http() = default;

Http::~Http() = default;

void Http::Get(HttpRequest request, Callback done) {
  if (!worker_) worker_ = std::make_unique<Worker>();
  worker_->Add(std::move(request), std::move(done));
}

void Http::Get(std::string url, Callback done) {
  Get(HttpRequest{.url = std::move(url)}, std::move(done));
}

void Http::Poll() {
  if (!IsBusy()) return;
  // A callback may make requests, which wait for the next poll, or cancel them all.
  for (size_t count = worker_->CountFinished(); count > 0 && worker_; --count) {
    const auto transfer = worker_->TakeFinished();
    if (transfer && transfer->done) transfer->done(transfer->response);
  }
}

bool Http::IsBusy() const { return worker_ && worker_->IsBusy(); }

void Http::Wait() {
  if (worker_) worker_->Wait();
}

void Http::CancelAll() { worker_.reset(); }

std::string EscapeUrl(std::string_view text) {
  if (text.empty()) return {};
  const Owned<char, curl_free> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
  return escaped ? escaped.get() : "";
}

}  // namespace tessory::platform
