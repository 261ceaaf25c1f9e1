/*
 * Signs the player in and out through the SDK and keeps the resulting user. SignIn is the guarded
 * entry: it checks that the cloud app is ready and that no sign-in is pending, then hands over to
 * the method for the type. The SDK's answers to a sign-in go through Finish, which records the
 * user and the type on success, clears the pending flag and emits a success or failure signal.
 * Start uses the same path once FirebaseManager reports that the app is ready.
 */
#include "services/cloud/firebase_auth.h"

#include "engine/core/per_run.h"
#include "platform/log.h"
#include "sdk/services.h"
#include "services/cloud/firebase_manager.h"

namespace tessory {
namespace {

sdk::Auth& Auth() { return *PerRun<sdk::Services>().auth; }

// Stays silent on success, so the caller can log its own line with the user's details.
bool LogTaskCompletion(const sdk::Outcome& outcome, std::string_view operation) {
  if (outcome.IsCanceled()) {
    Log::Error("{} was canceled.", operation);
  } else if (!outcome.IsCompleted()) {
    Log::Error("{} encountered an error: {}", operation, outcome.error);
  }
  return outcome.IsCompleted();
}

}  // namespace

void FirebaseAuth::Start() {
  if (!autoSignInAnonymous_) return;
  // SignIn refuses while HasInstance is false, so the request has to wait for the dependency
  // check. Passing *this drops it if this object is gone by then.
  FirebaseManager::CheckAndTryInit(*this, [this] { SignIn(SignInType::Anonymous); });
}

void FirebaseAuth::SignIn(SignInType type, std::optional<AuthData> authData) {
  // A refusal emits onLogInFailed just as a failed answer does, so listeners need only one
  // handler.
  const auto refuse = [this](std::string_view reason) {
    Log::Error("{}", reason);
    OnLoginFailed();
  };
  if (!FirebaseManager::HasInstance()) {
    return refuse("SignIn: Please wait to Firebase App initiatlized.");
  }
  if (isLoggingIn_) return refuse("SignIn: Is logging in");

  switch (type) {
    case SignInType::GameCenter: return Log::Warn("This platform is not supported");
    case SignInType::Facebook:
      if (!authData) return refuse("SignIn: An access token is needed");
      return SignInByFacebook(std::move(authData->accessToken), std::move(authData->callback));
    case SignInType::Anonymous: return SignInAnonymously();
    // None and Guest have no case of their own and end here.
    default: return refuse("Sign In: wrong type");
  }
}

void FirebaseAuth::SignInAnonymously() {
  Log::Info("Signing in to anonymous");
  // Raised before the SDK is called, because Finish lowers it: set afterwards, it would stay true
  // if the answer came within the call.
  isLoggingIn_ = true;
  Auth().SignInAnonymously([this](const sdk::Outcome& outcome, const sdk::User& user) {
    if (!Finish(SignInType::Anonymous, "SignInAnonymouslyAsync", outcome, user)) return;
    Log::Info("User Anonymously signed in successfully: {} ({})", user.displayName, user.id);
  });
}

void FirebaseAuth::SignInByFacebook(std::string accessToken, Callback callback) {
  isLoggingIn_ = true;
  Auth().SignInWithCredential(
      {sdk::Credential::Provider::SocialNetwork, std::move(accessToken)},
      [this, callback](const sdk::Outcome& outcome, const sdk::User& user) {
        const bool success =
            Finish(SignInType::Facebook, "SignInFacebookWithCredentialAsync", outcome, user);
        if (success)
          Log::Info("Facebook signed in successfully: {} ({})", user.displayName, user.id);
        // Runs after Finish, so the callback already sees the new CurrentUser and LastLoginInfo.
        // An empty callback is allowed.
        if (callback) callback(success);
      });
}

// Works in two steps: fetch a Game Center credential, then sign in with it. The callback must not
// be empty, as it is called untested. The user it gets is the SDK's own argument, so copy what is
// needed later.
void FirebaseAuth::SignInWithGameCenter(std::function<void(const sdk::User*)> callback) {
  const auto onSignedIn = [this, callback](const sdk::Outcome& outcome, const sdk::User& user) {
    const bool success = Finish(SignInType::GameCenter, "Firebase Game Center auth", outcome, user);
    if (success) Log::Info("Firebase Game Center auth completed | Game Center User ID:{}", user.id);
    callback(success ? &user : nullptr);
  };
  Auth().GetGameCenterCredential([=](const sdk::Outcome& outcome, const sdk::Credential& proof) {
    if (outcome.IsCompleted()) return Auth().SignInWithCredential(proof, onSignedIn);
    Log::Error("GC Credential Task - Exception: {}", outcome.error);
    callback(nullptr);
  });
}

void FirebaseAuth::SignOut() {
  Auth().SignOut();
  // The state is cleared before the signal, so a listener finds IsLoggedIn already false.
  currentUser_.reset();
  lastLoginInfo_ = SignInType::None;
  isLoggingIn_ = false;
  onLoggedOut.Emit();
  Log::Info("User signed out successfully.");
}

bool FirebaseAuth::Finish(SignInType type, std::string_view operation, const sdk::Outcome& outcome,
                          const sdk::User& user) {
  if (!LogTaskCompletion(outcome, operation)) {
    OnLoginFailed();
    return false;
  }
  // Stored before OnLoginSuccess emits, so listeners can read the new user. A failed attempt
  // returns earlier and leaves the previous user in place.
  currentUser_ = user;
  lastLoginInfo_ = type;
  OnLoginSuccess();
  return true;
}

void FirebaseAuth::OnLoginSuccess() {
  // Lowered before the signal, so a listener can start another sign-in without being refused as
  // already logging in.
  isLoggingIn_ = false;
  onLogInSuccess.Emit();
}

void FirebaseAuth::OnLoginFailed() {
  isLoggingIn_ = false;
  onLogInFailed.Emit();
}

}  // namespace tessory
