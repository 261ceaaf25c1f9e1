/*
 * Adds rays behind a wheel and moves their alpha towards 0 while RewardAnimation is showing, and
 * back up to kAlpha when it is not.
 */
#include "rewards/wheel/wheel_rays.h"

#include "engine/gfx/image.h"
#include "engine/kit/sparkles.h"
#include "engine/timing/time.h"
#include "rewards/presentation/reward_animation.h"

namespace tessory {
namespace {

constexpr float kDiameter = 980;
constexpr float kAlpha = 0.42f;
constexpr float kFadeSeconds = 0.2f;

class WheelRays final : public Component {
 public:
  explicit WheelRays(Image& rays) : rays_(rays) {}

  void Update() override {
    // A full fade takes kFadeSeconds at any frame rate: a frame of 0.02 s moves alpha by 0.042, a
    // tenth of 0.42.
    const float step = kAlpha * Time::Delta() / kFadeSeconds;
    const bool isCovered = RewardAnimation::I().IsShowing();
    rays_->SetAlpha(Clamp(rays_->Alpha() + (isCovered ? -step : step), 0.f, kAlpha));
  }

 private:
  Handle<Image> rays_;
};

}  // namespace

void AddWheelRays(Node& parent, Vec2 wheelCenter) {
  Image& rays = kit::AddRays(parent, wheelCenter, kDiameter, kAlpha);
  rays.node().Add<WheelRays>(rays);
}

}  // namespace tessory
