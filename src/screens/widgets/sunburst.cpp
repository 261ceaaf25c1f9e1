/*
 * Makes still rays, and gives a light an endless turn that can be restarted.
 */
#include "screens/widgets/sunburst.h"

#include "engine/gfx/image.h"
#include "engine/kit/sparkles.h"
#include "engine/tween/tween.h"

namespace tessory {

Image& AddSunburst(Node& parent, Vec2 at, float diameter) {
  Image& rays = kit::AddRays(parent, at, diameter, 1);
  // Ends any tween that came with the rays.
  KillTweens(rays.node());
  return rays;
}

void KeepTurning(NodeRef light, float degrees, float seconds) {
  KillTweens(*light);
  // Incremental loops add up: at -100 degrees per 8 seconds, the light stands at -200 after 16.
  RotateBy(light->SetLocalAngle(0), degrees, seconds).Loops(kForever, Loop::Incremental);
}

void KeepTurningSlowly(NodeRef light) { KeepTurning(light, -100, 8); }

}  // namespace tessory
