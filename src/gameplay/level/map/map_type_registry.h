#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "gameplay/level/map/map_property.h"

namespace Lumiro::LevelManagement {

struct MapObject;
class LevelMapBuildContext;

/// What a map object is to the loader. Rooms, gates, the start and the finishes are checked together
/// (the finish must be reachable from the start through the gates); everything else is an object.
enum class MapObjectRole : std::uint8_t { Object, Room, Gate, Start, Finish };

/// One custom property of a type: its name as typed in the map editor, its kind, its default (taken
/// from the settings struct's default value), and how it is written into the struct.
struct MapField {
    std::string name;
    PropertyKind kind = PropertyKind::Float;
    PropertyValue defaultValue;
    std::vector<std::string> choices;  ///< String fields: the allowed values; empty allows any.
    std::string referencedType;  ///< Object fields: the type the referenced object must have; empty any.
    std::string description;     ///< A line for the designer's documentation.
    std::function<void(void* settings, const PropertyValue& value)> assign;
};

/// Turns one parsed map object into scene objects (see LevelMapBuilder).
using MapObjectBuildFunction = std::function<void(LevelMapBuildContext& context, const MapObject& object)>;

/// One type of map object: the name designers write in the editor's type (class) field, its role, the
/// shapes it may be drawn as, and its settings struct's fields.
struct MapObjectType {
    std::string name;
    MapObjectRole role = MapObjectRole::Object;
    std::uint8_t shapes = AnyShape;
    std::string description;
    std::vector<MapField> fields;
    std::type_index settingsType = typeid(void);
    std::function<std::shared_ptr<void>()> makeSettings;
    /// How the builder makes it; unset: the world template of the type's name, if registered, else a
    /// plain object carrying its MapObjectInfo.
    MapObjectBuildFunction build;

    [[nodiscard]] const MapField* FindField(std::string_view fieldName) const;
    [[nodiscard]] std::string FieldNames() const;
};

/// The object types a map may use, each with its settings struct. Each part of the game registers its
/// own types (a hazard, a platform, a checkpoint) so the loader needs no change for a new one:
///
///     struct SpikesSettings { float height = 0.5f; bool deadly = true; ObjectRef lever; };
///     registry.Register<SpikesSettings>("Spikes")
///         .Shapes(MapShape::Rectangle)
///         .Field("height", &SpikesSettings::height, "units above the floor")
///         .Field("deadly", &SpikesSettings::deadly)
///         .Reference("lever", &SpikesSettings::lever, "Lever")
///         .Build([](LevelMapBuildContext& c, const MapObject& o) { ... o.Settings<SpikesSettings>() ... });
///
/// The special type name "Level" holds the map's own properties. One registry per game (app/ makes it).
class MapTypeRegistry {
public:
    template <class T>
    class TypeBuilder {
    public:
        explicit TypeBuilder(MapObjectType& type) : type(&type) {}
        TypeBuilder& Shapes(std::uint8_t shapes) {
            type->shapes = shapes;
            return *this;
        }
        TypeBuilder& Shapes(MapShape shape) { return Shapes(static_cast<std::uint8_t>(shape)); }
        TypeBuilder& Describe(std::string text) {
            type->description = std::move(text);
            return *this;
        }
        /// A bool, int, float, std::string or engine::Color member.
        template <class M>
        TypeBuilder& Field(std::string name, M T::*member, std::string description = {}) {
            return Add(std::move(name), member, {}, {}, std::move(description));
        }
        /// A string member limited to the given values.
        TypeBuilder& Choice(std::string name, std::string T::*member, std::vector<std::string> choices,
                            std::string description = {}) {
            return Add(std::move(name), member, std::move(choices), {}, std::move(description));
        }
        /// An ObjectRef member: the id of another object of the map (of `referencedType` when given).
        TypeBuilder& Reference(std::string name, ObjectRef T::*member, std::string referencedType = {},
                               std::string description = {}) {
            return Add(std::move(name), member, {}, std::move(referencedType), std::move(description));
        }
        TypeBuilder& Build(MapObjectBuildFunction build) {
            type->build = std::move(build);
            return *this;
        }

    private:
        template <class M>
        TypeBuilder& Add(std::string name, M T::*member, std::vector<std::string> choices,
                         std::string referencedType, std::string description) {
            MapField field;
            field.name = std::move(name);
            field.kind = KindOf<M>();
            field.defaultValue = T{}.*member;
            field.choices = std::move(choices);
            field.referencedType = std::move(referencedType);
            field.description = std::move(description);
            field.assign = [member](void* settings, const PropertyValue& value) {
                static_cast<T*>(settings)->*member = std::get<M>(value);
            };
            if (type->FindField(field.name))
                throw std::logic_error("map type " + type->name + " has two fields named " + field.name);
            type->fields.push_back(std::move(field));
            return *this;
        }
        template <class M>
        static constexpr PropertyKind KindOf() {
            if constexpr (std::is_same_v<M, bool>)
                return PropertyKind::Bool;
            else if constexpr (std::is_same_v<M, int>)
                return PropertyKind::Int;
            else if constexpr (std::is_same_v<M, float>)
                return PropertyKind::Float;
            else if constexpr (std::is_same_v<M, std::string>)
                return PropertyKind::String;
            else if constexpr (std::is_same_v<M, engine::Color>)
                return PropertyKind::Color;
            else if constexpr (std::is_same_v<M, ObjectRef>)
                return PropertyKind::Object;
            else
                static_assert(!sizeof(M),
                              "a map field is a bool, int, float, std::string, Color or ObjectRef");
        }
        MapObjectType* type;
    };

    /// Adds a type, or replaces the one of that name (a game part may refine a standard type).
    template <class T>
    TypeBuilder<T> Register(std::string name, MapObjectRole role = MapObjectRole::Object) {
        static_assert(std::is_default_constructible_v<T> && std::is_copy_constructible_v<T>,
                      "map settings are plain structs with defaults");
        auto type = std::make_unique<MapObjectType>();
        type->name = name;
        type->role = role;
        type->settingsType = typeid(T);
        type->makeSettings = [] { return std::make_shared<T>(); };
        MapObjectType& ref = *type;
        types[std::move(name)] = std::move(type);
        return TypeBuilder<T>(ref);
    }

    [[nodiscard]] const MapObjectType* Find(std::string_view name) const;
    /// Every type in name order ("Level" included).
    [[nodiscard]] std::vector<const MapObjectType*> Types() const;
    /// The type names a designer may use, comma separated ("Level" excluded).
    [[nodiscard]] std::string TypeNames() const;

    static constexpr const char* LevelTypeName = "Level";

private:
    std::map<std::string, std::unique_ptr<MapObjectType>, std::less<>> types;
};

}  // namespace Lumiro::LevelManagement
