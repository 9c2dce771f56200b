#pragma once

#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "foundation/utilities/hierarchy/scene_utilities.h"

namespace Lumiro::Utilites {

/// Searches of the scene tree. A component of type T means one of class T or derived from it. None of
/// them fails: a search that finds nothing returns nullptr.
class FindComponentHelper {
public:
    /// Depth first below `parent` (not `parent` itself): each child, then the search below it, before
    /// the next child. Finds the tagged spawn points of a level.
    static engine::Object* FindChildWithTagRecursive(const engine::Object& parent, std::string_view tag);

    /// The first T on the parent of `child` or further up; `child` itself is not looked at.
    template <class T>
    static T* FindComponentInParents(const engine::Object& child) {
        for (const engine::Object* o = child.Parent(); o; o = o->Parent())
            if (T* t = o->Get<T>()) return t;
        return nullptr;
    }

    /// The first T on a sibling of `currentObject` (on the sibling itself, in sibling order), with a
    /// warning when there is no parent or no such sibling.
    template <class T>
    static T* FindSibling(const engine::Object& currentObject) {
        const engine::Object* parent = currentObject.Parent();
        if (!parent) {
            engine::Log::Warning("The object has no parent, no siblings found.");
            return nullptr;
        }
        for (size_t i = 0; i < parent->ChildCount(); ++i) {
            const engine::Object& sibling = parent->Child(i);
            if (&sibling == &currentObject) continue;
            if (T* t = sibling.Get<T>()) return t;
        }
        engine::Log::Warning("No sibling with the specified component found.");
        return nullptr;
    }

    /// The first T on a root object of `scene` (the roots themselves, in scene order).
    template <class T>
    static T* FindOnSceneRoots(const engine::Scene& scene) {
        for (size_t i = 0; i < scene.RootCount(); ++i)
            if (T* t = scene.Root(i).Get<T>()) return t;
        return nullptr;
    }

    /// SceneUtilities::GetAllObjectsInCurrentScene under a second name.
    template <class T>
    static std::vector<T*> GetAllObjectsInCurrentScene(const engine::Scene& scene) {
        return SceneUtilities::GetAllObjectsInCurrentScene<T>(scene);
    }
};

}  // namespace Lumiro::Utilites
