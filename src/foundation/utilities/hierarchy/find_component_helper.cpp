/*
 * Searches an object's descendants for a tag, depth first.
 */
#include "foundation/utilities/hierarchy/find_component_helper.h"

namespace Lumiro::Utilites {

engine::Object* FindComponentHelper::FindChildWithTagRecursive(const engine::Object& parent,
                                                               std::string_view tag) {
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        engine::Object& child = parent.Child(i);
        // Each child is tested before its own subtree, and that subtree before the next sibling;
        // the starting parent is not tested.
        if (child.CompareTag(tag)) return &child;
        if (engine::Object* below = FindChildWithTagRecursive(child, tag)) return below;
    }
    return nullptr;
}

}  // namespace Lumiro::Utilites
