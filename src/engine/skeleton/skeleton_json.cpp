/*
 * Reads a skeleton's JSON text into SkeletonData, checking it on the way so that later code can
 * index bones, slots and vertices without tests of its own. LoadSkeletonData reads the file,
 * ParseSkeletonData parses the text, and a Loader fills the data section by section. Names become
 * indices during the load, so a section is read after those it refers to: bones, slots, skins,
 * events, then animations. Errors go through DataReader::Fail, and the code after such a call
 * counts on it not returning.
 */
#include "engine/skeleton/skeleton_json.h"

#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace engine {
namespace {

// A key without a curve, or with "linear", keeps the default KeyCurve. Four numbers give two
// control points: [0.25, 0.1, 0.75, 1] becomes c1 = (0.25, 0.1) and c2 = (0.75, 1).
KeyCurve ReadCurve(const DataReader& key) {
    KeyCurve curve;
    auto c = key.Find("curve");
    if (!c) return curve;
    if (c->IsString()) {
        std::string name = c->String();
        if (name == "linear") return curve;
        if (name == "stepped") {
            curve.kind = KeyCurveKind::Stepped;
            return curve;
        }
        c->Fail("expected \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
    }
    auto points = c->Elements();
    if (points.size() != 4) c->Fail("a Bezier curve has four numbers: [cx1, cy1, cx2, cy2]");
    curve.kind = KeyCurveKind::Bezier;
    curve.c1 = {points[0].Number(), points[1].Number()};
    curve.c2 = {points[2].Number(), points[3].Number()};
    // Only the x values are limited: inside [0, 1] the curve never runs back in time, so each
    // moment has one value. The y values are free, so [0.4, -0.5, 0.6, 1.5] is accepted and may
    // overshoot.
    if (curve.c1.x < 0.f || curve.c1.x > 1.f) points[0].Fail("cx1 must lie in [0, 1]");
    if (curve.c2.x < 0.f || curve.c2.x > 1.f) points[2].Fail("cx2 must lie in [0, 1]");
    return curve;
}

/// The key's time, refused when negative or before the previous key.
float ReadTime(const DataReader& key, float& last) {
    // A missing time counts as 0, which suits a first key but is refused after a key later than 0.
    float t = key.Number("time", 0.f);
    if (t < 0.f) key["time"].Fail("time must not be negative");
    // Equal times pass: after a key at 0.5, another at 0.5 is accepted and one at 0.4 is refused.
    // `last` belongs to the caller, which starts it at 0 for each list of keys.
    if (t < last) key["time"].Fail("keys must not go back in time");
    last = t;
    return t;
}

// Holds the reader and the data being filled for a single load. Load appends to `data`, so a
// second call on the same Loader would meet its own bones as duplicates and fail.
class Loader {
public:
    // `file` is copied into the reader first and moved into the data only in the body, after its
    // last other use.
    Loader(const Json& root, std::string file) : root(root, file), data(std::make_shared<SkeletonData>()) {
        data->file = std::move(file);
    }

    SkeletonDataRef Load() {
        if (!root.IsObject()) root.Fail("a skeleton file holds one object");
        root.AllowOnly({"name", "bones", "slots", "skins", "events", "animations"});
        data->name = root.String("name", "");
        // Bones are required, the other sections optional. This order is fixed by the lookups and
        // does not depend on the order of the sections in the file.
        ReadBones();
        if (auto slots = root.Find("slots")) ReadSlots(*slots);
        if (auto skins = root.Find("skins")) ReadSkins(*skins);
        if (auto events = root.Find("events")) ReadEvents(*events);
        if (auto animations = root.Find("animations"))
            for (const auto& [name, a] : animations->Members())
                data->animations.push_back(ReadAnimation(name, a));
        return data;
    }

private:
    // Ensures that every bone's parent has a smaller index, which UpdateWorldTransform needs for
    // its single pass. A bone is added only after its parent was looked up, so it can name neither
    // itself nor a later bone. For "root" followed by "hip" with parent "root", hip gets index 1
    // and parent 0.
    void ReadBones() {
        auto list = root["bones"].Elements();
        if (list.empty()) root["bones"].Fail("a skeleton needs at least one bone");
        for (const auto& b : list) {
            b.AllowOnly({"name", "parent", "length", "x", "y", "rotation", "scaleX", "scaleY"});
            BoneData bone;
            // The position the bone will have after push_back, so index and place in the vector
            // agree.
            bone.index = static_cast<int>(data->bones.size());
            bone.name = b["name"].String();
            if (bone.name.empty()) b["name"].Fail("a bone needs a name");
            if (data->FindBone(bone.name) >= 0)
                b["name"].Fail(fmt::format("a second bone named \"{}\"", bone.name));
            if (auto p = b.Find("parent")) {
                std::string parent = p->String();
                // For the first bone the list is still empty, so naming any parent fails here;
                // bone 0 is therefore a root.
                bone.parent = data->FindBone(parent);
                if (bone.parent < 0)
                    p->Fail(
                        fmt::format("no bone named \"{}\" comes before this one (parents go first)", parent));
            } else if (bone.index != 0) {
                b.Fail("only the first bone may have no parent");
            }
            bone.length = b.Number("length", 0.f);
            bone.position = {b.Number("x", 0.f), b.Number("y", 0.f)};
            bone.rotation = b.Number("rotation", 0.f);
            bone.scale = {b.Number("scaleX", 1.f), b.Number("scaleY", 1.f)};
            data->bones.push_back(std::move(bone));
        }
    }

    int BoneByName(const DataReader& at) const {
        std::string name = at.String();
        int i = data->FindBone(name);
        if (i < 0) at.Fail(fmt::format("there is no bone named \"{}\"", name));
        return i;
    }

    // `at` serves only to place the error. In skins and timelines the slot's name is a member key
    // and `at` is the value under it; in a draw order `at` is the name's own entry.
    int SlotByName(const DataReader& at, const std::string& name) const {
        int i = data->FindSlot(name);
        if (i < 0) at.Fail(fmt::format("there is no slot named \"{}\"", name));
        return i;
    }

    // The order in the file becomes the slot index and with it the setup draw order, so moving a
    // slot in the file changes what covers what.
    void ReadSlots(const DataReader& list) {
        for (const auto& s : list.Elements()) {
            s.AllowOnly({"name", "bone", "color", "attachment", "blend"});
            SlotData slot;
            slot.index = static_cast<int>(data->slots.size());
            slot.name = s["name"].String();
            if (slot.name.empty()) s["name"].Fail("a slot needs a name");
            if (data->FindSlot(slot.name) >= 0)
                s["name"].Fail(fmt::format("a second slot named \"{}\"", slot.name));
            slot.bone = BoneByName(s["bone"]);
            slot.color = s.ColorValue("color", Color::White);
            // Not checked against the skins, which are read later. A name that no skin resolves
            // leaves the slot with a null attachment, which BuildTriangles passes over.
            slot.attachment = s.String("attachment", "");
            std::string blend = s.String("blend", "normal");
            if (blend == "additive")
                slot.blend = SlotBlend::Additive;
            else if (blend == "multiply")
                slot.blend = SlotBlend::Multiply;
            else if (blend != "normal")
                s["blend"].Fail("expected \"normal\", \"additive\" or \"multiply\"");
            data->slots.push_back(std::move(slot));
        }
    }

    void ReadSkins(const DataReader& list) {
        for (const auto& s : list.Elements()) {
            s.AllowOnly({"name", "attachments"});
            std::string name = s["name"].String();
            if (name.empty()) s["name"].Fail("a skin needs a name");
            if (data->FindSkin(name)) s["name"].Fail(fmt::format("a second skin named \"{}\"", name));
            auto skin = std::make_shared<Skin>(name);
            if (auto attachments = s.Find("attachments")) {
                for (const auto& [slotName, entries] : attachments->Members()) {
                    // Slots are stored in the skin by index, so a skin fits only skeleton data
                    // with the same slot order.
                    int slot = SlotByName(entries, slotName);
                    for (const auto& [attachmentName, a] : entries.Members())
                        skin->SetAttachment(slot, attachmentName, ReadAttachment(attachmentName, a));
                }
            }
            // The default skin is both in the list and here, as one shared object. This has to
            // come before the move below, which empties `skin`.
            if (name == "default") data->defaultSkin = skin;
            data->skins.push_back(std::move(skin));
        }
    }

    // Builds a region or a mesh. The type is read before the allowed keys are checked because each
    // type has its own set; a missing type means a region.
    AttachmentRef ReadAttachment(const std::string& name, const DataReader& a) {
        auto out = std::make_shared<Attachment>();
        out->name = name;
        // Without a picture of its own, the attachment uses its name as the picture's name.
        out->picture = a.String("picture", name);
        out->color = a.ColorValue("color", Color::White);
        std::string type = a.String("type", "region");
        if (type == "region") {
            a.AllowOnly(
                {"type", "picture", "color", "x", "y", "rotation", "width", "height", "scaleX", "scaleY"});
            out->offset = {a.Number("x", 0.f), a.Number("y", 0.f)};
            out->rotation = a.Number("rotation", 0.f);
            out->size = {a.Number("width", 1.f), a.Number("height", 1.f)};
            out->scale = {a.Number("scaleX", 1.f), a.Number("scaleY", 1.f)};
            // Only the size is refused when negative; scaleX and scaleY may be negative.
            if (out->size.x < 0.f || out->size.y < 0.f) a.Fail("width and height must not be negative");
            return out;
        }
        if (type != "mesh") a["type"].Fail("expected \"region\" or \"mesh\"");
        a.AllowOnly({"type", "picture", "color", "uvs", "triangles", "vertices"});
        out->type = AttachmentType::Mesh;
        auto uvs = a["uvs"].Elements();
        if (uvs.size() % 2 != 0 || uvs.empty()) a["uvs"].Fail("uvs are pairs of numbers, at least one pair");
        for (size_t i = 0; i < uvs.size(); i += 2)
            out->uvs.emplace_back(uvs[i].Number(), uvs[i + 1].Number());
        // The uv pairs set the number of vertices, and the triangles and positions below are
        // checked against it: 8 numbers make 4 vertices.
        size_t count = out->uvs.size();
        auto triangles = a["triangles"].Elements();
        if (triangles.size() % 3 != 0) a["triangles"].Fail("triangles are threes of vertex indices");
        for (const auto& t : triangles) {
            int i = t.Int();
            // The sign is tested first because a negative value cast to size_t would turn into a
            // huge one. With 4 vertices, index 3 passes and 4 is refused; BuildTriangles uses the
            // indices without another check.
            if (i < 0 || static_cast<size_t>(i) >= count)
                t.Fail(fmt::format("vertex index {} is out of range (the mesh has {} vertices)", i, count));
            out->triangles.push_back(static_cast<std::uint32_t>(i));
        }
        auto vertices = a["vertices"];
        auto list = vertices.Elements();
        // The first element decides the form for the whole list: an array means weighted vertices,
        // one list of bones each, and anything else means a flat run of x and y. An empty list
        // takes the flat path and fails there, since a mesh has at least one vertex.
        if (!list.empty() && list.front().IsArray()) {
            if (list.size() != count)
                vertices.Fail(fmt::format("{} weighted vertices for {} uv pairs", list.size(), count));
            for (const auto& v : list) {
                auto influences = v.Elements();
                if (influences.empty()) v.Fail("a weighted vertex needs at least one bone");
                for (const auto& w : influences) {
                    w.AllowOnly({"bone", "x", "y", "weight"});
                    // Influences of all vertices go into one flat list, and weightCounts tells how
                    // many belong to each. Weights are kept as written, not scaled to a sum of 1;
                    // a left-out weight is 1, which fits a vertex with a single bone.
                    out->weights.push_back({BoneByName(w["bone"]),
                                            {w.Number("x", 0.f), w.Number("y", 0.f)},
                                            w.Number("weight", 1.f)});
                }
                out->weightCounts.push_back(static_cast<std::uint32_t>(influences.size()));
            }
        } else {
            // Two numbers are needed for each vertex, so 4 uv pairs call for 8 numbers here.
            if (list.size() != count * 2)
                vertices.Fail(
                    fmt::format("{} numbers for {} vertices (x and y of each)", list.size(), count));
            for (size_t i = 0; i < list.size(); i += 2)
                out->vertices.emplace_back(list[i].Number(), list[i + 1].Number());
        }
        return out;
    }

    void ReadEvents(const DataReader& events) {
        for (const auto& [name, e] : events.Members()) {
            EventData event;
            event.name = name;
            // An event may be declared with null in place of an object; it then keeps the defaults
            // of EventData.
            if (!e.IsNull()) {
                e.AllowOnly({"int", "float", "string"});
                event.intValue = e.Int("int", 0);
                event.floatValue = e.Number("float", 0.f);
                event.stringValue = e.String("string", "");
            }
            data->events.push_back(std::move(event));
        }
    }

    // Reads one animation, turning bone and slot names into indices. `end` gathers the latest key
    // time over all the timelines and becomes the least possible duration.
    std::shared_ptr<const Animation> ReadAnimation(const std::string& name, const DataReader& a) {
        if (data->HasAnimation(name)) a.Fail(fmt::format("a second animation named \"{}\"", name));
        a.AllowOnly({"duration", "bones", "slots", "drawOrder", "events"});
        auto out = std::make_shared<Animation>();
        out->name = name;
        float end = 0.f;
        if (auto bones = a.Find("bones")) {
            for (const auto& [boneName, timelines] : bones->Members()) {
                int bone = data->FindBone(boneName);
                if (bone < 0) timelines.Fail(fmt::format("there is no bone named \"{}\"", boneName));
                timelines.AllowOnly({"rotate", "translate", "scale"});
                for (const auto& [kind, keys] : timelines.Members()) {
                    BoneTimeline t;
                    t.bone = bone;
                    // The last case needs no test of its own, because AllowOnly above has limited
                    // the kinds to these three. A new kind added there must be handled here too,
                    // or it would be read as a scale.
                    t.property = kind == "rotate"      ? BoneProperty::Rotate
                                 : kind == "translate" ? BoneProperty::Translate
                                                       : BoneProperty::Scale;
                    // The neutral value for a left-out x or y: 1 keeps a scale unchanged, 0 adds
                    // no translation.
                    float fallback = t.property == BoneProperty::Scale ? 1.f : 0.f;
                    float last = 0.f;
                    for (const auto& k : keys.Elements()) {
                        KeyTrack<2>::Key key;
                        key.time = ReadTime(k, last);
                        key.curve = ReadCurve(k);
                        if (t.property == BoneProperty::Rotate) {
                            k.AllowOnly({"time", "value", "curve"});
                            // Rotation shares the two-value track of the other properties, using
                            // the first value and leaving the second at 0.
                            key.value = {k.Number("value", 0.f), 0.f};
                        } else {
                            k.AllowOnly({"time", "x", "y", "curve"});
                            key.value = {k.Number("x", fallback), k.Number("y", fallback)};
                        }
                        t.track.keys.push_back(key);
                    }
                    // Keys cannot go back in time, so the last one is also the latest. The other
                    // timelines use `last` for this, which stays 0 for an empty list.
                    if (!t.track.keys.empty()) end = std::max(end, t.track.keys.back().time);
                    out->bones.push_back(std::move(t));
                }
            }
        }
        if (auto slots = a.Find("slots")) {
            for (const auto& [slotName, timelines] : slots->Members()) {
                int slot = SlotByName(timelines, slotName);
                timelines.AllowOnly({"color", "attachment"});
                if (auto colors = timelines.Find("color")) {
                    SlotColorTimeline t;
                    t.slot = slot;
                    float last = 0.f;
                    for (const auto& k : colors->Elements()) {
                        k.AllowOnly({"time", "color", "curve"});
                        KeyTrack<4>::Key key;
                        key.time = ReadTime(k, last);
                        key.curve = ReadCurve(k);
                        Color c = k["color"].ColorValue();
                        key.value = {c.r, c.g, c.b, c.a};
                        t.track.keys.push_back(key);
                    }
                    end = std::max(end, last);
                    out->slotColors.push_back(std::move(t));
                }
                if (auto names = timelines.Find("attachment")) {
                    SlotAttachmentTimeline t;
                    t.slot = slot;
                    float last = 0.f;
                    for (const auto& k : names->Elements()) {
                        k.AllowOnly({"time", "name"});
                        t.times.push_back(ReadTime(k, last));
                        auto n = k.Find("name");
                        // A key without a name is stored as nullopt, so `names` stays in step with
                        // `times`, entry for entry.
                        t.names.push_back(n ? std::optional<std::string>(n->String()) : std::nullopt);
                    }
                    end = std::max(end, last);
                    out->slotAttachments.push_back(std::move(t));
                }
            }
        }
        if (auto orders = a.Find("drawOrder")) {
            float last = 0.f;
            for (const auto& k : orders->Elements()) {
                k.AllowOnly({"time", "order"});
                // Each key adds one time and one order, so both lists keep the same length; a key
                // without "order" adds an empty order.
                out->drawOrder.times.push_back(ReadTime(k, last));
                std::vector<int> order;
                if (auto list = k.Find("order")) {
                    std::set<int> seen;
                    for (const auto& s : list->Elements()) {
                        int slot = SlotByName(s, s.String());
                        if (!seen.insert(slot).second) s.Fail("a slot listed twice");
                        order.push_back(slot);
                    }
                    // With repeats already refused, a matching count proves that each slot appears
                    // exactly once. For 3 slots, [2, 0, 1] passes, while an order of 2 slots
                    // fails.
                    if (order.size() != data->slots.size())
                        list->Fail(fmt::format("a draw order lists every slot ({} of {} here)", order.size(),
                                               data->slots.size()));
                }
                out->drawOrder.orders.push_back(std::move(order));
            }
            end = std::max(end, last);
        }
        if (auto events = a.Find("events")) {
            float last = 0.f;
            for (const auto& k : events->Elements()) {
                k.AllowOnly({"time", "name", "int", "float", "string"});
                EventKey key;
                key.time = ReadTime(k, last);
                key.name = k["name"].String();
                const EventData* defaults = data->FindEvent(key.name);
                if (!defaults)
                    k["name"].Fail(fmt::format("there is no event named \"{}\" in \"events\"", key.name));
                // Values left out of the key come from the event's declaration, so they are fixed
                // at load time. This is why events are read before animations.
                key.intValue = k.Int("int", defaults->intValue);
                key.floatValue = k.Number("float", defaults->floatValue);
                key.stringValue = k.String("string", defaults->stringValue);
                out->events.push_back(std::move(key));
            }
            end = std::max(end, last);
        }
        // The duration can lengthen an animation but not cut it: with the last key at 1.2, a
        // duration of 2 gives 2 and a duration of 1 gives 1.2.
        out->duration = std::max(end, a.Number("duration", 0.f));
        return out;
    }

    DataReader root;
    std::shared_ptr<SkeletonData> data;
};

}  // namespace

// `file` is not opened here; it only names the source in messages and in the data. The parsed
// document is a local, so it outlives the Loader that reads from it.
SkeletonDataRef ParseSkeletonData(std::string_view text, const std::string& file) {
    Json json = DataReader::Parse(text, file);
    return Loader(json, file).Load();
}

SkeletonDataRef LoadSkeletonData(const std::string& path) {
    // Binary mode keeps the bytes as they are, without translating line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataFileError(path, "", "cannot be read (missing, or no permission)");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseSkeletonData(text.str(), path);
}

}  // namespace engine
