#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object_pool.h"
#include "engine/scene/handle.h"
#include "foundation/kit/service.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace Brindle {

/// Reuses objects made from the world's templates (effects, pickups): at start it makes one pool per
/// configured template and fills it with inactive copies kept under "[PoolService] Container", an
/// inactive object that survives scene loads; at run time it hands copies out and takes them back.
/// A pool keeps at most 100 inactive copies. Main thread only. It must end before its world.
class ObjectPoolService final : public Service {
public:
    struct PoolConfig {
        PoolConfig(std::string templateName, int reusableCount)
            : templateName(std::move(templateName)), reusableCount(reusableCount) {}
        std::string templateName;  ///< A template registered with the world.
        int reusableCount = 0;     ///< Copies made at start; also the pool's initial room.
    };
    struct Settings {
        std::vector<PoolConfig> poolConfigs;  ///< In order; the first entry for a template wins.
    };

    static constexpr size_t MaxKept = 100;

    ObjectPoolService(engine::World& world, Settings settings = {}, std::string name = "ObjectPoolService");
    ~ObjectPoolService() override;

    /// Makes the pools and their copies, then waits one frame.
    engine::Task<> InitializeAsync() override;

    /// A copy of the template at that world position and rotation (degrees), active and at the top level
    /// of the scene that keeps the pools. A template without a pool gets a warning and a plain copy in
    /// the active scene; an unknown template an error and nullptr.
    engine::Object* InstantiateFromPool(std::string_view templateName, engine::Vec3 position, float rotation);
    /// Takes back an object handed out by a pool: deactivated and kept under the container (destroyed
    /// when its pool already keeps 100). Anything else is destroyed; an object already back in its pool
    /// is left there with a warning.
    void ReturnToPool(engine::Object& instance);
    /// The template's configured count plus one for every hand-out from its pool; 0 for others.
    [[nodiscard]] int GetMaxReusableCreated(std::string_view templateName) const;
    /// Destroys every kept object and forgets the pools: later hand-outs are plain copies, later returns
    /// destroy.
    void ClearAllPools();

    [[nodiscard]] engine::Object* Container() const { return poolContainer.Get(); }
    [[nodiscard]] bool HasPool(std::string_view templateName) const;
    /// Copies kept inactive in the template's pool.
    [[nodiscard]] size_t KeptCount(std::string_view templateName) const;

private:
    using Pool = engine::ObjectPool<engine::Handle<engine::Object>>;

    std::unique_ptr<Pool> MakePool(const std::string& templateName, int reusableCount);

    engine::World& world;
    Settings settings;
    /// Objects handed out, with their template; an entry goes when its object comes back.
    std::vector<std::pair<engine::Handle<engine::Object>, std::string>> alivePoolObjects;
    std::map<std::string, int, std::less<>> maxReusableCreated;
    std::map<std::string, std::unique_ptr<Pool>, std::less<>> reusableObjectPools;
    engine::Handle<engine::Object> poolContainer;
};

}  // namespace Brindle
