/// Smooth noise, for wind, waves and terrain.
#pragma once

namespace Platform {

/// Perlin's gradient noise, from 0 to 1, with about one hill to the unit. It is 0.5 wherever both coordinates are
/// whole, and the same on every run.
float PerlinNoise(float x, float y);

}  // namespace Platform
