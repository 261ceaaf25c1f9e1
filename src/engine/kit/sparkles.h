#pragma once

#include "engine/gfx/image.h"
#include "engine/particles/particle_system.h"

// The light and glitter of celebrations, in the units of a menu canvas. To use particles in the
// world, scale their node by Camera::WorldPerUnit(kMenuLayout).
namespace tessory::kit {

// One shot of paper that flies up and flutters down.
ParticleSettings Confetti();
// Stars that come and go within a circle, for as long as it plays.
ParticleSettings Twinkle(float diameter);
// One ring of golden stars.
ParticleSettings StarBurst();
// It waits for Play.
ParticleSystem& AddParticles(Node& parent, ParticleSettings settings, Vec2 at = {0, 0});

// A warm sunburst that turns slowly.
Image& AddRays(Node& parent, Vec2 at, float diameter, float alpha = 0.6f);
Image& AddGlow(Node& parent, Vec2 at, float diameter, float alpha = 0.6f);

}  // namespace tessory::kit
