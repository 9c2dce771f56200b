#include "gameplay/rooms/walls/room_wall_view.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/host/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/render/art_library.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "gameplay/rooms/graph/room_info.h"
#include "gameplay/rooms/walls/room_constructor.h"

namespace Lumiro::Room {

using engine::Vec2;

namespace {

/// How much farther (world z) a shade lies than its wall.
constexpr float ShadeDepth = 0.01f;

/// What one refresh draws with: the pictures, fetched once.
struct Pictures {
    engine::TextureRef wall, floor, trim;
};

engine::TextureRef Repeating(engine::Component& owner, const std::string& name) {
    if (name.empty()) return nullptr;
    engine::TextureSettings s;
    s.repeat = true;
    return owner.GetEngine().GetRenderer().Art().GetTexture(name, s);
}

/// A quad of the wall object's frame (corners in order round it) whose picture is laid in world space:
/// u along world x, v down world y, `size` units a repeat.
void WorldTexturedQuad(engine::MeshRenderer& mesh, const engine::Object& frame, const Vec2 (&corners)[4],
                       float size, engine::Color color) {
    std::vector<engine::MeshVertex> vertices;
    for (Vec2 c : corners) {
        Vec2 w = frame.TransformPoint(c);
        vertices.push_back({c, Vec2(w.x / size, -w.y / size), color});
    }
    mesh.SetMesh(std::move(vertices), {0, 1, 2, 0, 2, 3});
}

engine::LineRenderer& Line(engine::Object& parent, const char* name, Vec2 a, Vec2 b, float width,
                           engine::Color color, const RoomWallView::Settings& s, int order) {
    engine::Object& o = parent.CreateChild(name);
    auto& line = o.Add<engine::LineRenderer>();
    line.SetPoints({a, b});
    line.SetWidth(width, width);
    line.SetColor(color);
    line.SetSortingLayer(s.sortingLayer);
    line.SetOrderInLayer(s.orderInLayer + order);
    return line;
}

}  // namespace

void RoomWallView::Clear() {
    for (auto& handle : art) {
        if (engine::Object* o = handle.Get()) {
            o->SetActive(false);
            o->Destroy();
        }
    }
    art.clear();
    hidden.clear();
}

void RoomWallView::Refresh(RoomConstructor& constructor) {
    Clear();
    const RoomInfo* room = constructor.GetObject().Get<RoomInfo>();
    if (!room) return;
    Pictures pictures{
        Repeating(*this, settings.wallTexture),
        Repeating(*this, settings.floorTexture.empty() ? settings.wallTexture : settings.floorTexture),
        Repeating(*this, settings.trimTexture)};
    const Settings& s = settings;
    for (auto [data, direction] : constructor.GetWallsGenerationData()) {
        engine::Object* wall = data->Transform();
        if (!wall) continue;
        bool floor = direction == Objects::Direction::Down;
        float length = room->Area().GetEdge(direction).Length();
        for (engine::BoxCollider* box : wall->GetAll<engine::BoxCollider>()) {
            if (box->IsTrigger() || !box->Enabled()) continue;
            Vec2 c = box->Offset(), half = box->Size() / 2.f;
            engine::Object& piece = wall->CreateChild("WallArt");
            art.emplace_back(&piece);

            // Boxes that reach a corner run on by the thickness, so the corners are closed.
            float low = c.y - half.y, high = c.y + half.y;
            bool lowCorner = low <= 1e-4f, highCorner = high >= length - 1e-4f;
            float fillLow = lowCorner ? low - box->Size().x : low;
            float fillHigh = highCorner ? high + box->Size().x : high;
            // The face towards the room is the one nearer the wall object's line (local x = 0); `in`
            // points from the face into the wall.
            float in = c.x >= 0.f ? 1.f : -1.f;
            float innerX = c.x - in * half.x, outerX = c.x + in * half.x;

            auto& fill = piece.Add<engine::MeshRenderer>();
            fill.SetSortingLayer(s.sortingLayer);
            // Every wall and ceiling comes one step before every floor (a room's floor is its last
            // piece anyway), so that the rooms in view draw their walls in one batch and their floors
            // in another, instead of alternating pictures room by room.
            fill.SetOrderInLayer(floor ? s.orderInLayer : s.orderInLayer - 1);
            Vec2 corners[] = {{innerX, fillLow}, {outerX, fillLow}, {outerX, fillHigh}, {innerX, fillHigh}};
            const engine::TextureRef& picture = floor ? pictures.floor : pictures.wall;
            if (picture) {
                fill.SetTexture(picture);
                WorldTexturedQuad(fill, *wall, corners, s.textureSize, engine::Color::White);
            } else {
                fill.SetPolygon(corners, floor ? s.floorColor : s.wallColor);
            }
            float inset = s.outerOutlineWidth * 0.5f + 0.02f;
            float hiddenLow = fillLow + inset, hiddenHigh = fillHigh - inset;
            float hiddenIn = std::min(innerX, outerX) + inset, hiddenOut = std::max(innerX, outerX) - inset;
            if ((picture || (floor ? s.floorColor : s.wallColor).a >= 1.f) && hiddenLow < hiddenHigh &&
                hiddenIn < hiddenOut) {
                std::vector<Vec2>& area = hidden.emplace_back();
                for (Vec2 p : {Vec2(hiddenIn, hiddenLow), Vec2(hiddenOut, hiddenLow),
                               Vec2(hiddenOut, hiddenHigh), Vec2(hiddenIn, hiddenHigh)})
                    area.push_back(wall->TransformPoint(p));
            }

            // Inside the face: the floor's trim strip, or a soft shade on walls and ceiling.
            float bandDepth = floor && pictures.trim ? s.trimSize.y : s.edgeShadeWidth;
            if (bandDepth > 0.f && (!floor || pictures.trim)) {
                engine::Object& bandObject = piece.CreateChild(floor ? "Trim" : "Shade");
                // The shades lie a little farther than the trims, so every shade comes before every
                // trim: the rooms in view draw their shades in one batch and their trims in another,
                // instead of alternating room by room (a shade never covers a trim).
                if (!floor) bandObject.SetLocalPosition(engine::Vec3(0.f, 0.f, ShadeDepth));
                auto& band = bandObject.Add<engine::MeshRenderer>();
                band.SetSortingLayer(s.sortingLayer);
                band.SetOrderInLayer(s.orderInLayer + 1);
                float depthX = innerX + in * std::min(bandDepth, box->Size().x);
                if (floor) {
                    // u runs along the floor in world units, v from the face (the picture's top) down.
                    Vec2 along = wall->TransformDirection({0.f, 1.f});
                    std::vector<engine::MeshVertex> v;
                    for (auto [x, y, depth] :
                         {std::array{innerX, low, 0.f}, std::array{depthX, low, 1.f},
                          std::array{depthX, high, 1.f}, std::array{innerX, high, 0.f}}) {
                        Vec2 w = wall->TransformPoint({x, y});
                        v.push_back({{x, y},
                                     {(w.x * along.x + w.y * along.y) / s.trimSize.x, depth},
                                     engine::Color::White});
                    }
                    band.SetTexture(pictures.trim);
                    band.SetMesh(std::move(v), {0, 1, 2, 0, 2, 3});
                } else {
                    Vec2 shade[] = {{innerX, low}, {depthX, low}, {depthX, high}, {innerX, high}};
                    band.SetPolygon(shade, s.edgeShadeColor);
                }
            }

            // Outlines: the face (reaching into the corners so that two sides' lines meet), the back,
            // and the cut ends at gaps.
            float reach = s.outlineWidth * 0.5f;
            Line(piece, "Outline", {innerX, lowCorner ? low - reach : low},
                 {innerX, highCorner ? high + reach : high}, s.outlineWidth, s.outlineColor, s, 2);
            if (s.outerOutlineWidth > 0.f) {
                float outerReach = s.outerOutlineWidth * 0.5f;
                Line(piece, "BackOutline", {outerX, fillLow - (lowCorner ? outerReach : 0.f)},
                     {outerX, fillHigh + (highCorner ? outerReach : 0.f)}, s.outerOutlineWidth,
                     s.outlineColor, s, 2);
                if (!lowCorner)
                    Line(piece, "EndOutline", {innerX, low}, {outerX, low}, s.outerOutlineWidth,
                         s.outlineColor, s, 2);
                if (!highCorner)
                    Line(piece, "EndOutline", {innerX, high}, {outerX, high}, s.outerOutlineWidth,
                         s.outlineColor, s, 2);
            }
            if (!floor) continue;
            float litX = innerX + in * s.litEdgeWidth * 0.5f;
            Line(piece, "LitEdge", {litX, low}, {litX, high}, s.litEdgeWidth, s.litEdgeColor, s, 3);
        }
    }
}

}  // namespace Lumiro::Room
