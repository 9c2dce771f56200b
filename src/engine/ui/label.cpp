/*
 * Lays out a label's text and draws the resulting glyph quads as textured rectangles. Prepare
 * refreshes the stored layout when the text, format or box size has changed, and Populate draws
 * from that layout, so a layout has to come first. Sizes and PreferredSize measure separately and
 * leave the stored layout alone. Populate keeps its last materials in chosenBack and chosenFace
 * and asks the shared cache again only when what they depend on differs.
 */
#include "engine/ui/label.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/text/text_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// Text materials copy the stencil of the canvas's material, so labels under different stencil
// states need different keys; otherwise one would draw with the other's masking.
std::string StencilKey(const MaterialRef& m) {
    if (!m) return "none";
    const StencilState& s = m->stencil;
    return fmt::format("{}-{}-{}-{}-{}", static_cast<int>(s.test), s.reference, s.readMask, s.writeMask,
                       s.colorWrite);
}

std::string Key(const Color& c) {
    // Rounds to three decimals, so colours that differ by less than that can share a cached
    // material.
    return fmt::format("{:.3f},{:.3f},{:.3f},{:.3f}", c.r, c.g, c.b, c.a);
}

/// Every property is set: a shader program keeps the values of the material drawn before it.
MaterialRef TextMaterial(const MaterialRef& base) {
    auto m = std::make_shared<Material>("SdfText");
    if (base) m->stencil = base->stencil;
    m->SetColor("_OutlineColor", Color::Clear);
    m->SetFloat("_OutlineWidth", 0.f);
    m->SetFloat("_Softness", 0.f);
    m->SetColor("_ShadowColor", Color::Clear);
    m->SetVector("_ShadowOffset", Vec4(0.f));
    m->SetFloat("_ShadowSoftness", 0.f);
    return m;
}

}  // namespace

Label::Label(std::string_view t, float fontSize) : text(t) {
    // Written without EditFormat, since a new label starts out dirty.
    format.fontSize = fontSize;
}

void Label::SetText(std::string_view value) {
    // Setting the same text again costs one comparison and keeps the layout.
    if (value == text) return;
    text = std::string(value);
    dirty = true;
}

void Label::SetAlignment(HorizontalAlign h, VerticalAlign v) {
    // EditFormat marks the label dirty, which covers the direct write to the format below as well.
    EditFormat().horizontal = h;
    format.vertical = v;
}

void Label::SetAutoSize(float minSize, float maxSize) {
    TextFormat& f = EditFormat();
    f.autoSize = true;
    f.minSize = minSize;
    f.maxSize = maxSize;
}

Vec2 Label::PreferredSize(float maxWidth) {
    // Sizes may be asked before Prepare has stored the system.
    if (!ui) ui = &GetEngine().GetUi();
    // Empty text still asks for one line's height, so a label does not collapse in a column when
    // it is cleared.
    if (text.empty()) return {0.f, ui->Text().LineAdvance(format)};
    // Measured on a copy at the set font size: auto-size fits text to a box, and the box is what
    // is being asked for here.
    TextFormat f = format;
    f.autoSize = false;
    return ui->Text().Measure(text, f, maxWidth);
}

std::optional<LayoutSizes> Label::Sizes(int axis) {
    // Rounded up to whole units, so that a box of this width is not a fraction too narrow for the
    // text: 120.3 asks for 121.
    if (axis == 0) return LayoutSizes{0.f, std::ceil(PreferredSize().x), 0.f};
    // The height of wrapped text follows from the rectangle's current width, so widths must be
    // settled before heights are asked. Zero means unwrapped.
    float width = format.wrap ? Rect().Width() : 0.f;
    return LayoutSizes{0.f, std::ceil(PreferredSize(width).y), 0.f};
}

void Label::Prepare(UiSystem& system) {
    ui = &system;
    Vec2 box = Rect().Size();
    // Only the size matters: quads are relative to the box, so a label that merely moves keeps its
    // layout. Effects are read in Populate and need no new layout either.
    if (!dirty && box == laidOutBox) return;
    Refresh();
}

void Label::Refresh() {
    if (!ui) ui = &GetEngine().GetUi();
    Vec2 box = Rect().Size();
    TextFormat f = format;
    f.color = Color::White;  // the label's colour is applied when drawn
    layout = text.empty() ? TextLayout{} : ui->Text().Layout(text, f, box);
    laidOutBox = box;
    dirty = false;
}

void Label::Populate(UiMesh& mesh, const engine::Rect& rect) {
    if (layout.quads.empty() || !ui) return;
    Color tint = DrawColor();
    // Quads count y down from the top of the box, while the rectangle's y runs up, so a quad's top
    // edge becomes the larger y. With rect.max.y at 50, a glyph from 10 to 30 lands between 20 and
    // 40.
    auto place = [&](const GlyphQuad& q, Vec2 shift) {
        return engine::Rect{{rect.min.x + q.rect.min.x + shift.x, rect.max.y - q.rect.max.y - shift.y},
                            {rect.min.x + q.rect.max.x + shift.x, rect.max.y - q.rect.min.y - shift.y}};
    };
    float fpp = layout.fieldPerPixel;
    const GlyphQuad& first = layout.quads.front();
    // Nothing reaches the glyph pages while the quads are added: each page's texture is asked for once.
    int lastPage = first.page;
    TextureRef firstPage = ui->GlyphTexture(first.page), lastTexture = firstPage;
    // Remembers the last page across both passes below. The returned reference is to lastTexture,
    // which the next change of page overwrites, so it must be used before another call.
    auto pageTexture = [&](int page) -> const TextureRef& {
        if (page != lastPage) {
            lastPage = page;
            lastTexture = ui->GlyphTexture(page);
        }
        return lastTexture;
    };
    float pageSize = firstPage ? static_cast<float>(firstPage->Width()) : 1024.f;
    // Converts canvas units to texels, measured on the first glyph: a uv width of 0.05 on a 1024
    // page is 51.2 texels, and over 25.6 units that gives 2. A shadow offset of 3 units then
    // becomes 6 texels. A glyph without width gives 1, which avoids dividing by zero.
    float texelsPerUnit =
        first.rect.Size().x > 0.f ? first.uv.Size().x * pageSize / first.rect.Size().x : 1.f;
    const MaterialRef& base = mesh.DefaultMaterial();
    ChosenMaterial wanted;
    wanted.artGeneration = ui->ArtGeneration();  // read after GlyphTexture, which follows the art
    wanted.based = base != nullptr;
    if (base) wanted.stencil = base->stencil;

    bool outline = effects.outlineWidth > 0.f && effects.outlineColor.a > 0.f;
    bool shadow = effects.shadowColor.a > 0.f;
    if (outline || shadow) {
        // Canvas units become distance field units through fieldPerPixel, capped at 0.45: a width
        // of 4 at 0.15 per pixel would be 0.6 and is cut to 0.45.
        float width = std::min(0.45f, effects.outlineWidth * fpp);
        Vec2 offset = effects.shadowOffset * texelsPerUnit;
        float soft = effects.shadowSoftness * fpp;
        Color oc = outline ? effects.outlineColor : Color::Clear;
        ChosenMaterial wantedBack = wanted;
        wantedBack.outline = oc;
        wantedBack.shadow = effects.shadowColor;
        wantedBack.width = width;
        wantedBack.softness = soft;
        wantedBack.offset = offset;
        // The comparison leaves out the material itself, which wantedBack does not have yet.
        // Whatever the builder below takes from the label or the canvas must also be in the key,
        // or labels with different looks would share one material.
        if (!(chosenBack == wantedBack)) {
            std::string key = fmt::format("text-back-{}-{}-{:.4f}-{}-{:.2f}-{:.2f}-{:.4f}", StencilKey(base),
                                          Key(oc), width, Key(effects.shadowColor), offset.x, offset.y, soft);
            wantedBack.material = ui->CachedMaterial(key, [&] {
                MaterialRef m = TextMaterial(base);
                m->SetColor("_OutlineColor", oc);
                m->SetFloat("_OutlineWidth", outline ? width : 0.f);
                m->SetColor("_ShadowColor", effects.shadowColor);
                m->SetVector("_ShadowOffset", {offset.x, offset.y, 0.f, 0.f});
                m->SetFloat("_ShadowSoftness", soft);
                return m;
            });
            chosenBack = std::move(wantedBack);
        }
        const MaterialRef& back = chosenBack.material;
        // The outlined shape in the outline's colour (or, for a bare shadow, a face the fill covers),
        // under every glyph's face: drawn glyph by glyph, one glyph's outline would cover its neighbour.
        Color shape = outline ? effects.outlineColor : Color{0.f, 0.f, 0.f, 1.f};
        for (const GlyphQuad& q : layout.quads) {
            mesh.Use(pageTexture(q.page), back);
            // Only the glyph's alpha is taken, not its colour, so colour tags leave the outline as
            // it is while fades still reach it: 0.8 times a tint of 0.5 and an opaque glyph gives
            // 0.4.
            mesh.AddRect(place(q, {0.f, 0.f}), q.uv.min, q.uv.max,
                         shape.WithAlpha(shape.a * tint.a * q.color.a));
        }
    }
    // The effect fields of wanted are still at their defaults, so changing an outline or shadow
    // leaves the face material alone; stencil, base and art generation decide it.
    if (!(chosenFace == wanted)) {
        wanted.material =
            ui->CachedMaterial("text-face-" + StencilKey(base), [&] { return TextMaterial(base); });
        chosenFace = std::move(wanted);
    }
    const MaterialRef& face = chosenFace.material;
    // A second pass, so that the faces are added after every back shape.
    for (const GlyphQuad& q : layout.quads) {
        mesh.Use(pageTexture(q.page), face);
        Color c{q.color.r * tint.r, q.color.g * tint.g, q.color.b * tint.b, q.color.a * tint.a};
        mesh.AddRect(place(q, {0.f, 0.f}), q.uv.min, q.uv.max, c);
    }
}

}  // namespace engine
