/*
 * Clones the image's material at creation, then late in each frame writes the mask's texture and
 * both screen rectangles into that clone. Doing so every frame lets the hole follow a mask that
 * moves or changes its sprite.
 */
#include "menus/effects/ui_mask_revealer_advanced.h"

#include "engine/host/engine.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"

engine::Vec4 UIMaskRevealerAdvanced::ScreenFractions(const engine::Rect& r, engine::Vec2 screen) {
    // A screen without a size yields zeros instead of a division by zero.
    if (screen.x <= 0.f || screen.y <= 0.f) return engine::Vec4(0.f);
    // Flips y, so the rectangle's lower edge becomes its origin: on a 1000 x 2000 screen, x 100 to
    // 300 and y 200 to 600 give (0.1, 0.7, 0.2, 0.2).
    float x0 = r.min.x, y0 = screen.y - r.max.y;
    return {x0 / screen.x, y0 / screen.y, r.Size().x / screen.x, r.Size().y / screen.y};
}

void UIMaskRevealerAdvanced::OnCreate() {
    pattern = GetObject().Get<engine::UiImage>();
    // Each window gets a material of its own, so two windows do not share one hole.
    if (pattern && pattern->GetMaterial()) pattern->SetMaterial(pattern->GetMaterial()->Clone());
}

void UIMaskRevealerAdvanced::OnLateUpdate() {
    engine::UiImage* image = pattern.Get();
    if (!image || !image->GetMaterial()) return;
    engine::Material& material = *image->GetMaterial();
    engine::Vec2 screen = GetEngine().GetUi().ScreenSize();
    if (engine::RectTransform* mask = maskRect.Get()) {
        if (auto* maskImage = mask->GetObject().Get<engine::UiImage>()) {
            if (const engine::SpriteRef& sprite = maskImage->GetSprite())
                material.SetTexture("_MaskTex", sprite->texture);
        }
        material.SetVector("_MaskRect", ScreenFractions(mask->ScreenRect(), screen));
    }
    if (auto* own = GetObject().Get<engine::RectTransform>())
        material.SetVector("_WindowRect", ScreenFractions(own->ScreenRect(), screen));
}
