#pragma once

#include <optional>

#include "foundation/core/singleton.h"
#include "sdk/cloud.h"
#include "services/cloud/sign_in_type.h"

namespace tessory {

// Signs the player in to the cloud platform. Nothing of it outlasts the run.
class FirebaseAuth final : public SceneSingleton<FirebaseAuth> {
 public:
  using Callback = std::function<void(bool success)>;
  struct AuthData {
    std::string accessToken;
    Callback callback;
  };

  explicit FirebaseAuth(bool autoSignInAnonymous) : autoSignInAnonymous_(autoSignInAnonymous) {}
  void Start() override;

  void SignIn(SignInType type, std::optional<AuthData> authData = {});
  void SignInAnonymously();
  void SignInByFacebook(std::string accessToken, Callback callback);
  // Calls back with the user, or null.
  void SignInWithGameCenter(std::function<void(const sdk::User*)> callback);
  void SignOut();

  bool IsLoggedIn() const { return currentUser_.has_value(); }
  bool IsLoggingIn() const { return isLoggingIn_; }
  const std::optional<sdk::User>& CurrentUser() const { return currentUser_; }
  // How the current user signed in; None while there is none.
  SignInType LastLoginInfo() const { return lastLoginInfo_; }

  Signal<> onLogInSuccess;
  Signal<> onLogInFailed;
  Signal<> onLoggedOut;

 private:
  // Takes the answer to a sign-in, and tells whether it succeeded.
  bool Finish(SignInType type, std::string_view operation, const sdk::Outcome& outcome,
              const sdk::User& user);
  void OnLoginSuccess();
  void OnLoginFailed();

  bool autoSignInAnonymous_;
  bool isLoggingIn_ = false;
  std::optional<sdk::User> currentUser_;
  SignInType lastLoginInfo_ = SignInType::None;
};

}  // namespace tessory
