/*
 * Mirrors outline settings into a material made for one renderer. Creation clones or builds the
 * material, start writes all values to it, and each update compares the settings with the last
 * written copy and writes again only on a difference. Setters thus only touch the settings.
 */
#include "gameplay/objects/effects/outline_shader_adapter.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/renderable.h"
#include "engine/scene/object.h"

namespace Lumiro::ShaderAdapters {

namespace {

bool Differs(const engine::Color& a, const engine::Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // This is a squared distance, so a change in a single channel counts from about 0.00001
    // upwards; smaller drift causes no write.
    return dr * dr + dg * dg + db * db + da * da >= 1e-10f;
}

}  // namespace

void OutlineShaderAdapter::SetAlphaThreshold(float threshold) {
    settings.alphaThreshold = std::clamp(threshold, 0.f, 1.f);
}

void OutlineShaderAdapter::OnCreate() {
    auto* renderer = GetObject().Get<engine::Renderable>();
    if (!renderer) {
        engine::Log::Error("{}: the outline adapter needs a renderer on its object", GetObject().Name());
        return;
    }
    // A material of the renderer's own, so that the values set here reach no other drawing.
    engine::MaterialRef own;
    // Cloning keeps the other values of a material already on this shader; any other material is
    // replaced by a fresh one.
    if (renderer->GetMaterial() && renderer->GetMaterial()->Shader() == "Outline")
        own = renderer->GetMaterial()->Clone();
    else
        own = std::make_shared<engine::Material>("Outline");
    renderer->SetMaterial(own);
    material = own;
    pushed = settings;
}

void OutlineShaderAdapter::OnStart() {
    // Unconditional, because OnCreate has already marked the settings as pushed and Changed alone
    // would report nothing to write.
    Push();
}

bool OutlineShaderAdapter::Changed() const {
    return settings.mainTex != pushed.mainTex || Differs(settings.outlineColor, pushed.outlineColor) ||
           Differs(settings.tintColor, pushed.tintColor) || settings.alphaThreshold != pushed.alphaThreshold;
}

void OutlineShaderAdapter::OnUpdate() {
    if (Changed()) Push();
}

void OutlineShaderAdapter::Push() {
    // Recorded before the material check, so without a material Changed settles to false instead
    // of asking for a push every frame.
    pushed = settings;
    if (!material) return;
    material->SetTexture("_MainTex", settings.mainTex);
    material->SetColor("_OutlineColor", settings.outlineColor);
    material->SetColor("_TintColor", settings.tintColor);
    material->SetFloat("_AlphaThreshold", settings.alphaThreshold);
}

}  // namespace Lumiro::ShaderAdapters
