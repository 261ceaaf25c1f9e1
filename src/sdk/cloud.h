#pragma once

#include <string>
#include <string_view>

#include "sdk/outcome.h"

namespace tessory::sdk {

// The cloud platform itself. None of its services may be used before the check has completed.
class CloudApp {
 public:
  virtual ~CloudApp() = default;
  virtual void CheckDependencies(Reply<> reply) = 0;
};

struct User {
  std::string id;
  std::string displayName;
};

// Proof from another service of who the player is.
struct Credential {
  enum class Provider { SocialNetwork, GameCenter };

  Provider provider;
  std::string token;
};

class Auth {
 public:
  virtual ~Auth() = default;
  virtual void SignInAnonymously(Reply<User> reply) = 0;
  virtual void SignInWithCredential(const Credential& credential, Reply<User> reply) = 0;
  virtual void GetGameCenterCredential(Reply<Credential> reply) = 0;
  virtual void SignOut() = 0;
};

// Push messages, and the system's permission to show them.
class Messaging {
 public:
  struct Listener {
    std::function<void(const std::string& token)> onToken;
    std::function<void(const std::string& sender)> onMessage;
  };

  virtual ~Messaging() = default;
  virtual void Subscribe(Listener listener) = 0;
  virtual void EnableTokenRegistrationOnInit() = 0;
  virtual bool HasPermission(std::string_view permission) const = 0;
  virtual void RequestPermission(std::string_view permission) = 0;
};

}  // namespace tessory::sdk
