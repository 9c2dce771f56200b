#include "hooks.h"

#include <algorithm>
#include <cmath>

#include "app/game.h"
#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "level_hooks.h"
#include "menus/tutorial/tutorial_pointer.h"
#include "route_hooks.h"

namespace playtest {
namespace {

using engine::Vec2;

constexpr float Invisible = 0.01f;  ///< Opacity below which a thing counts as not shown.

/// The screen, in pixels from the top left.
engine::Rect ScreenBounds(engine::Engine& e) {
    return {{0.f, 0.f}, e.GetUi().ScreenSize()};
}

bool OnScreen(engine::Engine& e, const engine::Rect& r) {
    engine::Rect s = ScreenBounds(e);
    return r.max.x > s.min.x && r.min.x < s.max.x && r.max.y > s.min.y && r.min.y < s.max.y &&
           r.max.x > r.min.x && r.max.y > r.min.y;
}

/// Whether a child of `o` (active, enabled) draws with some opacity.
bool DrawsChild(const engine::Object& o) {
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        const engine::Object& child = o.Child(i);
        if (!child.ActiveSelf()) continue;
        if (auto* g = child.Get<engine::Graphic>(); g && g->Enabled() && g->DrawColor().a >= Invisible)
            return true;
    }
    return false;
}

/// An interface element is shown when it is active, on an enabled canvas, not faded out by its canvas
/// groups or its own colour, and at least partly on the screen. Anything else is shown when active and,
/// with a main camera, inside its view.
bool Shown(engine::Engine& e, const engine::Object& o) {
    if (!o.ActiveInHierarchy() || o.IsDestroyed()) return false;
    if (auto* rect = o.Get<engine::RectTransform>()) {
        engine::Canvas* canvas = rect->GetCanvas();
        if (!canvas || !canvas->IsActiveAndEnabled()) return false;
        if (engine::GroupAlpha(o) < Invisible) return false;
        if (auto* g = o.Get<engine::Graphic>(); g && (!g->Enabled() || g->DrawColor().a < Invisible)) {
            // A clear hit area over art of its own (a button whose picture is in its children) shows
            // as that art does.
            if (!g->Enabled() || !g->RaycastTarget() || !DrawsChild(o)) return false;
        }
        return OnScreen(e, rect->ScreenRect());
    }
    engine::Camera* camera = e.GetRenderer().MainCamera();
    return !camera || camera->ContainsScreenPoint(camera->WorldToScreen(o.Position2()));
}

/// A label's text as a player reads it: without colour tags, on one line.
std::string Readable(const engine::Label& label) {
    std::string text = engine::Log::StripTags(label.Text());
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

/// Lays every canvas out now: a scene that has just loaded has not been laid out yet, and a script may
/// ask about it before its first frame.
void LayOutCanvases(engine::Engine& e) {
    for (engine::Canvas* c : e.GetWorld().FindAll<engine::Canvas>())
        if (!c->IsNested()) c->LayOut();
}

/// Shown labels with text, in reading order: by rows from the top, then from the left.
std::vector<engine::Label*> ShownLabels(engine::Engine& e) {
    LayOutCanvases(e);
    std::vector<engine::Label*> labels;
    for (engine::Label* l : e.GetWorld().FindAll<engine::Label>())
        if (!l->Text().empty() && Shown(e, l->GetObject())) labels.push_back(l);
    auto top = [](engine::Label* l) { return l->Rect().ScreenRect(); };
    std::stable_sort(labels.begin(), labels.end(), [&](engine::Label* a, engine::Label* b) {
        engine::Rect ra = top(a), rb = top(b);
        // Texts whose tops are within a few pixels share a row.
        if (std::abs(ra.min.y - rb.min.y) > 4.f) return ra.min.y < rb.min.y;
        return ra.min.x < rb.min.x;
    });
    return labels;
}

/// Where a tap on an element lands: the centre of the nearest control at or above it, else its own.
Vec2 TapPoint(const engine::Object& o) {
    for (const engine::Object* p = &o; p; p = p->Parent())
        if (p->Get<engine::Selectable>())
            if (auto* rect = p->Get<engine::RectTransform>()) return rect->ScreenRect().Center();
    return o.Get<engine::RectTransform>()->ScreenRect().Center();
}

/// Whether a tap at the element's centre would reach it: shown, interactable when a control, and the
/// topmost element there (or inside the topmost one).
bool Reachable(engine::Engine& e, const engine::Object& o) {
    if (!Shown(e, o)) return false;
    if (auto* s = o.Get<engine::Selectable>(); s && !s->IsInteractable()) return false;
    auto* rect = o.Get<engine::RectTransform>();
    if (!rect) return false;
    const engine::Object* top = e.GetUi().TopmostAt(rect->ScreenRect().Center());
    for (; top; top = top->Parent())
        if (top == &o) return true;
    return false;
}

/// The controls that lead out of a screen, the most direct first: the race's way home (in its
/// settings popup) before that popup's close button. A race is left through its settings popup, so that
/// comes last: it is only tapped when nothing else leads on.
constexpr const char* wayOutControls[] = {
    "WebViewClose", "HomeButton",      "NoThanksButton", "NicknameOkButton", "GetItButton",
    "NextButton",   "NextMatchButton", "CloseButton",    "BackButton",       "SettingsButton"};

}  // namespace

std::vector<engine::Object*> FindObjects(const engine::World& world, std::string_view nameOrPath) {
    std::vector<engine::Object*> found;
    if (engine::Object* o = world.FindObject(nameOrPath)) found.push_back(o);
    if (nameOrPath.find('/') != std::string_view::npos) return found;
    for (engine::Scene* scene : {&world.ActiveScene(), &world.PersistentScene()})
        for (size_t i = 0; i < scene->RootCount(); ++i)
            scene->Root(i).ForEachInTree([&](engine::Object& o) {
                if (o.Name() == nameOrPath && o.ActiveInHierarchy() && !o.IsDestroyed() &&
                    std::find(found.begin(), found.end(), &o) == found.end())
                    found.push_back(&o);
            });
    return found;
}

void ConnectHooks(app::Game& game, PlaytestHooks& hooks) {
    engine::Engine& e = game.GetEngine();
    hooks.findText = [&e](std::string_view text) -> std::optional<Vec2> {
        for (engine::Label* l : ShownLabels(e))
            if (Readable(*l) == text) return TapPoint(l->GetObject());
        return std::nullopt;
    };
    hooks.visibleTexts = [&e] {
        std::vector<std::string> texts;
        for (engine::Label* l : ShownLabels(e)) texts.push_back(Readable(*l));
        return texts;
    };
    hooks.findObjectOnScreen = [&e](std::string_view name) -> std::optional<Vec2> {
        LayOutCanvases(e);
        for (engine::Object* o : FindObjects(e.GetWorld(), name)) {
            if (!Shown(e, *o)) continue;
            if (auto* rect = o->Get<engine::RectTransform>()) return rect->ScreenRect().Center();
            if (engine::Camera* camera = e.GetRenderer().MainCamera())
                return camera->WorldToScreen(o->Position2());
        }
        return std::nullopt;
    };
    hooks.isVisible = [&e](const engine::Object& o) {
        LayOutCanvases(e);
        return Shown(e, o);
    };
    hooks.visibleControls = [&e] {
        std::vector<Vec2> centres;
        LayOutCanvases(e);
        for (engine::Selectable* s : e.GetWorld().FindAll<engine::Selectable>())
            if (s->IsInteractable() && Shown(e, s->GetObject()))
                if (auto* rect = s->GetObject().Get<engine::RectTransform>())
                    centres.push_back(rect->ScreenRect().Center());
        return centres;
    };
    hooks.pointedStep = [&e]() -> std::optional<PointedStep> {
        LayOutCanvases(e);
        for (auto* pointer : e.GetWorld().FindAll<Lumiro::Tutorial::TutorialPointer>()) {
            engine::RectTransform* target = pointer->PointedTarget();
            engine::Object* finger = pointer->Finger();
            // Only once the finger has popped in, as a player would see it.
            if (!target || !finger || !finger->ActiveInHierarchy() || finger->LocalScale().x < 0.9f ||
                !Shown(e, target->GetObject()))
                continue;
            const Lumiro::Tutorial::PointerStepSettings& step = *pointer->PointedStep();
            PointedStep pointed{
                .centre = target->ScreenRect().Center(), .swipe = step.isSwipeStep, .target = target};
            for (const engine::Object* o = &target->GetObject(); o; o = o->Parent())
                pointed.path = o->Name() + (pointed.path.empty() ? "" : "/") + pointed.path;
            if (step.isSwipeStep) {
                // Canvas directions point up; the screen's rows count down.
                Vec2 d{step.swipeDirection.x, -step.swipeDirection.y};
                float length = std::hypot(d.x, d.y);
                pointed.direction = length > 0.f ? d / length : Vec2(1.f, 0.f);
                pointed.distance = std::max(step.swipeDetectionThreshold, step.swipeDistance);
            }
            return pointed;
        }
        return std::nullopt;
    };
    hooks.wayHome = [&e]() -> std::optional<Vec2> {
        LayOutCanvases(e);
        bool inMenu = e.GetWorld().ActiveScene().Name() == "MainMenu";
        for (const char* name : wayOutControls) {
            // In the menu the settings button only opens a popup: the way home is already open.
            if (inMenu && std::string_view(name) == "SettingsButton") continue;
            for (engine::Object* o : FindObjects(e.GetWorld(), name))
                if (Reachable(e, *o)) return o->Get<engine::RectTransform>()->ScreenRect().Center();
        }
        return std::nullopt;
    };
    hooks.atHome = [&e] {
        if (e.GetWorld().ActiveScene().Name() != "MainMenu" || e.GetWorld().IsLoading()) return false;
        LayOutCanvases(e);
        for (engine::Object* o : FindObjects(e.GetWorld(), "PlayButton"))
            if (Reachable(e, *o)) return true;
        return false;
    };
    // The scene and the time scale are in every state line already; the level's fields come with it.
    ConnectLevelHooks(game, hooks);
    ConnectRouteHooks(game, hooks);
}

}  // namespace playtest
