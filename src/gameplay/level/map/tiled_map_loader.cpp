/*
 * Turns the XML of a Tiled map into a LevelMap of rooms, gates, other objects and warnings. Load
 * reads the file and logs the warnings; Parse does the work on text alone. Objects are first
 * collected raw, then checked for ids, types and properties, then for references, and after that
 * sorted into rooms, gates and the rest. Rooms come before gates because a gate's ends are looked
 * up among them. Mistakes are gathered in one Problems object, so one LevelMapError can list many,
 * while an unreadable document or an unusable map frame stops the parse early.
 */
#include "gameplay/level/map/tiled_map_loader.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <pugixml.hpp>
#include <queue>
#include <set>
#include <sstream>

#include "engine/core/log.h"

namespace Lumiro::LevelManagement {

using engine::Vec2;

namespace {

/// Collects problems for one file; every line names the file and what it is about.
class Problems {
public:
    explicit Problems(std::string file) : file(std::move(file)) {}
    // The text is built from the object's description at the time of the call, so its id, name,
    // layer and type should be filled in first, and it must not have been moved from.
    void About(const MapObject& o, const std::string& text) {
        lines.push_back(fmt::format("{}: {}: {}", file, o.Describe(), text));
    }
    void AboutMap(const std::string& text) { lines.push_back(fmt::format("{}: map: {}", file, text)); }
    [[nodiscard]] bool Any() const { return !lines.empty(); }
    // Moves the lines into the exception, so the collector is spent afterwards. Being noreturn, it
    // lets Parse go on after a check without a return statement.
    [[noreturn]] void Throw() { throw LevelMapError(file, std::move(lines)); }
    void ThrowIfAny() {
        if (Any()) Throw();
    }

private:
    std::string file;
    std::vector<std::string> lines;
};

// Succeeds only if the whole text is one finite number: "1.5" passes, while "1.5m", "inf" and an
// empty text fail. On failure `out` may already have been written, as with "1.5m", so callers must
// look at the result first.
bool ParseFloat(std::string_view text, float& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return false;
    // std::from_chars does not accept a leading plus sign, so it is removed by hand.
    if (text.front() == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

bool ParseInt(std::string_view text, int& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return false;
    if (text.front() == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Anything left over after the digits fails the parse, so "3.0" is not a whole number here. A
    // value too large for an int comes back as an error code and fails as well.
    return ec == std::errc() && end == text.data() + text.size();
}

/// "#AARRGGBB" as the editor writes it, or "#RRGGBB".
bool ParseColor(std::string_view text, engine::Color& out) {
    // The length is checked before text[0] is read, so an empty text is refused without touching a
    // character.
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    unsigned value = 0;
    auto [end, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    // Takes one byte of the number and scales it to 0..1. In #80FF0000 a shift of 24 gives 0x80,
    // or 128 / 255, about 0.5 for alpha, and a shift of 16 gives 0xFF, or 1 for red.
    auto channel = [&](int shift) { return static_cast<float>((value >> shift) & 0xff) / 255.f; };
    if (text.size() == 7)
        out = {channel(16), channel(8), channel(0), 1.f};
    else
        out = {channel(16), channel(8), channel(0), channel(24)};
    return true;
}

struct RawProperty {
    std::string name;
    std::string type;  ///< As the editor wrote it: string, int, float, bool, color, file, object, class.
    std::string value;
};

// Properties keep their file order and duplicates stay in the list, because ApplySettings is the
// one to report them. An owner without a properties element gives an empty list.
std::vector<RawProperty> ReadProperties(const pugi::xml_node& owner) {
    std::vector<RawProperty> list;
    for (pugi::xml_node p : owner.child("properties").children("property")) {
        RawProperty raw;
        raw.name = p.attribute("name").as_string();
        // Tiled leaves the type attribute out for plain strings.
        raw.type = p.attribute("type") ? p.attribute("type").as_string() : "string";
        // A text with line breaks is stored as the element's content instead of a value attribute.
        raw.value = p.attribute("value") ? p.attribute("value").as_string() : p.child_value();
        list.push_back(std::move(raw));
    }
    return list;
}

/// Converts one property for a field; returns an explanation when it cannot.
std::optional<std::string> Convert(const MapField& field, const RawProperty& raw, PropertyValue& out) {
    auto wrongKind = [&] {
        return fmt::format("property '{}' is a {} property but must be {} {}; change its type in the editor",
                           raw.name, raw.type, field.kind == PropertyKind::Int ? "an" : "a",
                           PropertyKindName(field.kind));
    };
    // The type declared in the editor may be looser than the field's kind as long as the text
    // itself converts. Plain strings are accepted for numbers, booleans and colours, but not for
    // object references. `out` is set only on the paths that return no explanation.
    switch (field.kind) {
        case PropertyKind::Float: {
            if (raw.type != "float" && raw.type != "int" && raw.type != "string") return wrongKind();
            float v = 0.f;
            if (!ParseFloat(raw.value, v))
                return fmt::format(
                    "property '{}' is \"{}\", which is not a number; write a number such as 1.5", raw.name,
                    raw.value);
            out = v;
            return std::nullopt;
        }
        case PropertyKind::Int: {
            // A property declared as float is accepted for a whole-number field, but its text must
            // still be whole: "3" passes and "3.5" is reported.
            if (raw.type != "int" && raw.type != "float" && raw.type != "string") return wrongKind();
            int v = 0;
            if (!ParseInt(raw.value, v))
                return fmt::format(
                    "property '{}' is \"{}\", which is not a whole number; write one such as 3", raw.name,
                    raw.value);
            out = v;
            return std::nullopt;
        }
        case PropertyKind::Bool: {
            if (raw.type != "bool" && raw.type != "string") return wrongKind();
            if (raw.value == "true")
                out = true;
            else if (raw.value == "false")
                out = false;
            else
                return fmt::format("property '{}' is \"{}\"; write true or false", raw.name, raw.value);
            return std::nullopt;
        }
        case PropertyKind::String: {
            if (raw.type != "string" && raw.type != "file") return wrongKind();
            // An empty list of choices allows any text. Otherwise the match is exact, including
            // case, so "easy" is refused where "Easy" is listed.
            if (!field.choices.empty() &&
                std::find(field.choices.begin(), field.choices.end(), raw.value) == field.choices.end()) {
                std::string allowed;
                for (const auto& c : field.choices) allowed += (allowed.empty() ? "" : ", ") + c;
                return fmt::format("property '{}' is \"{}\"; it must be one of {}", raw.name, raw.value,
                                   allowed);
            }
            out = raw.value;
            return std::nullopt;
        }
        case PropertyKind::Color: {
            if (raw.type != "color" && raw.type != "string") return wrongKind();
            // A colour without a value counts as not set and takes the field's default rather than
            // being reported.
            if (raw.value.empty()) {
                out = field.defaultValue;
                return std::nullopt;
            }
            engine::Color c;
            if (!ParseColor(raw.value, c))
                return fmt::format("property '{}' is \"{}\"; write a colour as #RRGGBB or #AARRGGBB",
                                   raw.name, raw.value);
            out = c;
            return std::nullopt;
        }
        case PropertyKind::Object: {
            if (raw.type != "object" && raw.type != "int") return wrongKind();
            int id = 0;
            // Negative ids are refused here. Whether an id belongs to an object of the map is
            // checked later by checkReferences, once all objects have been collected.
            if (!ParseInt(raw.value, id) || id < 0)
                return fmt::format(
                    "property '{}' is \"{}\", which is no object id; pick the object in the editor", raw.name,
                    raw.value);
            out = ObjectRef{id};
            return std::nullopt;
        }
    }
    // Reached only for a kind that no case above handles.
    return wrongKind();
}

/// Parses the properties of `o` against its type, filling `o.properties` and `o.settings`.
void ApplySettings(const MapObjectType& type, const std::vector<RawProperty>& rawProperties, MapObject& o,
                   Problems& problems, bool isMap) {
    // The settings object is created by the type and held without its C++ type. Each field's
    // assign function knows which member to write.
    std::shared_ptr<void> settings = type.makeSettings();
    // Every field of the type gets an entry up front, so later lookups in `properties` find a
    // default where the map gives no value or a bad one.
    for (const MapField& f : type.fields) o.properties[f.name] = f.defaultValue;
    std::set<std::string> seen;
    for (const RawProperty& raw : rawProperties) {
        auto report = [&](const std::string& text) {
            if (isMap)
                problems.AboutMap(text);
            else
                problems.About(o, text);
        };
        // Unknown names are dealt with before duplicates, so an unknown property given twice is
        // reported as unknown both times.
        const MapField* field = type.FindField(raw.name);
        if (!field) {
            report(fmt::format("unknown property '{}' for {}; its properties are: {}. Rename or remove it",
                               raw.name, isMap ? "the map" : "type " + type.name, type.FieldNames()));
            continue;
        }
        // The first occurrence counts, even if its value failed to convert; later ones are
        // reported and ignored.
        if (!seen.insert(raw.name).second) {
            report(fmt::format("property '{}' is given twice; keep one", raw.name));
            continue;
        }
        PropertyValue value;
        if (auto why = Convert(*field, raw, value)) {
            report(*why);
            continue;
        }
        // The value is copied into the settings before it is moved into the property map; the
        // other way round, assign would read a moved-from value.
        field->assign(settings.get(), value);
        o.properties[field->name] = std::move(value);
    }
    o.settings = std::move(settings);
    // Stored next to the untyped pointer, because the pointer alone no longer tells which settings
    // struct it holds.
    o.settingsType = type.settingsType;
}

/// Map pixels (y down, from the top-left) to world units (y up, from the bottom-left).
struct Frame {
    float heightPixels = 0.f;
    // Flips the y axis along with the scaling. On a map 320 pixels high, a pixel y of 320 becomes
    // 0, and a pixel y of 0 becomes 320 / PixelsPerUnit.
    [[nodiscard]] Vec2 ToWorld(Vec2 px) const {
        return {px.x / TiledMapLoader::PixelsPerUnit, (heightPixels - px.y) / TiledMapLoader::PixelsPerUnit};
    }
};

// Reads pairs such as "0,0 64,32", split at white space and then at the comma. One bad pair
// discards all the points and clears `ok`. An empty text is no failure: it gives no points, and
// the corner counts are left to Parse.
std::vector<Vec2> ReadPoints(const char* text, bool& ok) {
    std::vector<Vec2> points;
    std::istringstream in(text);
    std::string pair;
    ok = true;
    while (in >> pair) {
        auto comma = pair.find(',');
        float x = 0.f, y = 0.f;
        if (comma == std::string::npos || !ParseFloat(std::string_view(pair).substr(0, comma), x) ||
            !ParseFloat(std::string_view(pair).substr(comma + 1), y)) {
            ok = false;
            return {};
        }
        points.emplace_back(x, y);
    }
    return points;
}

// The properties wait here unconverted, since they can be interpreted only after the object's type
// has been found in the registry.
struct RawObject {
    MapObject object;
    std::vector<RawProperty> properties;
};

/// Reads the geometry of one object; false (with a problem) for what a level cannot use.
bool ReadGeometry(const pugi::xml_node& node, const Frame& frame, MapObject& o, Problems& problems) {
    Vec2 anchor(node.attribute("x").as_float(), node.attribute("y").as_float());
    float w = node.attribute("width").as_float(), h = node.attribute("height").as_float();
    float r = node.attribute("rotation").as_float();
    float c = std::cos(r * engine::Deg2Rad), s = std::sin(r * engine::Deg2Rad);
    // In the editor's frame (y down) a clockwise turn on screen is the usual rotation matrix.
    auto place = [&](Vec2 local) {
        // The turn is made about the object's anchor in pixel space, and only then is the result
        // flipped to world space. With a rotation of 90 the local point (w, 0) becomes (0, w),
        // which is straight below the anchor on screen.
        return frame.ToWorld(anchor + Vec2(local.x * c - local.y * s, local.x * s + local.y * c));
    };
    o.position = frame.ToWorld(anchor);
    // The editor counts clockwise degrees as positive. Flipping the y axis reverses that, so 90 in
    // the file becomes -90 in the world.
    o.rotation = -r;
    // Tile and text objects must be turned away before the shapes are read. Neither has a shape
    // child, so both would otherwise pass as rectangles at the end of this function.
    if (node.attribute("gid")) {
        problems.About(
            o,
            "is a tile object; level objects are points, rectangles, ellipses, polygons or polylines. "
            "Draw it with one of those tools");
        return false;
    }
    if (node.child("text")) {
        problems.About(o, "is a text object, which a level cannot use; delete it or make it a point");
        return false;
    }
    if (node.child("point")) {
        o.shape = MapShape::Point;
        o.points = {o.position};
        return true;
    }
    pugi::xml_node poly = node.child("polygon");
    bool polygon = static_cast<bool>(poly);
    if (!poly) poly = node.child("polyline");
    if (poly) {
        o.shape = polygon ? MapShape::Polygon : MapShape::Polyline;
        bool ok = true;
        std::vector<Vec2> local = ReadPoints(poly.attribute("points").as_string(), ok);
        if (!ok) {
            problems.About(o, "has points that are not numbers; redraw it");
            return false;
        }
        // Points in the file are relative to the object's anchor and not yet rotated, so each one
        // goes through `place`.
        for (Vec2 p : local) o.points.push_back(place(p));
        return true;
    }
    // Tiled marks a rectangle by the absence of a shape element. An ellipse is stored by the four
    // corners of its bounding box.
    o.shape = node.child("ellipse") ? MapShape::Ellipse : MapShape::Rectangle;
    // The size is that of the unrotated shape, while the corners below already include the
    // rotation.
    o.size = Vec2(w, h) / TiledMapLoader::PixelsPerUnit;
    o.points = {place({0.f, 0.f}), place({w, 0.f}), place({w, h}), place({0.f, h})};
    return true;
}

void CollectObjects(const pugi::xml_node& parent, const Frame& frame, std::vector<RawObject>& out,
                    Problems& problems) {
    for (pugi::xml_node layer : parent.children()) {
        std::string kind = layer.name();
        if (kind == "group") {
            // Groups can be nested, so they are walked recursively into the same list, and objects
            // keep their document order.
            CollectObjects(layer, frame, out, problems);
            continue;
        }
        if (kind != "objectgroup") continue;
        std::string layerName = layer.attribute("name").as_string();
        for (pugi::xml_node node : layer.children("object")) {
            RawObject raw;
            MapObject& o = raw.object;
            // A missing id reads as 0, which Parse reports later.
            o.id = node.attribute("id").as_int();
            o.name = node.attribute("name").as_string();
            o.layer = layerName;
            std::string type = node.attribute("type").as_string();
            std::string cls = node.attribute("class").as_string();
            // The editor may write an object's class under either attribute name. The type
            // attribute wins if both are set, and differing values are reported while the object
            // is still read.
            o.type = type.empty() ? cls : type;
            if (!type.empty() && !cls.empty() && type != cls)
                problems.About(o, fmt::format("has the type '{}' and the class '{}'; keep one", type, cls));
            if (node.attribute("template")) {
                // Its type, shape and properties live in another file that the level does not ship.
                problems.About(o,
                               "is made from an object template; detach it (right click > Detach Template)");
                continue;
            }
            // An object that fails here never enters the list, so a reference to its id will be
            // reported as pointing to nothing.
            if (!ReadGeometry(node, frame, o, problems)) continue;
            raw.properties = ReadProperties(node);
            out.push_back(std::move(raw));
        }
    }
}

// With y up, a negative result means that b turns to the right of a: (1, 0) followed by (0, -1)
// gives -1.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Puts four world points into area order; false when they are no convex four-cornered area.
bool OrderCorners(std::vector<Vec2> p, Objects::QuadrangleArea2D& area) {
    if (p.size() != 4) return false;
    // The two highest points become the top corners and the other two the bottom ones, and each
    // pair is then put in order by x. The corners (0, 0), (4, 0), (4, 3), (0, 3) give top left (0,
    // 3), top right (4, 3), bottom left (0, 0) and bottom right (4, 0).
    std::stable_sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.y > b.y; });
    Vec2 tl = p[0], tr = p[1], bl = p[2], br = p[3];
    if (tr.x < tl.x) std::swap(tl, tr);
    if (br.x < bl.x) std::swap(bl, br);
    // Clockwise round the outline (y up): every turn to the right, none straight.
    Vec2 ring[] = {tl, tr, br, bl};
    for (int i = 0; i < 4; ++i) {
        Vec2 a = ring[(i + 1) % 4] - ring[i], b = ring[(i + 2) % 4] - ring[(i + 1) % 4];
        // The negated comparison also refuses a NaN. Corners that coincide or lie on a straight
        // line give a cross product near zero and fail too. The 4 by 3 rectangle gives -12 at each
        // corner.
        if (!(Cross(a, b) < -1e-6f)) return false;
    }
    area = Objects::QuadrangleArea2D(tl, tr, bl, br);
    return true;
}

}  // namespace

LevelMap TiledMapLoader::Load(const std::filesystem::path& file) const {
    // Binary mode hands the bytes over unchanged, so the byte offset in an XML error matches the
    // file on disk.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw LevelMapError(file.string(),
                            {file.string() + ": map: the file cannot be opened; check the path"});
    std::stringstream text;
    text << in.rdbuf();
    LevelMap map = Parse(text.str(), file.string());
    // Warnings are logged here and not in Parse, so a direct caller of Parse has to read
    // map.warnings itself. When Parse throws, its warnings are lost with the map.
    for (const auto& w : map.warnings) engine::Log::Warning("{}", w);
    return map;
}

LevelMap TiledMapLoader::Parse(std::string_view xml, const std::string& fileName) const {
    Problems problems(fileName);
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    // Without a document tree nothing further can be checked, so this problem is thrown on its
    // own.
    if (!parsed) {
        problems.AboutMap(fmt::format("is not readable XML ({} at byte {}); save it again from the editor",
                                      parsed.description(), parsed.offset));
        problems.Throw();
    }
    pugi::xml_node root = doc.child("map");
    if (!root) {
        problems.AboutMap("has no <map> element; save it from the editor as a .tmx map");
        problems.Throw();
    }
    if (std::string(root.attribute("orientation").as_string()) != "orthogonal")
        problems.AboutMap("is not orthogonal; make it so in Map Properties");
    if (root.attribute("infinite").as_int() != 0)
        problems.AboutMap(
            "is infinite, so it has no bottom edge to measure from; turn off Infinite in Map Properties");
    // Both frame problems are collected before this point so that they show up together. It has to
    // stop here, because the coordinates below are measured from the map's bottom edge.
    problems.ThrowIfAny();

    LevelMap map;
    map.file = fileName;
    // The map's height is given in tiles: 20 rows of 16 pixels make 320.
    Frame frame{root.attribute("height").as_float() * root.attribute("tileheight").as_float()};
    map.size = Vec2(root.attribute("width").as_float() * root.attribute("tilewidth").as_float(),
                    frame.heightPixels) /
               PixelsPerUnit;

    // The map's own properties are treated as those of an object, so ApplySettings and
    // checkReferences serve both. With no Level type registered, each map property is reported
    // instead.
    map.level.name = "map";
    map.level.type = MapTypeRegistry::LevelTypeName;
    if (const MapObjectType* levelType = registry.Find(MapTypeRegistry::LevelTypeName))
        ApplySettings(*levelType, ReadProperties(root), map.level, problems, true);
    else
        for (const auto& raw : ReadProperties(root))
            problems.AboutMap(fmt::format("unknown property '{}'; the map takes no properties", raw.name));

    std::vector<RawObject> raws;
    CollectObjects(root, frame, raws, problems);

    // Ids: unique and positive, so references are unambiguous.
    struct Known {
        std::string type, description;
    };
    // Holds copies of type and description, because the objects themselves are moved out of `raws`
    // below while references are checked afterwards.
    std::map<int, Known> byId;
    for (const RawObject& raw : raws) {
        if (raw.object.id <= 0)
            problems.About(raw.object, "has no id; save the map again from the editor");
        else if (!byId.emplace(raw.object.id, Known{raw.object.type, raw.object.Describe()}).second)
            problems.About(raw.object, "shares its id with another object; give one of them a new id");
    }

    // Only objects with a known type and a fitting shape get in, so the later steps need not test
    // for a missing type.
    std::vector<std::pair<MapObject, const MapObjectType*>> typed;
    for (RawObject& raw : raws) {
        MapObject& o = raw.object;
        if (o.type.empty()) {
            problems.About(o, "has no type; set its Class to one of: " + registry.TypeNames());
            continue;
        }
        const MapObjectType* type = registry.Find(o.type);
        // The Level type belongs to the map itself and cannot be given to a drawn object.
        if (!type || o.type == MapTypeRegistry::LevelTypeName) {
            problems.About(
                o, fmt::format("has the unknown type '{}'; use one of: {}", o.type, registry.TypeNames()));
            continue;
        }
        // The type's shapes are a bit mask. A Room allows polygon and rectangle, so an ellipse
        // shares no bit with it and is reported.
        if (!(type->shapes & static_cast<std::uint8_t>(o.shape))) {
            problems.About(o, fmt::format("is drawn as a {}, but a {} is {}; redraw it",
                                          MapShapeName(o.shape), type->name, MapShapesText(type->shapes)));
            continue;
        }
        ApplySettings(*type, raw.properties, o, problems, false);
        typed.emplace_back(std::move(o), type);
    }

    // References: to an object of the map, of the wanted type.
    auto checkReferences = [&](const MapObject& o, const MapObjectType& type, bool isMap) {
        // Runs after all ids are known, so a property may refer to an object that comes later in
        // the file. Objects left out of `typed` are still in `byId`, so a reference to one is not
        // reported as missing on top of that object's own problem.
        for (const MapField& f : type.fields) {
            if (f.kind != PropertyKind::Object) continue;
            auto it = o.properties.find(f.name);
            if (it == o.properties.end()) continue;
            ObjectRef ref = std::get<ObjectRef>(it->second);
            if (!ref) continue;
            auto target = byId.find(ref.id);
            std::string text;
            if (target == byId.end())
                text = fmt::format(
                    "property '{}' refers to object {}, which is not in the map; pick an existing "
                    "object or clear it",
                    f.name, ref.id);
            else if (!f.referencedType.empty() && target->second.type != f.referencedType)
                text = fmt::format("property '{}' refers to {}, but it must refer to a {}", f.name,
                                   target->second.description, f.referencedType);
            if (text.empty()) continue;
            if (isMap)
                problems.AboutMap(text);
            else
                problems.About(o, text);
        }
    };
    if (const MapObjectType* levelType = registry.Find(MapTypeRegistry::LevelTypeName))
        checkReferences(map.level, *levelType, true);
    for (const auto& [o, type] : typed) checkReferences(o, *type, false);

    // Rooms first: gates and objects are placed by them.
    for (auto& [o, type] : typed) {
        if (type->role != MapObjectRole::Room) continue;
        MapRoom room;
        // A type with the room role may be registered with other shapes than the standard Room, so
        // shape and corner count are tested here as well.
        if (o.shape != MapShape::Polygon && o.shape != MapShape::Rectangle) {
            problems.About(o, "a room is a four-cornered polygon or a rectangle; redraw it");
            continue;
        }
        if (o.points.size() != 4) {
            problems.About(
                o, fmt::format("has {} corners; a room has four. Redraw it with four", o.points.size()));
            continue;
        }
        if (!OrderCorners(o.points, room.area)) {
            problems.About(
                o,
                "is not a convex four-cornered room (its corners cross or a corner points inward); "
                "move its corners");
            continue;
        }
        room.object = o;
        // A room's index in this list is what gates store as fromRoom and toRoom, so the list must
        // not be reordered once gates exist.
        map.rooms.push_back(std::move(room));
    }
    // Compares each pair once. An overlap is a warning and does not stop the level from loading.
    for (size_t i = 0; i < map.rooms.size(); ++i)
        for (size_t j = i + 1; j < map.rooms.size(); ++j)
            if (map.rooms[i].area.IsIntersectArea(map.rooms[j].area))
                map.warnings.push_back(
                    fmt::format("{}: {} and {} overlap or touch; their walls will cut into each other. Leave "
                                "a gap of at least "
                                "twice the wall thickness",
                                fileName, map.rooms[i].object.Describe(), map.rooms[j].object.Describe()));

    const MapObject* start = nullptr;
    std::vector<const MapObject*> finishes;
    for (auto& [o, type] : typed) {
        if (type->role == MapObjectRole::Room) continue;
        if (type->role == MapObjectRole::Gate) {
            if (o.shape != MapShape::Polyline || o.points.size() != 2) {
                problems.About(
                    o,
                    "a gate is a line of two points drawn with the polyline tool, from inside its room "
                    "into the next; redraw it");
                continue;
            }
            MapGate gate;
            gate.start = o.points[0];
            gate.end = o.points[1];
            gate.fromRoom = map.RoomAt(gate.start);
            // Where rooms overlap, a room other than the starting one is preferred. With the end
            // inside rooms 0 and 1 and fromRoom 0, the loop first sets 0 and then replaces it with
            // 1.
            for (size_t i = 0; i < map.rooms.size(); ++i)
                if (map.rooms[i].area.IsContainsPoint(gate.end) &&
                    (gate.toRoom < 0 || gate.toRoom == gate.fromRoom))
                    gate.toRoom = static_cast<int>(i);
            if (gate.fromRoom < 0)
                problems.About(o,
                               "starts outside every room; move its first point inside the room it leaves");
            if (gate.toRoom < 0)
                problems.About(o, "ends outside every room; move its last point inside the room it leads to");
            // The object is moved only after the problems above have described it. A gate missing
            // a room is still stored, so the search below has to test toRoom.
            gate.object = std::move(o);
            map.gates.push_back(std::move(gate));
            continue;
        }
        map.objects.push_back(std::move(o));
    }
    // A gate opens every side its ray meets within that room's reach, also sides beyond its end.
    for (const MapGate& g : map.gates) {
        Vec2 direction = engine::SafeNormalize(g.end - g.start);
        // Distances are measured from one unit behind the gate's start. A gate from (9, 1) to (12,
        // 1) is measured from (8, 1), which puts its end at distance 4.
        Vec2 from = g.start - direction;
        float endDistance = glm::distance(from, g.end);
        for (const MapRoom& room : map.rooms) {
            // Used when the room's type has no float property of that name; it equals the default
            // in RoomMapSettings.
            float reach = 10.f;
            if (auto it = room.object.properties.find("gateInfluenceDistance");
                it != room.object.properties.end() && std::holds_alternative<float>(it->second))
                reach = std::get<float>(it->second);
            for (Objects::Direction side : {Objects::Direction::Left, Objects::Direction::Right,
                                            Objects::Direction::Up, Objects::Direction::Down}) {
                Vec2 hit(0.f);
                if (!room.area.GetEdge(side).TryGetIntersection(from, direction, hit)) continue;
                float distance = glm::distance(from, hit);
                // Sides up to the gate's end are the ones it is meant to open. With the end at 4
                // and a reach of 10, a side at distance 8 gives a warning and one at 3 does not.
                if (distance < reach && distance > endDistance)
                    map.warnings.push_back(
                        fmt::format("{}: {} also opens the {} side of {}, {:.2f} units along it, beyond its "
                                    "end; give that room "
                                    "a gateInfluenceDistance below {:.2f}",
                                    fileName, g.object.Describe(), Objects::DirectionName(side),
                                    room.object.Describe(), distance, distance));
            }
        }
    }
    for (const MapObject& o : map.objects) {
        // The lookup cannot fail, because these objects passed the same one on their way into
        // `typed`. The pointers taken in this loop stay valid because map.objects is no longer
        // growing.
        const MapObjectType* type = registry.Find(o.type);
        if (type->role == MapObjectRole::Start) {
            if (start)
                problems.About(
                    o, fmt::format("is a second start ({} is the first); keep one", start->Describe()));
            else
                start = &o;
        }
        if (type->role == MapObjectRole::Finish) finishes.push_back(&o);
    }
    if (!start) problems.AboutMap("has no start; add a point of type Start inside the first room");
    if (finishes.empty())
        problems.AboutMap("has no finish; add a rectangle of type Finish inside the last room");

    // The finishes must be reachable from the start's room, forward through the gates.
    int startRoom = start ? map.RoomAt(start->Center()) : -1;
    // With no start at all startRoom is also -1, but that has been reported above and is not
    // repeated here.
    if (start && startRoom < 0)
        problems.About(*start, "lies outside every room; move it inside the first room");
    std::vector<bool> reached(map.rooms.size(), false);
    if (startRoom >= 0) {
        // A breadth-first search from the start's room that follows gates from fromRoom to toRoom
        // only. A gate from A to B does not make A reachable from B.
        std::queue<int> open;
        open.push(startRoom);
        reached[static_cast<size_t>(startRoom)] = true;
        while (!open.empty()) {
            int room = open.front();
            open.pop();
            for (const MapGate& g : map.gates) {
                if (g.fromRoom != room || g.toRoom < 0 || reached[static_cast<size_t>(g.toRoom)]) continue;
                // Rooms are marked when queued, so each enters the queue at most once and a ring
                // of gates cannot keep the loop running.
                reached[static_cast<size_t>(g.toRoom)] = true;
                open.push(g.toRoom);
            }
        }
    }
    for (const MapObject* finish : finishes) {
        // The centre of the finish decides which room it belongs to. Each finish has to be
        // reachable, not just one of them.
        int room = map.RoomAt(finish->Center());
        if (room < 0)
            problems.About(*finish, "lies outside every room; move it inside the last room");
        else if (startRoom >= 0 && !reached[static_cast<size_t>(room)])
            problems.About(*finish,
                           fmt::format("in {} cannot be reached from the start's room {} through the gates; "
                                       "add a gate that leads on to it",
                                       map.rooms[static_cast<size_t>(room)].object.Describe(),
                                       map.rooms[static_cast<size_t>(startRoom)].object.Describe()));
    }
    // A map is returned only if no problem was recorded; warnings alone do not prevent it.
    problems.ThrowIfAny();
    return map;
}

}  // namespace Lumiro::LevelManagement
