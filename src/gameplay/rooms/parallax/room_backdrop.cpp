/*
 * Turns a theme's three layers into tiled sprite objects under a parent, then hands all three to
 * the room's camera data through SetPlans. The shorter overload takes the bounds from that camera
 * data, so the room must be measured first, and passes on to the other without clipping.
 * BuildLayer sizes and places each strip from the room's box, the view and the layer's parallax
 * factor.
 */
#include "gameplay/rooms/parallax/room_backdrop.h"

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "gameplay/rooms/activation/room_camera_data.h"

namespace Lumiro {

namespace {

engine::Object& BuildLayer(engine::Object& parent, const std::string& name, const ParallaxLayer& layer,
                           const Objects::Bounds& room, float factor, float halfViewWidth, bool clip) {
    engine::Object& o = parent.CreateChild(name);
    float width = room.extents.x * 2.f;
    // The camera travels over the room and a view beyond; the layer slides by its share of that.
    float travel = width + 2.f * halfViewWidth;
    // The last 2 units are slack beyond the view's overhang and a full slide to either side. A
    // room 20 wide with a half view of 12.5 and factor 0.5 has a travel of 45, so the strip is 20
    // + 25 + 45 + 2 = 92 units.
    float drawnWidth = width + 2.f * halfViewWidth + 2.f * travel * factor + 2.f;
    engine::SpriteSettings s;
    s.drawMode = engine::SpriteDrawMode::Tiled;
    auto& renderer = o.Add<engine::SpriteRenderer>(layer.sprite, s);
    renderer.SetSortingLayer("Background");
    renderer.SetOrderInLayer(layer.order);
    renderer.SetColor(layer.tint);
    if (clip) renderer.SetClipRect(room.ToRect());
    // A layer tiled upwards ignores its own height and bottom: it runs half a view width past
    // floor and ceiling, so a room 10 high gets 35 units at 12.5.
    float height = layer.tileVertically ? room.extents.y * 2.f + 2.f * halfViewWidth : layer.height;
    renderer.SetSize({drawnWidth, height});
    // The pivot of a tiled sprite is its picture's; place the strip's bottom centre on the room's floor.
    float floor = room.center.y - room.extents.y + layer.bottom;
    float bottom = layer.tileVertically ? room.center.y - room.extents.y - halfViewWidth : floor;
    o.SetPosition(engine::Vec2(room.center.x, bottom + height * 0.5f));
    return o;
}

}  // namespace

void BuildRoomBackdrop(Room::RoomCameraData& cameraData, engine::Object& parent, const ParallaxTheme& theme,
                       float halfViewWidth) {
    BuildRoomBackdrop(cameraData, cameraData.RoomBounds(), parent, theme, halfViewWidth, false);
}

void BuildRoomBackdrop(Room::RoomCameraData& cameraData, const Objects::Bounds& room, engine::Object& parent,
                       const ParallaxTheme& theme, float halfViewWidth, bool clip) {
    std::string prefix = cameraData.GetObject().Name() + " ";
    engine::Object& first =
        BuildLayer(parent, prefix + "FirstPlan", theme.firstPlan, room, 0.f, halfViewWidth, clip);
    engine::Object& second = BuildLayer(parent, prefix + "SecondPlan", theme.secondPlan, room,
                                        theme.secondPlanFactor, halfViewWidth, clip);
    engine::Object& third = BuildLayer(parent, prefix + "ThirdPlan", theme.thirdPlan, room,
                                       theme.thirdPlanFactor, halfViewWidth, clip);
    cameraData.SetPlans(&first, &second, &third);
}

}  // namespace Lumiro
