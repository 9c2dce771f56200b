#include "gameplay/rooms/walls/room_wall_view.h"

#include "engine/physics/box_collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "gameplay/rooms/graph/room_info.h"
#include "gameplay/rooms/walls/room_constructor.h"

namespace Lumiro::Room {

using engine::Vec2;

void RoomWallView::Clear() {
    for (auto& handle : art) {
        if (engine::Object* o = handle.Get()) {
            o->SetActive(false);
            o->Destroy();
        }
    }
    art.clear();
}

void RoomWallView::Refresh(RoomConstructor& constructor) {
    Clear();
    const RoomInfo* room = constructor.GetObject().Get<RoomInfo>();
    for (auto [data, direction] : constructor.GetWallsGenerationData()) {
        engine::Object* wall = data->Transform();
        if (!wall || !room) continue;
        bool floor = direction == Objects::Direction::Down;
        float length = room->Area().GetEdge(direction).Length();
        for (engine::BoxCollider* box : wall->GetAll<engine::BoxCollider>()) {
            if (box->IsTrigger() || !box->Enabled()) continue;
            Vec2 c = box->Offset(), half = box->Size() / 2.f;
            engine::Object& piece = wall->CreateChild("WallArt");
            art.emplace_back(&piece);

            auto& fill = piece.Add<engine::MeshRenderer>();
            // Boxes that reach a corner run on by the thickness, so the corners are closed.
            float low = c.y - half.y, high = c.y + half.y;
            if (low <= 1e-4f) low -= box->Size().x;
            if (high >= length - 1e-4f) high += box->Size().x;
            Vec2 corners[] = {
                {c.x - half.x, low}, {c.x + half.x, low}, {c.x + half.x, high}, {c.x - half.x, high}};
            fill.SetPolygon(corners, settings.wallColor);
            fill.SetSortingLayer(settings.sortingLayer);
            fill.SetOrderInLayer(settings.orderInLayer);

            // The face towards the room is the one nearer the wall object's line (local x = 0).
            float side = c.x >= 0.f ? -1.f : 1.f;
            float innerX = c.x + side * half.x;
            engine::Object& outlineObject = piece.CreateChild("Outline");
            auto& outline = outlineObject.Add<engine::LineRenderer>();
            outline.SetPoints({{innerX, c.y - half.y}, {innerX, c.y + half.y}});
            outline.SetWidth(settings.outlineWidth, settings.outlineWidth);
            outline.SetColor(settings.outlineColor);
            outline.SetSortingLayer(settings.sortingLayer);
            outline.SetOrderInLayer(settings.orderInLayer + 1);
            if (!floor) continue;
            float litX = innerX - side * settings.litEdgeWidth * 0.5f;
            engine::Object& litObject = piece.CreateChild("LitEdge");
            auto& lit = litObject.Add<engine::LineRenderer>();
            lit.SetPoints({{litX, c.y - half.y}, {litX, c.y + half.y}});
            lit.SetWidth(settings.litEdgeWidth, settings.litEdgeWidth);
            lit.SetColor(settings.litEdgeColor);
            lit.SetSortingLayer(settings.sortingLayer);
            lit.SetOrderInLayer(settings.orderInLayer + 2);
        }
    }
}

}  // namespace Lumiro::Room
