#include "gameplay/rooms/themes/level_dressing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "engine/core/random.h"
#include "engine/host/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/art_library.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/skeleton/triangle_list_renderer.h"
#include "gameplay/objects/movers/rotator.h"
#include "gameplay/rooms/activation/room_camera_data.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d.h"
#include "gameplay/rooms/graph/room_info.h"
#include "gameplay/rooms/parallax/room_backdrop.h"
#include "gameplay/rooms/themes/area_cutout.h"
#include "gameplay/rooms/walls/room_constructor.h"
#include "gameplay/rooms/walls/room_mask_generator.h"
#include "gameplay/rooms/walls/room_wall_view.h"

namespace Lumiro {

using engine::Vec2;

namespace {

constexpr int SkyOrder = -100;
constexpr int ShadeOrder = -9;
constexpr int PropOrder = -8;
constexpr int DustOrder = -7;
constexpr int RockOrder = -5;

/// The room's sky: its mask mesh, drawn in the sky colour, or not drawn at all where the camera clears
/// to that colour.
void PaintSky(Room::RoomInfo& room, const RoomTheme& theme, bool drawn) {
    auto* mask = room.GetObject().GetInChildren<Room::RoomMaskGenerator>(true);
    if (!mask) return;
    auto* fill = mask->GetObject().Get<engine::MeshRenderer>();
    if (!fill) return;
    fill->SetEnabled(drawn);
    fill->SetColor(theme.palette.sky);
    fill->SetMaterial(nullptr);
    fill->SetSortingLayer("Background");
    fill->SetOrderInLayer(SkyOrder);
}

/// How far past a gap's back the passage runs before it meets another room (its wall's back, thickness
/// and all, is covered by that room's own gap): the nearest room edge straight out, within 3 units; a
/// little overlap when there is none.
float ReachToNextRoom(const engine::Object& wall, Vec2 backCentre, float in,
                      const std::vector<Objects::QuadrangleArea2D>& others) {
    constexpr float MaxReach = 3.f;
    Vec2 from = wall.TransformPoint(backCentre);
    Vec2 out = glm::normalize(wall.TransformDirection({in, 0.f}));
    float best = MaxReach;
    for (const Objects::QuadrangleArea2D& area : others)
        for (auto side : {Objects::Direction::Left, Objects::Direction::Right, Objects::Direction::Up,
                          Objects::Direction::Down}) {
            Vec2 hit;
            if (area.GetEdge(side).TryGetIntersection(from, out, hit))
                best = std::min(best, glm::length(hit - from));
        }
    return best < MaxReach ? best + 0.05f : 0.05f;
}

/// Fills every gap of the room's walls with sky (drawn, or the camera's clear colour), on past the
/// wall's back to the room the passage leads to, so that the opening reads as one corridor; records the
/// gaps' spans for the props, and their corners in `open` (the rock leaves them clear).
void FillGaps(Room::RoomInfo& room, engine::Object& parent, const RoomTheme& theme, bool drawSky,
              const std::vector<Objects::QuadrangleArea2D>& others, PropRoom& props,
              std::vector<std::vector<Vec2>>& open) {
    auto* constructor = room.GetRoomConstructor();
    if (!constructor) return;
    for (auto [data, direction] : constructor->GetWallsGenerationData()) {
        engine::Object* wall = data->Transform();
        if (!wall) continue;
        for (const Room::Passage& passage : data->Passages()) {
            engine::BoxCollider* box = passage.Collider.Get();
            if (!box) continue;
            Vec2 c = box->Offset(), half = box->Size() / 2.f;
            float in = c.x >= 0.f ? 1.f : -1.f;
            float reach = ReachToNextRoom(*wall, {c.x + in * half.x, c.y}, in, others);
            float innerX = c.x - in * (half.x + 0.05f), outerX = c.x + in * (half.x + reach);
            Vec2 local[] = {{innerX, c.y - half.y},
                            {outerX, c.y - half.y},
                            {outerX, c.y + half.y},
                            {innerX, c.y + half.y}};
            std::vector<engine::MeshVertex> vertices;
            std::vector<Vec2>& corners = open.emplace_back();
            for (Vec2 p : local) {
                vertices.push_back({wall->TransformPoint(p), Vec2(0.f), engine::Color::White});
                corners.push_back(vertices.back().position);
            }
            if (drawSky) {
                engine::Object& o = parent.CreateChild(room.GetObject().Name() + " Gap");
                auto& mesh = o.Add<engine::MeshRenderer>();
                mesh.SetMesh(std::move(vertices), {0, 1, 2, 0, 2, 3});
                mesh.SetColor(theme.palette.sky);
                mesh.SetSortingLayer("Background");
                mesh.SetOrderInLayer(SkyOrder);
            }

            Vec2 a = wall->TransformPoint({c.x, c.y - half.y}), b = wall->TransformPoint({c.x, c.y + half.y});
            Vec2 span = direction == Objects::Direction::Down || direction == Objects::Direction::Up
                            ? Vec2(std::min(a.x, b.x), std::max(a.x, b.x))
                            : Vec2(std::min(a.y, b.y), std::max(a.y, b.y));
            if (direction == Objects::Direction::Down)
                props.floorGaps.push_back(span);
            else if (direction == Objects::Direction::Up)
                props.ceilingGaps.push_back(span);
            else
                props.wallGaps.push_back(span);
        }
    }
}

/// A soft inner shadow along the room's ceiling and side walls: the walls seem to stand in front of the
/// backgrounds. Vertex colours fade from the outline colour at the wall to nothing inside.
void AddInnerShadow(Room::RoomInfo& room, engine::Object& parent, const RoomTheme& theme) {
    constexpr float CeilingDepth = 1.6f, SideDepth = 0.7f;  // units
    const engine::Color dark = theme.palette.outline.WithAlpha(0.28f),
                        clear = theme.palette.outline.WithAlpha(0.f);
    const engine::Color side = theme.palette.outline.WithAlpha(0.16f);
    auto area = room.Area();
    Objects::Edge2D top = area.GetEdge(Objects::Direction::Up);
    Objects::Edge2D left = area.GetEdge(Objects::Direction::Left),
                    right = area.GetEdge(Objects::Direction::Right);
    float height = std::min(area.Point0().y - area.Point2().y, area.Point1().y - area.Point3().y);
    float ceiling = std::min(CeilingDepth, height * 0.3f);
    std::vector<engine::MeshVertex> v = {
        {top.Point0, Vec2(0.f), dark},
        {top.Point1, Vec2(0.f), dark},
        {top.Point1 - Vec2(0.f, ceiling), Vec2(0.f), clear},
        {top.Point0 - Vec2(0.f, ceiling), Vec2(0.f), clear},
        // The side walls, bottom to top: left then right.
        {left.Point0, Vec2(0.f), side},
        {left.Point1, Vec2(0.f), side},
        {left.Point1 + Vec2(SideDepth, 0.f), Vec2(0.f), clear},
        {left.Point0 + Vec2(SideDepth, 0.f), Vec2(0.f), clear},
        {right.Point0, Vec2(0.f), side},
        {right.Point1, Vec2(0.f), side},
        {right.Point1 - Vec2(SideDepth, 0.f), Vec2(0.f), clear},
        {right.Point0 - Vec2(SideDepth, 0.f), Vec2(0.f), clear},
    };
    std::vector<std::uint32_t> indices;
    for (std::uint32_t q = 0; q < 3; ++q)
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + i);
    engine::Object& o = parent.CreateChild(room.GetObject().Name() + " Shade");
    auto& mesh = o.Add<engine::MeshRenderer>();
    mesh.SetMesh(std::move(v), std::move(indices));
    mesh.SetSortingLayer("Background");
    mesh.SetOrderInLayer(ShadeOrder);
    mesh.SetClipRect(area.GetBounds().ToRect());
}

/// Slides each of a room's layers by a seeded part of a picture and mirrors some, so that rooms of one
/// theme do not all show the same stretch of their backgrounds; the layers grow by as much as they
/// slide, so they still cover the room. A mirrored repeating picture still meets itself without a seam.
void ShiftLayers(Room::RoomCameraData& camera, std::uint64_t seed) {
    constexpr float MaxShift = 4.f;  // units: a quarter of a usual 16-unit picture
    engine::Random random(seed ^ 0x9e3779b97f4a7c15ull);
    for (engine::Object* layer : {camera.FirstPlan(), camera.SecondPlan(), camera.ThirdPlan()}) {
        if (!layer) continue;
        auto* sprite = layer->Get<engine::SpriteRenderer>();
        if (!sprite) continue;
        sprite->SetSize(sprite->GetSettings().size + Vec2(2.f * MaxShift, 0.f));
        sprite->SetFlipX(random.Chance(0.5f));
        layer->SetPosition(layer->Position2() + Vec2(random.Range(-MaxShift, MaxShift), 0.f));
    }
}

/// What an object draws, in world units; a turning object covers the circle it sweeps. Empty when it
/// draws nothing.
std::optional<engine::Rect> DrawnArea(engine::Object& object) {
    std::optional<engine::Rect> area;
    for (engine::Renderable* renderable : object.GetAllInChildren<engine::Renderable>()) {
        engine::Rect b = renderable->WorldBounds();
        if (b.Size().x <= 0.f && b.Size().y <= 0.f) continue;
        area = area ? engine::Rect{glm::min(area->min, b.min), glm::max(area->max, b.max)} : b;
    }
    if (area && object.GetInChildren<Objects::Obstacles::Utilities::Rotator>()) {
        Vec2 centre = object.Position2();
        float reach = glm::length(glm::max(glm::abs(area->min - centre), glm::abs(area->max - centre)));
        area = engine::Rect{centre - Vec2(reach), centre + Vec2(reach)};
    }
    return area;
}

/// What the room holds besides its own walls and sky: places and areas props keep away from.
void CollectObjects(Room::RoomInfo& room, PropRoom& props) {
    auto* constructor = room.GetRoomConstructor();
    engine::Object& roomObject = room.GetObject();
    for (size_t i = 0; i < roomObject.ChildCount(); ++i) {
        engine::Object* child = &roomObject.Child(i);
        bool own = child->Get<Room::RoomMaskGenerator>() != nullptr;
        if (constructor)
            for (auto [data, direction] : constructor->GetWallsGenerationData())
                own = own || data->Transform() == child;
        if (own) continue;
        props.keepClear.push_back(child->Position2());
        if (auto area = DrawnArea(*child)) props.keepClearAreas.push_back(*area);
    }
}

void ScatterProps(Room::RoomInfo& room, engine::Object& parent, const RoomTheme& theme, PropRoom& propRoom,
                  std::uint64_t seed, const PropPlanSettings& settings) {
    if (theme.props.empty()) return;
    engine::ArtLibrary& art = parent.GetEngine().GetRenderer().Art();
    std::vector<PropShape> shapes;
    for (const ThemeProp& prop : theme.props) {
        engine::SpriteRef sprite = art.GetSprite(prop.sprite);
        shapes.push_back({prop.place, sprite ? sprite->WorldSize() : Vec2(1.f)});
    }
    auto area = room.Area();
    propRoom.floor = area.GetEdge(Objects::Direction::Down);
    propRoom.ceiling = area.GetEdge(Objects::Direction::Up);
    for (const PropSpot& spot : PlanRoomProps(propRoom, shapes, seed, settings)) {
        const ThemeProp& prop = theme.props[spot.shape];
        engine::Object& o = parent.CreateChild(room.GetObject().Name() + " Prop");
        o.SetPosition(spot.position);
        auto& sprite = o.Add<engine::SpriteRenderer>(prop.sprite);
        sprite.SetSortingLayer("Background");
        sprite.SetOrderInLayer(PropOrder);
    }
}

void AddDust(Room::RoomInfo& room, engine::Object& parent, const RoomTheme& theme, std::uint64_t seed) {
    Objects::Bounds b = room.Area().GetBounds();
    Vec2 size = Vec2(b.Size());
    float area = size.x * size.y;
    if (area < 4.f) return;
    engine::ParticleSettings p;
    p.duration = 10.f;
    p.maxParticles = 200;
    p.space = engine::SimulationSpace::World;
    p.startLifetime = {6.f, 10.f};
    p.startSpeed = {0.05f, 0.25f};
    p.startSize = {0.05f, 0.13f};
    p.startColor = theme.palette.dust.WithAlpha(0.35f);
    p.startColorMax = theme.palette.dust.WithAlpha(0.7f);
    p.colorOverLifetime.AddKey(0.f, engine::Color::White.WithAlpha(0.f));
    p.colorOverLifetime.AddKey(0.2f, engine::Color::White);
    p.colorOverLifetime.AddKey(0.8f, engine::Color::White);
    p.colorOverLifetime.AddKey(1.f, engine::Color::White.WithAlpha(0.f));
    p.rateOverTime = std::min(area * 0.03f, 18.f);
    p.shape.type = engine::ParticleShapeType::Box;
    p.shape.boxSize = size - Vec2(0.6f);
    p.picture = "objects/particle";
    engine::ParticleSystem::Settings s;
    s.seed = seed;
    engine::Object& o = parent.CreateChild(room.GetObject().Name() + " Dust");
    o.SetPosition(Vec2(b.center));
    auto& system = o.Add<engine::ParticleSystem>(p, s);
    // Specks already float when the level first shows.
    system.Simulate(8.f);
    auto& renderer = o.Add<engine::TriangleListRenderer>();
    renderer.SetSortingLayer("Background");
    renderer.SetOrderInLayer(DustOrder);
    renderer.SetClipRect(b.ToRect());
}

/// The mass round the rooms: the rooms' bounds and the margin, less the rooms, their gaps and what their
/// walls hide (`open`), its picture laid in world space. Shapes rather than a mask: the rock draws only
/// its own pixels, as opaque as the walls, and needs no stencil. Cut in columns about `column` wide, so
/// that what is out of view is culled.
void AddRock(engine::Object& parent, const RoomTheme& theme, const engine::TextureRef& texture,
             const engine::Rect& bounds, std::span<const std::vector<Vec2>> open, float column) {
    engine::Object& rock = parent.CreateChild("Rock");
    std::vector<std::vector<Vec2>> pieces = CutOutAreas(bounds, open);
    auto centreOf = [](const std::vector<Vec2>& piece) {
        Vec2 centre(0.f);
        for (Vec2 p : piece) centre += p;
        return centre / static_cast<float>(piece.size());
    };
    std::map<int, std::vector<const std::vector<Vec2>*>> columns;
    for (const std::vector<Vec2>& piece : pieces)
        columns[static_cast<int>(std::floor((centreOf(piece).x - bounds.min.x) / column))].push_back(&piece);
    const engine::Color color = texture ? engine::Color::White : theme.palette.rock;
    for (const auto& [index, inColumn] : columns) {
        std::vector<engine::MeshVertex> vertices;
        std::vector<std::uint32_t> indices;
        auto vertex = [&](Vec2 p) {
            Vec2 uv = texture ? Vec2(p.x / theme.rockSize, -p.y / theme.rockSize) : Vec2(0.f);
            vertices.push_back({p, uv, color});
        };
        for (const std::vector<Vec2>* piece : inColumn) {
            auto first = static_cast<std::uint32_t>(vertices.size());
            auto n = static_cast<std::uint32_t>(piece->size());
            for (Vec2 p : *piece) vertex(p);
            if (n == 3 || n == 4) {
                // A triangle or a plain quad: no corner of a neighbour on its sides.
                for (std::uint32_t k = 1; k + 1 < n; ++k)
                    indices.insert(indices.end(), {first, first + k, first + k + 1});
                continue;
            }
            // More corners lie on its top or bottom: a fan from its middle keeps every one a corner.
            vertex(centreOf(*piece));
            for (std::uint32_t k = 0; k < n; ++k)
                indices.insert(indices.end(), {first + n, first + k, first + (k + 1) % n});
        }
        engine::Object& o = rock.CreateChild("Rock Column");
        auto& mesh = o.Add<engine::MeshRenderer>();
        mesh.SetMesh(std::move(vertices), std::move(indices));
        if (texture) mesh.SetTexture(texture);
        mesh.SetSortingLayer("Background");
        mesh.SetOrderInLayer(RockOrder);
    }
}

}  // namespace

engine::Object& DressLevel(engine::Object& levelRoot, const RoomTheme& theme,
                           const LevelDressingSettings& settings) {
    if (engine::Object* old = levelRoot.Find("Dressing")) {
        old->SetActive(false);
        old->Destroy();
    }
    engine::Object& dressing = levelRoot.CreateChild("Dressing");
    std::vector<std::vector<Vec2>> open;
    // Asked for first, though laid last or drawn at the first frame: the backdrops' and the rock's
    // pictures are the level's largest, and they decode while the rooms are dressed.
    std::vector<engine::SpriteRef> backdrops;
    for (const ParallaxLayer* layer :
         {&theme.parallax.thirdPlan, &theme.parallax.secondPlan, &theme.parallax.firstPlan})
        if (!layer->sprite.empty())
            backdrops.push_back(levelRoot.GetEngine().GetRenderer().Art().GetSprite(
                layer->sprite, engine::SpriteUse::Rebuilds));
    engine::TextureRef rockTexture;
    if (!theme.rockTexture.empty()) {
        engine::TextureSettings s;
        s.repeat = true;
        rockTexture = levelRoot.GetEngine().GetRenderer().Art().GetTexture(theme.rockTexture, s);
    }

    Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    std::uint64_t roomSeed = settings.seed;
    auto rooms = levelRoot.GetAllInChildren<Room::RoomInfo>(true);
    for (Room::RoomInfo* room : rooms) {
        roomSeed = roomSeed * 6364136223846793005ull + 1442695040888963407ull;
        Objects::Bounds bounds = room->Area().GetBounds();
        min = glm::min(min, Vec2(bounds.Min()));
        max = glm::max(max, Vec2(bounds.Max()));

        if (auto* view = room->GetObject().Get<Room::RoomWallView>()) {
            Room::RoomWallView::Settings look = theme.WallLook();
            look.sortingLayer = view->GetSettings().sortingLayer;
            look.orderInLayer = view->GetSettings().orderInLayer;
            view->SetSettings(std::move(look));
            if (auto* constructor = room->GetRoomConstructor()) view->Refresh(*constructor);
            open.insert(open.end(), view->HiddenAreas().begin(), view->HiddenAreas().end());
        }
        PaintSky(*room, theme, settings.drawSky);
        open.push_back(room->Area().Points());
        PropRoom propRoom;
        std::vector<Objects::QuadrangleArea2D> others;
        for (Room::RoomInfo* other : rooms)
            if (other != room) others.push_back(other->Area());
        FillGaps(*room, dressing, theme, settings.drawSky, others, propRoom, open);
        if (auto* camera = room->GetRoomCameraData()) {
            BuildRoomBackdrop(*camera, bounds, dressing, theme.parallax, settings.halfViewWidth, true);
            ShiftLayers(*camera, roomSeed);
        }
        AddInnerShadow(*room, dressing, theme);
        CollectObjects(*room, propRoom);
        ScatterProps(*room, dressing, theme, propRoom, roomSeed, settings.props);
        if (settings.dust) AddDust(*room, dressing, theme, roomSeed);
    }
    if (min.x <= max.x)
        AddRock(dressing, theme, rockTexture,
                {min - Vec2(settings.rockMargin), max + Vec2(settings.rockMargin)}, open,
                4.f * settings.halfViewWidth);
    return dressing;
}

}  // namespace Lumiro
