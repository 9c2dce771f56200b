#pragma once

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/scene/object.h"

namespace Lumiro::Utilites {

/// The descendants of an object in pre-order (each child, then its descendants, then the next child),
/// read from the tree as the walk goes. A single pass: there is no going back.
class DescendantsRange {
public:
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = engine::Object;
        using difference_type = std::ptrdiff_t;
        using pointer = engine::Object*;
        using reference = engine::Object&;

        iterator() = default;
        explicit iterator(const engine::Object& parent) {
            stack.emplace_back(&parent, 0);
            Advance();
        }
        reference operator*() const { return *current; }
        pointer operator->() const { return current; }
        iterator& operator++() {
            stack.emplace_back(current, 0);  // the current object's children come next
            Advance();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const iterator& a, const iterator& b) { return a.current == b.current; }

    private:
        void Advance() {
            current = nullptr;
            while (!stack.empty()) {
                auto& [object, next] = stack.back();
                if (next < object->ChildCount()) {
                    current = &object->Child(next++);
                    return;
                }
                stack.pop_back();
            }
        }
        std::vector<std::pair<const engine::Object*, size_t>> stack;
        engine::Object* current = nullptr;
    };

    explicit DescendantsRange(const engine::Object& parent) : parent(&parent) {}
    [[nodiscard]] iterator begin() const { return iterator(*parent); }
    [[nodiscard]] iterator end() const { return {}; }

private:
    const engine::Object* parent;
};

/// The game's helpers on the scene tree (apart from the kit's of the same name).
class TransformExtensions {
public:
    /// All descendants of `parent`, not `parent` itself, in pre-order, walked lazily.
    static DescendantsRange GetAllChildrenRecursively(const engine::Object& parent) {
        return DescendantsRange(parent);
    }
    /// The children of `parent` not marked for destruction, in order: a copy, so the walk may change
    /// the tree.
    static std::vector<engine::Object*> GetLiveChildren(const engine::Object& parent) {
        std::vector<engine::Object*> children;
        for (size_t i = 0; i < parent.ChildCount(); ++i)
            if (!parent.Child(i).IsDestroyed()) children.push_back(&parent.Child(i));
        return children;
    }
};

}  // namespace Lumiro::Utilites
