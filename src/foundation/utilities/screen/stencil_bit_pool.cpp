/*
 * Keeps the free stencil bits in a queue: taking removes from the front, releasing appends to the
 * back.
 */
#include "foundation/utilities/screen/stencil_bit_pool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/world.h"

namespace Lumiro::Utilites {

StencilBitPool::StencilBitPool() : availableBits{1, 2, 4, 8, 16, 32, 64, 128} {}

StencilBitPool& StencilBitPool::Of(engine::World& world) {
    return world.Slot<StencilBitPool>();
}

int StencilBitPool::GetUniqueBit() {
    if (availableBits.empty()) throw std::runtime_error("No more stencil bits available!");
    int bit = availableBits.front();
    availableBits.pop_front();
    return bit;
}

void StencilBitPool::ReleaseBit(int bit) {
    // A bit released twice must not be queued twice, or two masks could be handed the same one.
    if (std::find(availableBits.begin(), availableBits.end(), bit) == availableBits.end())
        availableBits.push_back(bit);
}

}  // namespace Lumiro::Utilites
