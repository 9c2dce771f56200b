#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/text/text_format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_types.h"

namespace engine {

class Object;
class Scene;
class RectTransform;
class UiBuilder;
class Label;

/// The look the builder gives what it makes. Sprite names are art names or the toolkit's own
/// "ui/builtin/..." shapes; colours tint the (white) art.
struct UiStyle {
    std::string panelSprite = "ui/builtin/rounded";
    Color panelColor = Color::Hex(0x6c4fd6ff);
    std::string buttonSprite = "ui/builtin/rounded";
    Color buttonColor = Color::Hex(0xffc93cff);
    Color buttonTextColor = Color::White;
    float buttonWidth = 360.f;
    float buttonHeight = 110.f;
    std::string boxSprite = "ui/builtin/rounded";  ///< Toggles' box and text fields.
    Color boxColor = Color::White;
    std::string checkSprite = "ui/builtin/check";
    Color checkColor = Color::Hex(0x3ccf6eff);
    float toggleSize = 80.f;
    float fieldWidth = 560.f;
    float fieldHeight = 100.f;
    Color fieldTextColor = Color::Hex(0x2b1d3aff);
    Color placeholderColor = Color::Hex(0x2b1d3a80);
    Color textColor = Color::White;
    float fontSize = 40.f;
    float spacing = 20.f;
};

/// One object being built: each call changes it and returns it (or what it made), so that a screen's
/// layout reads like the screen:
///
///     auto& panel = ui.Panel("Settings").Anchor(Anchor::Center).Size(900, 600).Sprite("panel_round");
///     panel.Column().Spacing(24).Padding(40)
///         .Label("Settings").FontSize(64)
///         .Toggle("MusicToggle", "Music")
///         .Button("CloseButton").Icon("icon_close");
///
/// Adding a part (Label, Button, Column, ...) to a container (a canvas, panel, row, column, grid or a
/// scroll view's content) puts it inside; adding it to anything else puts it beside, in the same
/// container. Parts return themselves; Column, Row, Grid and ScrollView return the new container.
/// Object names are given (outside scripts find objects by name) or, for labels, the text.
class UiElement {
public:
    UiElement(UiBuilder& builder, Object& object, bool container)
        : builder(&builder), object(&object), container(container) {}

    [[nodiscard]] Object& GetObject() const { return *object; }
    [[nodiscard]] RectTransform& Rect() const;
    template <class T>
    [[nodiscard]] T& Get() const {
        T* t = object->Get<T>();
        if (!t) throw std::logic_error("this element has no such component");
        return *t;
    }
    /// The container parts are added to.
    UiElement& Container();
    /// The element this one's container sits in (to add beside the container).
    UiElement& Up();
    /// Runs `f` on this element (for a loop or a condition inside a chain).
    UiElement& Do(const std::function<void(UiElement&)>& f);

    // --- placement ---------------------------------------------------------------------------------------
    UiElement& Anchor(engine::Anchor a);
    UiElement& Anchors(Vec2 min, Vec2 max);
    UiElement& Pivot(Vec2 p);
    UiElement& Size(float width, float height);
    UiElement& Position(float x, float y);
    UiElement& Stretch(Edges inset = {});
    UiElement& Rotation(float degrees);
    UiElement& Scale(float s);
    /// Preferred sizes in a layout group (negative leaves one alone).
    UiElement& Width(float w);
    UiElement& Height(float h);
    UiElement& Flexible(float width = 1.f, float height = -1.f);
    UiElement& IgnoreLayout();
    /// Sizes the element to its content (a list's content, a label that grows).
    UiElement& Fit(bool horizontal, bool vertical);
    UiElement& SafeArea();

    // --- looks ---------------------------------------------------------------------------------------------
    /// The element's image (added when missing), nine-sliced by default.
    UiElement& Sprite(std::string_view name, bool sliced = true);
    UiElement& Color(const engine::Color& c);
    /// A canvas group's opacity.
    UiElement& Alpha(float a);
    UiElement& Mask();
    UiElement& Raycast(bool on);
    UiElement& Interactable(bool on);

    // --- text (the element's own label, or its child label) -------------------------------------------
    UiElement& Text(std::string_view text);
    UiElement& FontSize(float size);
    UiElement& Align(HorizontalAlign h, VerticalAlign v = VerticalAlign::Middle);
    UiElement& TextColor(const engine::Color& c);
    UiElement& Wrap(bool on);
    UiElement& AutoSize(float minSize, float maxSize);
    UiElement& Outline(const engine::Color& c, float width);
    UiElement& Plain();

    // --- containers -----------------------------------------------------------------------------------
    UiElement& Column(std::string_view name = "Column");
    UiElement& Row(std::string_view name = "Row");
    UiElement& Grid(Vec2 cellSize, int columns = 0, std::string_view name = "Grid");
    /// A masked viewport that scrolls its content; returns the content.
    UiElement& ScrollView(std::string_view name, bool vertical = true);
    UiElement& Spacing(float s);
    UiElement& Padding(float all);
    UiElement& Padding(Edges e);
    UiElement& ChildAlignment(engine::Anchor a);
    UiElement& ControlChildSize(bool width, bool height);
    UiElement& ExpandChildren(bool width, bool height);

    // --- parts ----------------------------------------------------------------------------------------
    UiElement& Panel(std::string_view name);
    UiElement& Empty(std::string_view name);
    UiElement& Label(std::string_view text, std::string_view name = {});
    UiElement& Image(std::string_view name, std::string_view sprite = {});
    UiElement& Button(std::string_view name, std::string_view text = {});
    /// An icon inside the element (a button's picture), fitted with its aspect.
    UiElement& Icon(std::string_view sprite);
    UiElement& Toggle(std::string_view name, std::string_view text, bool on = false);
    UiElement& TextField(std::string_view name, std::string_view placeholder = {});
    UiElement& Dropdown(std::string_view name, std::vector<std::string> options);

    // --- behaviour ------------------------------------------------------------------------------------
    UiElement& OnClick(std::function<void()> f);
    UiElement& OnToggle(std::function<void(bool)> f);
    UiElement& OnText(std::function<void(const std::string&)> f);
    UiElement& OnChoice(std::function<void(int)> f);
    /// Puts a toggle in the toggle group of its container (made when missing).
    UiElement& Grouped(bool allowSwitchOff = false);

private:
    UiElement& Add(Object& child, bool isContainer);
    Object& NewChild(std::string_view name);
    engine::Label* FindLabel() const;
    engine::Label& EnsureLabel();

    UiBuilder* builder;
    Object* object;
    bool container;
};

/// Builds interface objects in a scene (or below an object) with UiElement's chained calls.
class UiBuilder {
public:
    explicit UiBuilder(Scene& scene, UiStyle style = {});
    UiStyle style;

    /// A root canvas (screen overlay by default).
    UiElement& Canvas(std::string_view name, const CanvasSettings& settings = {});
    /// A panel in the last canvas made (a canvas named "Canvas" when there is none).
    UiElement& Panel(std::string_view name);
    /// Builds into an object that exists.
    UiElement& Wrap(Object& object, bool container = true);

private:
    friend class UiElement;
    UiElement& Keep(Object& object, bool container);
    Scene& scene;
    Object* canvas = nullptr;
    std::deque<UiElement> elements;
};

}  // namespace engine
