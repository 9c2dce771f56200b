#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/object_pool.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Container;
}

namespace Lumiro::Objects {

/// The pool of one template: objects come out active and go back inactive.
using ObjectPool = engine::ObjectPool<engine::Handle<engine::Object>>;

/// What a pooled object that returns itself needs: the pool it came from, handed over when it is made
/// (an effect that releases itself once it has played).
class IPoolMember {
public:
    virtual ~IPoolMember() = default;
    virtual void SetPool(ObjectPool* pool) = 0;
};

/// The level scene's pools, one per template name, so that what obstacles fire or throw (projectiles,
/// bombs, clouds, their effects) is made once and reused. Every pooled object is made through the
/// container that injected the provider, under a container object named after its template with
/// " Pool" appended, below `poolsParent` (the provider's own object by default). Pools live as long as
/// the provider.
class ObjectPoolProvider final : public engine::Component, public engine::Injectable {
public:
    struct Settings {
        engine::Handle<engine::Object> poolsParent;  ///< Empty: the provider's own object.
    };
    static constexpr size_t DefaultCapacity = 10;
    static constexpr size_t MaxSize = 10000;

    ObjectPoolProvider() = default;
    explicit ObjectPoolProvider(Settings settings) : settings(std::move(settings)) {}
    ~ObjectPoolProvider() override;

    void Inject(engine::Resolver& resolver) override;
    /// The pool of the template of that name, made on first request. Templates are told apart by name.
    ObjectPool& GetOrCreatePool(std::string_view templateName);
    /// A new pool for the template (not kept by the provider).
    std::unique_ptr<ObjectPool> CreateNewPool(std::string_view templateName);

    [[nodiscard]] size_t PoolCount() const { return pools.size(); }
    /// Objects made by every pool, handed out or kept.
    [[nodiscard]] size_t ObjectCount() const;

protected:
    void OnCreate() override;

private:
    Settings settings;
    engine::Container* container = nullptr;
    std::unordered_map<std::string, std::unique_ptr<ObjectPool>> pools;
};

}  // namespace Lumiro::Objects
