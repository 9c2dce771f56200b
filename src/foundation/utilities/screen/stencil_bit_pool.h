#pragma once

#include <deque>

namespace engine {
class World;
}

namespace Lumiro::Utilites {

/// Hands out the eight stencil mask bits (1, 2, 4, ... 128) to interface masks that draw their own
/// stencil, first in first out. Bits come back only through ReleaseBit. One pool serves a whole run:
/// Of(world) is the world's (made on first use, ended with the world).
class StencilBitPool {
public:
    StencilBitPool();

    /// The pool of this run.
    [[nodiscard]] static StencilBitPool& Of(engine::World& world);

    /// The bit at the front; throws std::runtime_error "No more stencil bits available!" when none is left.
    int GetUniqueBit();
    /// Puts `bit` at the back unless the pool already holds it.
    void ReleaseBit(int bit);

    [[nodiscard]] const std::deque<int>& AvailableBits() const { return availableBits; }

private:
    std::deque<int> availableBits;
};

}  // namespace Lumiro::Utilites
