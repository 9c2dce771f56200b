/*
 * Keeps a scene's root objects and looks them up by path; a new root joins the list before the
 * world hears of it.
 */
#include "engine/scene/scene.h"

#include "engine/scene/world.h"

namespace engine {

Scene::Scene(World& owner, std::string sceneName) : world(owner), name(std::move(sceneName)) {}

Scene::~Scene() {
    roots.clear();
}

Engine& Scene::GetEngine() const {
    return world.GetEngine();
}

Object& Scene::CreateObject(std::string objectName) {
    auto object = std::make_unique<Object>(*this, std::move(objectName));
    Object& ref = *object;
    roots.push_back(std::move(object));
    world.OnObjectCreated(ref);
    return ref;
}

Object* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (const auto& root : roots) {
        if (root->Name() != head || root->IsDestroyed()) continue;
        if (slash == std::string_view::npos) return root.get();
        // A failed descent goes on to the next root of that name: with two roots "A", "A/B" is
        // found even if only the second has a B.
        if (Object* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace engine
