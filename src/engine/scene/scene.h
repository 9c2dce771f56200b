#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// A loaded scene: a named list of root objects. The world owns scenes; objects that must survive a
/// scene change move to the world's persistent scene (Object::KeepAcrossScenes).
class Scene {
public:
    Scene(World& world, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] World& GetWorld() const { return world; }
    [[nodiscard]] Engine& GetEngine() const;

    Object& CreateObject(std::string objectName);
    [[nodiscard]] size_t RootCount() const { return roots.size(); }
    [[nodiscard]] Object& Root(size_t index) const { return *roots.at(index); }
    /// The first root with that name (or a path below it, "Root/Child"), or nullptr.
    [[nodiscard]] Object* Find(std::string_view path) const;

    /// Every live component of type T in this scene's objects that are active in the hierarchy.
    template <class T>
    [[nodiscard]] std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& root : roots) {
            auto more = root->GetAllInChildren<T>(includeInactive);
            found.insert(found.end(), more.begin(), more.end());
        }
        return found;
    }
    template <class T>
    [[nodiscard]] T* FindFirst(bool includeInactive = false) const {
        for (const auto& root : roots)
            if (T* t = root->GetInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

private:
    friend class Object;
    friend class World;

    World& world;
    std::string name;
    std::vector<std::unique_ptr<Object>> roots;
};

}  // namespace engine
