/*
 * Keeps one pool of inactive copies per configured template and moves objects between the pools
 * and the scene. InitializeAsync must run first, as it makes the container and the pools; before
 * it, a hand-out finds no pool and gives a plain copy. InstantiateFromPool notes each pooled
 * hand-out in alivePoolObjects, and ReturnToPool reads the template name back from there to find
 * the right pool. The callbacks built in MakePool do the switching off, reparenting and
 * destroying.
 */
#include "foundation/kit/pool/object_pool_service.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/tasks/waits.h"

namespace Brindle {

ObjectPoolService::ObjectPoolService(engine::World& world, Settings settings, std::string name)
    : Service(std::move(name)), world(world), settings(std::move(settings)) {}

ObjectPoolService::~ObjectPoolService() = default;

// The callbacks read poolContainer through `this` when they run, not when the pool is made, so the
// pool must not outlive the service. Each checks its handle first, because a kept object can be
// destroyed from outside.
std::unique_ptr<ObjectPoolService::Pool> ObjectPoolService::MakePool(const std::string& templateName,
                                                                     int reusableCount) {
    using ObjectHandle = engine::Handle<engine::Object>;
    auto create = [this, templateName]() -> ObjectHandle {
        engine::Placement placement;
        // Made under the inactive container, a new copy is not active in the scene before
        // InstantiateFromPool has placed it.
        placement.parent = poolContainer.Get();
        return ObjectHandle(world.Instantiate(templateName, placement));
    };
    // Handed out inactive and detached; InstantiateFromPool places the copy and then wakes it, so that
    // its components start where it is to be.
    auto onGet = [](ObjectHandle& h) {
        if (engine::Object* o = h.Get()) {
            // Switched off before it leaves the inactive container: detached first, a copy whose
            // own flag is still on would become active at its old place.
            o->SetActive(false);
            o->SetParent(nullptr, true);
        }
    };
    auto onRelease = [this](ObjectHandle& h) {
        if (engine::Object* o = h.Get()) {
            o->SetActive(false);
            if (engine::Object* container = poolContainer.Get()) o->SetParent(container, true);
        }
    };
    auto onDestroy = [](ObjectHandle& h) {
        if (engine::Object* o = h.Get()) o->Destroy();
    };
    engine::ObjectPoolSettings poolSettings;
    poolSettings.collectionCheck = false;  // each hand-out is returned once: its entry goes on return
    // A negative count is raised to 0 first, since -1 cast to size_t would ask for the largest
    // capacity there is.
    poolSettings.defaultCapacity = static_cast<size_t>(std::max(0, reusableCount));
    poolSettings.maxSize = MaxKept;
    return std::make_unique<Pool>(create, onGet, onRelease, onDestroy, poolSettings);
}

engine::Task<> ObjectPoolService::InitializeAsync() {
    auto base = Service::InitializeAsync();
    co_await base;
    engine::Object& container = world.PersistentScene().CreateObject("[PoolService] Container");
    container.SetActive(false);
    poolContainer = container;
    for (const PoolConfig& config : settings.poolConfigs) {
        if (reusableObjectPools.contains(config.templateName)) continue;
        if (!world.HasTemplate(config.templateName)) {
            engine::Log::Error("{}: no template named \"{}\" to pool; register it with the world first",
                               Name(), config.templateName);
            continue;
        }
        auto pool = MakePool(config.templateName, config.reusableCount);
        // Taken before the pointer is moved into the map; the move leaves the Pool itself where it
        // is, so the reference stays valid.
        Pool& filling = *pool;
        reusableObjectPools.emplace(config.templateName, std::move(pool));
        maxReusableCreated[config.templateName] = config.reusableCount;
        for (int i = 0; i < config.reusableCount; ++i) {
            engine::Placement placement;
            placement.parent = &container;
            // Filling goes through Release, so each new copy is switched off like a returned one
            // and gets no entry in alivePoolObjects.
            filling.Release(
                engine::Handle<engine::Object>(world.Instantiate(config.templateName, placement)));
        }
    }
    initialized = true;
    co_await engine::NextFrame();
}

engine::Object* ObjectPoolService::InstantiateFromPool(std::string_view templateName, engine::Vec3 position,
                                                       float rotation) {
    engine::Object* result = nullptr;
    auto pool = reusableObjectPools.find(templateName);
    // The loop below allows 102 attempts (0 to 101), more than the 100 copies a pool keeps, so
    // even a pool full of dead handles is emptied and then asked for a new copy.
    if (pool != reusableObjectPools.end()) {
        // A kept copy may have been destroyed with its container or by someone else: skip those.
        for (size_t tries = 0; !result && tries <= MaxKept + 1; ++tries) result = pool->second->Get().Get();
        if (result) {
            alivePoolObjects.emplace_back(engine::Handle<engine::Object>(result), std::string(templateName));
            // Counts hand-outs, not distinct objects: with 5 configured, handing out the same copy
            // three times gives 8.
            ++maxReusableCreated[std::string(templateName)];
        }
    } else if (world.HasTemplate(templateName)) {
        engine::Log::Warning("{}: \"{}\" is not from a pool; making a plain copy", Name(), templateName);
        result = &world.Instantiate(templateName);
    } else {
        engine::Log::Error("{}: no template named \"{}\"", Name(), templateName);
    }
    if (result) {
        result->SetPosition(position);
        result->SetRotation(rotation);
        result->SetActive(true);
    }
    return result;
}

void ObjectPoolService::ReturnToPool(engine::Object& instance) {
    // Entries of objects destroyed while out are dropped here, on the next return of any object.
    std::erase_if(alivePoolObjects, [](const auto& entry) { return !entry.first; });
    auto entry = std::find_if(alivePoolObjects.begin(), alivePoolObjects.end(),
                              [&](const auto& e) { return e.first.Get() == &instance; });
    if (entry == alivePoolObjects.end()) {
        // A first return removed the entry and put the object under the container, which is how a
        // second one is recognised. The container is tested first, because a null one would equal
        // the missing parent of a top-level object.
        if (poolContainer && instance.Parent() == poolContainer.Get()) {
            engine::Log::Warning("{}: {} was returned twice; return each object once", Name(),
                                 instance.Name());
            return;
        }
        instance.Destroy();
        return;
    }
    // The name is moved out before the erase, which invalidates `entry`.
    std::string templateName = std::move(entry->second);
    alivePoolObjects.erase(entry);
    auto pool = reusableObjectPools.find(templateName);
    // Reached when ClearAllPools ran while the object was out.
    if (pool == reusableObjectPools.end()) {
        instance.Destroy();
        return;
    }
    pool->second->Release(engine::Handle<engine::Object>(instance));
}

int ObjectPoolService::GetMaxReusableCreated(std::string_view templateName) const {
    auto it = maxReusableCreated.find(templateName);
    return it == maxReusableCreated.end() ? 0 : it->second;
}

void ObjectPoolService::ClearAllPools() {
    // Touches kept copies only. Objects still out stay listed in alivePoolObjects, and the counts
    // in maxReusableCreated remain readable.
    for (auto& [name, pool] : reusableObjectPools) pool->Clear();
    reusableObjectPools.clear();
}

bool ObjectPoolService::HasPool(std::string_view templateName) const {
    return reusableObjectPools.find(templateName) != reusableObjectPools.end();
}

size_t ObjectPoolService::KeptCount(std::string_view templateName) const {
    auto it = reusableObjectPools.find(templateName);
    return it == reusableObjectPools.end() ? 0 : it->second->CountInactive();
}

}  // namespace Brindle
