/*
 * Keeps one object pool per template name, building each on first request. A pool's callbacks
 * create an instance under its own holder object, switch it on when taken and off when returned,
 * and destroy it when dropped. Inject should come before the first request, because each pool
 * captures the container as it stands then.
 */
#include "gameplay/objects/pools/object_pool_provider.h"

#include "engine/inject/container.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace Lumiro::Objects {

ObjectPoolProvider::~ObjectPoolProvider() = default;

void ObjectPoolProvider::Inject(engine::Resolver& resolver) {
    container = &resolver.GetContainer();
}

void ObjectPoolProvider::OnCreate() {
    if (!settings.poolsParent) settings.poolsParent = &GetObject();
}

ObjectPool& ObjectPoolProvider::GetOrCreatePool(std::string_view templateName) {
    std::string key(templateName);
    auto it = pools.find(key);
    // The map holds pointers, so a returned pool reference stays valid when later insertions
    // rehash the map.
    if (it == pools.end()) it = pools.emplace(key, CreateNewPool(templateName)).first;
    return *it->second;
}

std::unique_ptr<ObjectPool> ObjectPoolProvider::CreateNewPool(std::string_view templateName) {
    engine::Object* parent = settings.poolsParent.Get();
    if (!parent) parent = &GetObject();
    engine::Object& holder = parent->CreateChild(std::string(templateName) + " Pool");
    engine::Handle<engine::Object> holderHandle = &holder;
    std::string name(templateName);
    engine::Container* maker = container;
    engine::World* world = &GetWorld();
    // The maker hands the new object its pool, whose address is known only once it exists.
    auto self = std::make_shared<ObjectPool*>(nullptr);
    // The callbacks capture values and a handle rather than this provider. With no container
    // captured, the world makes the object instead.
    auto pool = std::make_unique<ObjectPool>(
        [self, holderHandle, name, maker, world]() -> engine::Handle<engine::Object> {
            engine::Placement placement;
            placement.parent = holderHandle.Get();
            engine::Object& made =
                maker ? maker->Instantiate(name, placement) : world->Instantiate(name, placement);
            // The shared slot is read when an object is made, not when the callback is built, so
            // it must be filled before the pool makes its first object; until then members would
            // receive null.
            for (IPoolMember* member : made.GetAllInChildren<IPoolMember>(true)) member->SetPool(*self);
            return &made;
        },
        [](engine::Handle<engine::Object>& o) {
            if (o) o->SetActive(true);
        },
        [](engine::Handle<engine::Object>& o) {
            if (o) o->SetActive(false);
        },
        [](engine::Handle<engine::Object>& o) {
            if (o) o->Destroy();
        },
        engine::ObjectPoolSettings{true, DefaultCapacity, MaxSize});
    *self = pool.get();
    return pool;
}

size_t ObjectPoolProvider::ObjectCount() const {
    size_t count = 0;
    // Pools obtained directly from CreateNewPool aren't in the map and so aren't counted.
    for (const auto& [name, pool] : pools) count += pool->CountAll();
    return count;
}

}  // namespace Lumiro::Objects
