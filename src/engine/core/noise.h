#pragma once

namespace engine {

/// Smooth 2D gradient (Perlin) noise in [0, 1], about 0.5 on average. The same point always gives the
/// same value; the lattice repeats every 256 units on each axis, and every integer point reads 0.5.
/// Sample along a line at a steady speed (x = time * speed, y = 0) for a wobble such as a camera
/// shake: one unit of travel is about one swing.
[[nodiscard]] float PerlinNoise(float x, float y);

}  // namespace engine
