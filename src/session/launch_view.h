/*
 * Builds the launch screen and hands back what its fade-out needs: the canvas group and the
 * animator.
 */
#pragma once

#include "engine/gfx/canvas.h"
#include "engine/tween/animator.h"

namespace tessory {

inline constexpr std::string_view kLaunchFadeOut = "launch_screen_fade_out";

struct LaunchView {
  Handle<CanvasGroup> canvasGroup;
  Handle<Animator> anim;
};

LaunchView BuildLaunchView(Node& node);

}  // namespace tessory
