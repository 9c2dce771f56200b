/*
 * Keeps a shader's name with a list of named values, and compares such sets so that draws can
 * batch. Setters write through Slot, which finds or adds an entry; getters read through Find and
 * return the fallback when the name is absent or of an unsuitable kind. The list keeps the order
 * in which names were first set, and the comparisons depend on it.
 */
#include "engine/render/material.h"

#include <cmath>

namespace engine {

// Red goes in the lowest byte and alpha in the highest: red 1 at alpha 0.2 gives 51 in both,
// 0x33000033.
std::uint32_t PackPremultiplied(const Color& c) {
    auto channel = [](float v) { return RoundPositive(Clamp01(v) * 255.f); };
    float a = Clamp01(c.a);
    return channel(c.r * a) | (channel(c.g * a) << 8) | (channel(c.b * a) << 16) | (channel(a) << 24);
}

Material::Material(std::string s) : shader(std::move(s)) {}

// The reference holds only until another property is added, as the vector may move its entries;
// the setters use it at once.
Material::Property& Material::Slot(std::string_view name, Kind kind) {
    for (auto& p : properties)
        if (p.name == name) {
            p.kind = kind;
            return p;
        }
    properties.push_back({std::string(name), kind, Vec4(0.f), nullptr});
    return properties.back();
}

const Material::Property* Material::Find(std::string_view name) const {
    for (const auto& p : properties)
        if (p.name == name) return &p;
    return nullptr;
}

void Material::SetFloat(std::string_view name, float value) {
    // The unused components are zeroed because Alike compares all four.
    Slot(name, Kind::Float).value = Vec4(value, 0.f, 0.f, 0.f);
}
void Material::SetColor(std::string_view name, const Color& c) {
    Slot(name, Kind::Color).value = Vec4(c.r, c.g, c.b, c.a);
}
void Material::SetVector(std::string_view name, Vec4 value) {
    Slot(name, Kind::Vector).value = value;
}
void Material::SetTexture(std::string_view name, TextureRef texture) {
    Slot(name, Kind::Texture).texture = std::move(texture);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const Property* p = Find(name);
    return p && p->kind == Kind::Float ? p->value.x : fallback;
}
Color Material::GetColor(std::string_view name, Color fallback) const {
    const Property* p = Find(name);
    return p && p->kind == Kind::Color ? Color{p->value.x, p->value.y, p->value.z, p->value.w} : fallback;
}
Vec4 Material::GetVector(std::string_view name, Vec4 fallback) const {
    const Property* p = Find(name);
    // A colour can be read as a vector, but GetColor does not take a vector for a colour.
    return p && (p->kind == Kind::Vector || p->kind == Kind::Color) ? p->value : fallback;
}
TextureRef Material::GetTexture(std::string_view name) const {
    const Property* p = Find(name);
    return p && p->kind == Kind::Texture ? p->texture : nullptr;
}
bool Material::Has(std::string_view name) const {
    return Find(name) != nullptr;
}

std::shared_ptr<Material> Material::Clone() const {
    // The copy shares the textures by pointer, and its programSlot starts again at -1.
    auto copy = std::make_shared<Material>(shader);
    copy->properties = properties;
    copy->blend = blend;
    copy->stencil = stencil;
    return copy;
}

namespace {

/// Same shader, blend, stencil and properties in the same order; the properties' values are compared
/// too when `values` is set.
bool Alike(const Material& a, const Material& b, bool values) {
    if (&a == &b) return true;
    if (a.blend != b.blend || !(a.stencil == b.stencil) || a.Shader() != b.Shader() ||
        a.Properties().size() != b.Properties().size())
        return false;
    // Entries are compared by position, so the same values set in another order do not match, nor
    // does a default set explicitly match one left out. Textures count even when values do not.
    for (size_t i = 0; i < a.Properties().size(); ++i) {
        const Material::Property& x = a.Properties()[i];
        const Material::Property& y = b.Properties()[i];
        if (x.kind != y.kind || x.texture != y.texture || x.name != y.name || (values && x.value != y.value))
            return false;
    }
    return true;
}

}  // namespace

bool Material::DrawsLike(const Material& other) const {
    return Alike(*this, other, true);
}

bool Material::DrawsLikeButValues(const Material& other) const {
    return Alike(*this, other, false);
}

int Material::StyleSlots(std::string_view shaderName) {
    return shaderName == "SdfText" ? 8 : 0;
}

MaterialRef StencilWriterMaterial(std::uint8_t bit, bool visible) {
    auto m = std::make_shared<Material>("StencilWriter");
    m->stencil.test = StencilTest::Always;
    m->stencil.reference = bit;
    // Only this bit is written, so masks can overlap: writing bit 4 over 1 leaves 5.
    m->stencil.writeMask = bit;
    m->stencil.colorWrite = visible;
    return m;
}

MaterialRef StencilReaderMaterial(std::uint8_t bit, bool insideMask, std::string shader) {
    auto m = std::make_shared<Material>(std::move(shader));
    m->stencil.test = insideMask ? StencilTest::Equal : StencilTest::NotEqual;
    m->stencil.reference = bit;
    // Other masks' bits are ignored: a stencil of 5 read for bit 4 counts as inside, though 5 is
    // not 4.
    m->stencil.readMask = bit;
    return m;
}

}  // namespace engine
