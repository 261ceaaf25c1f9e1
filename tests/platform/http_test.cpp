/*
 * Checks the HTTP client against a real server that listens on a free local port in a thread of
 * its own. Get starts a request, Wait lets it finish, and the callback runs only in Poll. Fetch
 * puts these steps together for one request, while the last test calls them itself to have two in
 * flight.
 */
#include "platform/http.h"

#include <future>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

namespace tessory::platform {
namespace {

class HttpTest : public testing::Test {
 protected:
  HttpTest() {
    using httplib::Request;
    using httplib::Response;
    server_.Get("/echo", [](const Request& request, Response& response) {
      response.set_content(request.get_param_value("text"), "text/plain");
    });
    server_.Get("/redirect", [](const Request& request, Response& response) {
      response.set_redirect(request.get_param_value("to"));
    });
    // The handler is stored in a std::function, which needs captures that can be copied, hence the
    // shared future. It can serve one request per test, as a promise may be set only once.
    server_.Get("/hang", [this, end = end_.get_future().share()](const Request&, Response&) {
      hanging.set_value();
      end.wait();
    });
    base = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  // The order matters: a hanging handler returns only after end_ is set, and the server's thread,
  // joined when the members are destroyed, cannot finish before its handlers do.
  ~HttpTest() override {
    http.CancelAll();
    end_.set_value();
    server_.stop();
  }

  HttpResponse Fetch(HttpRequest request) {
    // This error stays until the callback runs, which shows below that Wait alone delivers
    // nothing.
    HttpResponse result{.error = "never called back"};
    http.Get(std::move(request), [&](const HttpResponse& response) { result = response; });
    http.Wait();
    EXPECT_EQ(result.error, "never called back") << "before the poll";
    http.Poll();
    EXPECT_FALSE(http.IsBusy());
    return result;
  }

  Http http;
  std::string base;
  std::promise<void> hanging;

 private:
  std::promise<void> end_;
  httplib::Server server_;
  std::jthread thread_;
};

TEST_F(HttpTest, FetchesThroughARedirect) {
  // The text is escaped for the inner query and the whole target once more for the outer one.
  // Otherwise the first decoding would turn %26 into a bare & that splits the echoed text.
  const std::string target = "/echo?text=" + EscapeUrl("a b&c");
  const HttpResponse response = Fetch({base + "/redirect?to=" + EscapeUrl(target)});
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.body, "a b&c");
}

TEST_F(HttpTest, NoFailurePassesForSuccess) {
  const HttpRequest requests[] = {
      {""},
      {base + "/missing"},
      {"file:///etc/passwd"},
      {base + "/redirect?to=file:///etc/passwd"},
      {.url = base + "/hang", .timeoutSeconds = 0.05f},
      {.url = base + "/echo?text=12345", .maxBytes = 4},
  };
  // Even where the server did send something, as with the five bytes over a limit of four, the
  // body must come back empty.
  for (const HttpRequest& request : requests) {
    const HttpResponse response = Fetch(request);
    EXPECT_FALSE(response.Ok()) << request.url;
    EXPECT_EQ(response.body, "") << request.url;
  }
}

TEST_F(HttpTest, ACallbackMayCancelTheRequestsInFlight) {
  http.Get(HttpRequest{.url = base + "/hang", .timeoutSeconds = 3600},
           [](const HttpResponse&) { FAIL(); });
  // Waits until the server holds the first request, so that it is truly in flight when the second
  // one's callback cancels it from inside Poll.
  hanging.get_future().wait();
  http.Get(base + "/echo", [this](const HttpResponse&) { http.CancelAll(); });
  while (http.IsBusy()) http.Poll();
  EXPECT_TRUE(Fetch({base + "/echo"}).Ok());
}

}  // namespace
}  // namespace tessory::platform
