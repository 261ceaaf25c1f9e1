#include "sdk/local/local_cloud.h"

#include "engine/core/per_run.h"
#include "sdk/cloud.h"
#include "sdk/local/local_id.h"
#include "sdk/local/reply_later.h"
#include "sdk/permissions.h"
#include "sdk/services.h"

namespace tessory::sdk {
namespace {

// Nothing can be missing. Answering at once keeps the events of the first frame.
class LocalCloudApp final : public CloudApp {
 public:
  void CheckDependencies(Reply<> reply) override { reply({}); }
};

class LocalAuth final : public Auth {
 public:
  void SignInAnonymously(Reply<User> reply) override {
    ReplyLater(std::move(reply), {}, User{LocalId("anonymous_user"), "Guest"});
  }
  void SignInWithCredential(const Credential& credential, Reply<User> reply) override {
    if (credential.token.empty()) {
      return ReplyLater(std::move(reply), Outcome::Failure("the credential is empty"), User{});
    }
    ReplyLater(std::move(reply), {}, User{LocalId("linked_user"), "Player"});
  }
  void GetGameCenterCredential(Reply<Credential> reply) override {
    ReplyLater(std::move(reply), {},
               Credential{Credential::Provider::GameCenter, LocalId("game_center_access")});
  }
  // A sign-in is not remembered here, so there is nothing to forget.
  void SignOut() override {}
};

// Always hands out a token. No message ever comes.
class LocalMessaging final : public Messaging {
 public:
  void Subscribe(Listener listener) override {
    RunOnMainThread([listener] { listener.onToken(LocalId("push")); });
  }
  void EnableTokenRegistrationOnInit() override {}
  bool HasPermission(std::string_view) const override {
    return PerRun<Services>().permissions->StatusOf(Permission::Notifications) ==
           Authorization::AUTHORIZED;
  }
  void RequestPermission(std::string_view) override {
    PerRun<Services>().permissions->Request(Permission::Notifications);
  }
};

}  // namespace

void InstallLocalCloud(Services& services) {
  services.cloudApp = std::make_unique<LocalCloudApp>();
  services.auth = std::make_unique<LocalAuth>();
  services.messaging = std::make_unique<LocalMessaging>();
}

}  // namespace tessory::sdk
