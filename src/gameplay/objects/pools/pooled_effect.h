#pragma once

#include "engine/scene/component.h"
#include "gameplay/objects/pools/object_pool_provider.h"

namespace Lumiro::Objects {

/// A pooled one-shot effect (an impact, a blast): every time it comes out of its pool it plays the
/// particle systems on its object and below, and once they have all ended it goes back to its pool, once.
/// Without a pool it switches its object off instead.
class PooledEffect final : public engine::Component, public IPoolMember {
public:
    void SetPool(ObjectPool* value) override { pool = value; }
    [[nodiscard]] int PlayCount() const { return plays; }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    ObjectPool* pool = nullptr;
    bool playing = false;
    int plays = 0;
};

}  // namespace Lumiro::Objects
