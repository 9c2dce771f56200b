#pragma once

#include <concepts>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace Brindle {

/// The opacity of an object and everything below it, as a fade sees it. A group component of the UI
/// toolkit (anything with Alpha and SetAlpha) is seen through FadingGroupOf on the same object.
class FadingGroup : public engine::Component {
public:
    /// 0 transparent to 1 opaque.
    virtual void SetAlpha(float alpha) = 0;
    [[nodiscard]] virtual float Alpha() const = 0;
};

template <class G>
concept AlphaGroup = std::derived_from<G, engine::Component> && requires(G& g, const G& cg, float a) {
    g.SetAlpha(a);
    { cg.Alpha() } -> std::convertible_to<float>;
};

/// Forwards to the group of type G on its own object (add it beside that group). Without one, reads 1.
template <AlphaGroup G>
class FadingGroupOf final : public FadingGroup {
public:
    void SetAlpha(float alpha) override {
        if (G* g = GetObject().template Get<G>()) g->SetAlpha(alpha);
    }
    [[nodiscard]] float Alpha() const override {
        G* g = GetObject().template Get<G>();
        return g ? static_cast<float>(g->Alpha()) : 1.f;
    }
};

}  // namespace Brindle
