/*
 * Looks up map object types and their fields by exact name, and lists those names as text. The
 * type pointers handed out belong to the registry and last until the same name is registered again
 * or the registry is destroyed.
 */
#include "gameplay/level/map/map_type_registry.h"

namespace Lumiro::LevelManagement {

// TypeBuilder calls this before adding a field, to reject a repeated name.
const MapField* MapObjectType::FindField(std::string_view fieldName) const {
    for (const auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

std::string MapObjectType::FieldNames() const {
    if (fields.empty()) return "none";
    std::string text;
    for (const auto& f : fields) text += (text.empty() ? "" : ", ") + f.name;
    return text;
}

const MapObjectType* MapTypeRegistry::Find(std::string_view name) const {
    auto it = types.find(name);
    return it == types.end() ? nullptr : it->second.get();
}

std::vector<const MapObjectType*> MapTypeRegistry::Types() const {
    std::vector<const MapObjectType*> list;
    for (const auto& [name, type] : types) list.push_back(type.get());
    return list;
}

std::string MapTypeRegistry::TypeNames() const {
    std::string text;
    for (const auto& [name, type] : types)
        if (name != LevelTypeName) text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace Lumiro::LevelManagement
