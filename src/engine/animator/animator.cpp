/*
 * Runs the current state's clip on an object tree: each update may take one transition, moves the
 * state time on, raises the keyed events passed and writes the clip's channels to their targets.
 * Channels are numbered once across floats, bools and texts, and targets, kinds and looks share
 * that index. Enter is the one place that changes state; it drops these per-state caches, and
 * Classify and Target fill them again on demand. While the pictures are out of sight, only
 * channels that cannot wait are written, and CatchUp later pays what is owed using the old state's
 * clip and targets.
 */
#include "engine/animator/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/renderable.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// What a channel writes, found once per state (string compares are too dear for every frame).
enum Kind : std::uint8_t {
    // The order of the values counts: IsTransform and Classify test ranges, and SampleAt subtracts
    // PositionX or ScaleX to get a vector index, so PositionZ gives 2 and ScaleY gives 1.
    Handled,  ///< A handler the owner set.
    PositionX,
    PositionY,
    PositionZ,
    Rotation,
    ScaleX,
    ScaleY,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    ColorOther,  ///< "color." with no known channel: the colour is written back as it was.
    Active,
    Picture,
    Unknown,  ///< Nothing handles it.
};

bool IsTransform(std::uint8_t kind) {
    return kind >= PositionX && kind <= ScaleY;
}

/// Whether an object and everything below it are pictures and nothing else: moving them changes what
/// is drawn, and nothing that the race feels (a collider, an emitter, a sound).
bool OnlyPictures(Object& object) {
    // An object without components passes, while one that carries an Animator fails, as that is no
    // Renderable.
    bool only = true;
    object.ForEachInTree([&only](Object& o) {
        for (const auto& c : o.Components())
            if (!dynamic_cast<const Renderable*>(c.get())) only = false;
    });
    return only;
}

Kind FloatKind(const std::string& property) {
    if (property == "position.x") return PositionX;
    if (property == "position.y") return PositionY;
    if (property == "position.z") return PositionZ;
    if (property == "rotation") return Rotation;
    if (property == "scale.x") return ScaleX;
    if (property == "scale.y") return ScaleY;
    if (property == "alpha") return ColorA;
    // Past this test the string holds at least "color.", so back() has a character to read. The
    // last letter alone picks the channel.
    if (!property.starts_with("color.")) return Unknown;
    switch (property.back()) {
        case 'r':
            return ColorR;
        case 'g':
            return ColorG;
        case 'b':
            return ColorB;
        case 'a':
            return ColorA;
        default:
            return ColorOther;
    }
}

}  // namespace

Animator::Animator(AnimatorControllerRef c, Settings s) : controller(std::move(c)), settings(s) {
    // Tests the member, because c has been moved from by now. Validate also guarantees a default
    // state and an existing target for each transition, which later code dereferences without a
    // check.
    if (!controller) throw std::invalid_argument("Animator needs a controller");
    controller->Validate();
    // Each animator has its own copy of the parameters, so several can share a controller. Flags
    // are kept as floats too: 0 is false, anything else true.
    for (const auto& p : controller->parameters) values[p.name] = {p.type, p.defaultValue};
}

// Returns a reference, so the empty name has to be a static that outlives the call.
const std::string& Animator::CurrentState() const {
    static const std::string none;
    return current ? current->name : none;
}

float Animator::CurrentClipLength() const {
    return current && current->clip ? current->clip->length : 0.f;
}

// Not wrapped: 3 seconds into a 2 second clip gives 1.5, so an exit time of 1.5 means halfway
// through the second pass.
float Animator::NormalizedTime() const {
    float length = CurrentClipLength();
    return length > 0.f ? stateTime / length : 0.f;
}

float Animator::ClipLength(std::string_view clipName) const {
    AnimationClipRef clip = controller->FindClip(clipName);
    return clip ? clip->length : 0.f;
}

// With a 2 second clip, 0.5 starts at 1 second. Events keyed before that point are not raised,
// since the next Update collects from the start time on. Playing the current state enters it
// afresh.
void Animator::Play(std::string_view stateName, float normalizedTime) {
    const AnimatorState* state = controller->FindState(stateName);
    if (!state) {
        Log::Error("{}: there is no state named \"{}\"", DebugName(), stateName);
        return;
    }
    float length = state->clip ? state->clip->length : 0.f;
    Enter(*state, normalizedTime * length);
    Sample();
}

// Bool and Trigger count as flags, every other type as a number; a mismatch is treated like an
// unknown name. The "parameter" prefix keeps these keys apart from the path and property keys in
// the same list.
Animator::Value* Animator::FindValue(std::string_view name, bool wantsFlag) const {
    auto it = values.find(name);
    bool flag = it != values.end() && (it->second.type == AnimatorParameterType::Bool ||
                                       it->second.type == AnimatorParameterType::Trigger);
    if (it != values.end() && flag == wantsFlag) return &it->second;
    std::string key = fmt::format("parameter {}", name);
    if (std::find(reported.begin(), reported.end(), key) == reported.end()) {
        reported.push_back(key);
        Log::Error("{}: {} parameter \"{}\"", DebugName(), it == values.end() ? "no" : "a different type of",
                   name);
    }
    return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = FindValue(name, true)) v->value = value ? 1.f : 0.f;
}

bool Animator::GetBool(std::string_view name) const {
    Value* v = FindValue(name, true);
    return v && v->value != 0.f;
}

void Animator::SetTrigger(std::string_view name) {
    SetBool(name, true);
}

void Animator::ResetTrigger(std::string_view name) {
    SetBool(name, false);
}

// Takes any parameter that is not a flag and stores the value unrounded: 1.6 reads back as 2
// through GetInteger, but conditions compare against 1.6.
void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = FindValue(name, false)) v->value = value;
}

float Animator::GetFloat(std::string_view name) const {
    Value* v = FindValue(name, false);
    return v ? v->value : 0.f;
}

void Animator::SetInteger(std::string_view name, int value) {
    SetFloat(name, static_cast<float>(value));
}

// Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(std::lround(GetFloat(name)));
}

// A new handler can take over a property that was built in until now, so the channels are
// classified again before the next write.
void Animator::SetFloatHandler(std::string property, FloatHandler handler) {
    floatHandlers[std::move(property)] = std::move(handler);
    classified = false;
}

void Animator::SetBoolHandler(std::string property, BoolHandler handler) {
    boolHandlers[std::move(property)] = std::move(handler);
    classified = false;
}

void Animator::SetTextHandler(std::string property, TextHandler handler) {
    textHandlers[std::move(property)] = std::move(handler);
    classified = false;
}

void Animator::OnCreate() {
    // A state chosen with Play before creation is kept.
    if (!current) Enter(*controller->DefaultState(), 0.f);
    Sample();
}

void Animator::OnDisable() {
    // A disabled animator writes nothing more: what it still owed the picture is written now (not
    // while its object is being destroyed, when no one will see it again).
    if (!IsDestroyed() && !GetObject().IsDestroyed()) CatchUp();
}

void Animator::OnUpdate() {
    const Time& time = GetTime();
    Update(settings.unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

// The order matters: the transition comes first, so the time step uses the speed of the state just
// entered and its events are collected from its start. At most one transition is taken per call.
void Animator::Update(float seconds) {
    if (!current) Enter(*controller->DefaultState(), 0.f);
    TryTransition();
    float before = stateTime;
    stateTime += seconds * settings.speed * current->speed;
    std::uint64_t entered = entries;
    RaiseEvents(before, stateTime);
    // Going on here would sample a second time and could mark the new state's looks as owed.
    if (entries != entered) return;  // a receiver that switched state has sampled already
    if (!OutOfSight()) {
        Sample();
        return;
    }
    // hasRest is read before any sample has had the chance to classify the channels.
    if (!classified) Classify();
    if (hasRest) Sample(Part::Rest);
    // Only the time is kept, not the values: CatchUp evaluates the clip at this time if the looks
    // are still owed when the state is left.
    lookTime = stateTime;
    looksBehind = true;
}

void Animator::Enter(const AnimatorState& state, float time) {
    // Must come before current and targets change, as it samples the old state's clip onto the old
    // targets.
    CatchUp();
    current = &state;
    ++entries;
    stateTime = time;
    endEventsRaised = false;
    targets.clear();
    classified = false;
    picturesFound = false;
    // Raised last, so a listener sees the new state in place and may itself call Play.
    StateEntered.Raise(state.name);
}

void Animator::CatchUp() {
    if (!looksBehind) return;
    SampleAt(lookTime, Part::Looks);
}

// The renderers are gathered once per state entered; InSight is asked on each call. A handle that
// no longer resolves counts as in sight, so the animator then samples in full.
bool Animator::OutOfSight() {
    if (!picturesFound) {
        picturesFound = true;
        pictures.clear();
        for (Renderable* r : GetObject().GetAllInChildren<Renderable>(true)) pictures.emplace_back(r);
    }
    // With no pictures below the object there is nothing to judge by, so everything is written.
    if (pictures.empty()) return false;
    for (const Handle<Renderable>& h : pictures) {
        const Renderable* r = h.Get();
        if (!r || r->InSight()) return false;
    }
    return true;
}

// Fills kinds in the order floats, bools, texts, the same order in which SampleAt counts its
// index. Handlers are checked first, which is how they override the built-in properties.
void Animator::Classify() {
    classified = true;
    kinds.clear();
    hasRest = false;
    if (!current || !current->clip) return;
    const AnimationClip& clip = *current->clip;
    for (const auto& c : clip.floats)
        kinds.push_back(floatHandlers.contains(c.property) ? Handled : FloatKind(c.property));
    for (const auto& c : clip.bools)
        kinds.push_back(boolHandlers.contains(c.property) ? Handled
                        : c.property == "active"          ? Active
                                                          : Unknown);
    for (const auto& c : clip.texts)
        kinds.push_back(textHandlers.contains(c.property) ? Handled
                        : c.property == "sprite"          ? Picture
                                                          : Unknown);
    // The built-in looks may wait while out of sight; a transform only where it moves pictures alone.
    looks.assign(kinds.size(), false);
    for (size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i] == Picture || (kinds[i] >= ColorR && kinds[i] <= ColorOther)) {
            looks[i] = true;
        } else if (IsTransform(kinds[i])) {
            // Transforms come from float channels, which are first in the numbering, so i also
            // indexes clip.floats. A missing target makes the channel part of the rest, so it is
            // looked for again even out of sight.
            Object* o = Target(i, clip.floats[i].path);
            looks[i] = o && OnlyPictures(*o);
        }
    }
    // Unknown properties count as rest too, so they still reach Unhandled and get logged while out
    // of sight.
    hasRest = std::find(looks.begin(), looks.end(), false) != looks.end();
}

// Number modes compare the stored float exactly. An unknown parameter makes every mode fail, IfNot
// and NotEqual included.
bool Animator::Holds(const AnimatorCondition& c, const Value* parameter) {
    if (!parameter) return false;
    float v = parameter->value;
    switch (c.mode) {
        case ConditionMode::If:
            return v != 0.f;
        case ConditionMode::IfNot:
            return v == 0.f;
        case ConditionMode::Greater:
            return v > c.threshold;
        case ConditionMode::Less:
            return v < c.threshold;
        case ConditionMode::Equals:
            return v == c.threshold;
        case ConditionMode::NotEqual:
            return v != c.threshold;
    }
    return false;
}

bool Animator::TryTransition() {
    if (leavingFrom != current) {
        // The transitions that can leave this state, in list order, with the parameters of their
        // conditions: found once per state entered (the parameters never move).
        leavingFrom = current;
        leaving.clear();
        leavingValues.clear();
        for (const auto& t : controller->transitions) {
            if (t.from.empty()) {
                if (t.to == current->name && !t.canTransitionToSelf) continue;
            } else if (t.from != current->name) {
                continue;
            }
            // Values lie in one flat list. If the first way has two conditions and the second has
            // one, firstValue is 0 and 2, and leavingValues holds three pointers.
            leaving.push_back({&t, leavingValues.size()});
            for (const auto& c : t.conditions) {
                auto it = values.find(c.parameter);
                leavingValues.push_back(it == values.end() ? nullptr : &it->second);
            }
        }
    }
    for (const Way& way : leaving) {
        const AnimatorTransition& t = *way.transition;
        // A state without a clip stays at normalized time 0, so an exit time above 0 is never
        // reached there.
        if (t.exitTime && NormalizedTime() < *t.exitTime) continue;
        bool holds = true;
        for (size_t i = 0; i < t.conditions.size() && holds; ++i)
            holds = Holds(t.conditions[i], leavingValues[way.firstValue + i]);
        if (!holds) continue;
        // The pointers cannot be null here, since Holds fails on null. Triggers are cleared only
        // for the transition taken, and before Enter, so one set again by a StateEntered listener
        // survives.
        for (size_t i = 0; i < t.conditions.size(); ++i) {
            Value* v = leavingValues[way.firstValue + i];
            if (v->type == AnimatorParameterType::Trigger) v->value = 0.f;
        }
        Enter(*controller->FindState(t.to), 0.f);
        return true;
    }
    return false;
}

void Animator::RaiseEvents(float from, float to) {
    // Time running backwards, as with a negative speed, raises nothing.
    if (!current->clip || current->clip->events.empty() || to < from) return;
    const AnimationClip& clip = *current->clip;
    std::vector<const ClipEvent*> events;
    float length = clip.length;
    if (!clip.loop || length <= 0.f) {
        // For a 1 second clip, going from 0.9 to 1.2 collects 0.9 to 1 plus the very end. The next
        // update has a and b both at 1 and end false, so the end is not raised twice.
        float a = std::min(from, length), b = std::min(to, length);
        bool end = to >= length && !endEventsRaised;
        if (end) endEventsRaised = true;
        if (b > a || end) clip.CollectEvents(a, b, end, events);
    } else {
        double passes = std::floor(from / length), lastPass = std::floor(to / length);
        // Limits the work after a long step. With length 1, from 0.5 to 5.25 gives passes 0 and 5,
        // so collecting starts at 4 and the events before it are dropped.
        if (lastPass - passes > 2.0) passes = lastPass - 1.0;
        double t = std::max<double>(from, passes * length);
        while (t < to) {
            // Cuts the span at each wrap. With length 2, from 3.5 to 4.5 is collected as 1.5 to 2
            // and then 0 to 0.5 in clip time.
            double start = std::floor(t / length) * length;
            double end = std::min<double>(to, start + length);
            clip.CollectEvents(static_cast<float>(t - start), static_cast<float>(end - start), false, events);
            t = end;
        }
    }
    if (events.empty()) return;
    std::vector<AnimationEventReceiver*> receivers;
    for (const auto& c : GetObject().Components())
        if (auto* r = dynamic_cast<AnimationEventReceiver*>(c.get()); r && !c->IsDestroyed())
            receivers.push_back(r);
    // Compares the entry count and not current, because a receiver may enter the same state again.
    // The event in hand still reaches the remaining receivers and EventRaised; only later events
    // are dropped.
    std::uint64_t entered = entries;
    for (const ClipEvent* e : events) {
        AnimationEvent event{
            e->function, e->stringParameter, e->floatParameter, e->intParameter, e->time, &clip, this};
        for (AnimationEventReceiver* r : receivers) {
            // An exception is logged per receiver, so one that throws does not keep the event from
            // the others.
            try {
                r->OnAnimationEvent(event);
            } catch (...) {
                Log::Exception(fmt::format("animation event \"{}\" of {}", e->function, DebugName()));
            }
        }
        EventRaised.Raise(event);
        if (entries != entered) return;  // a receiver switched state: the rest is moot
    }
}

// Resolves a channel's object once and keeps a handle to it; an empty path means the animator's
// own object. A failed search is logged once per clip and path but tried again on each call, so an
// object added later is picked up.
Object* Animator::Target(size_t index, const std::string& path) {
    if (targets.size() <= index) targets.resize(index + 1);
    if (Object* o = targets[index].Get()) return o;
    Object* found = path.empty() ? &GetObject() : GetObject().Find(path);
    if (!found) {
        std::string key = fmt::format("path {}/{}", current->clip->name, path);
        if (std::find(reported.begin(), reported.end(), key) == reported.end()) {
            reported.push_back(key);
            Log::Error("{}: clip \"{}\" animates \"{}\", which is not below it", DebugName(),
                       current->clip->name, path);
        }
        return nullptr;
    }
    targets[index] = found;
    return found;
}

void Animator::Unhandled(const std::string& property) {
    std::string key = fmt::format("property {}/{}", current->clip->name, property);
    if (std::find(reported.begin(), reported.end(), key) != reported.end()) return;
    reported.push_back(key);
    Log::Error("{}: clip \"{}\" animates \"{}\", which nothing handles", DebugName(), current->clip->name,
               property);
}

void Animator::Sample(Part part) {
    SampleAt(stateTime, part);
}

void Animator::SampleAt(float time, Part part) {
    // Any sample that includes the looks settles what was owed, even if the state has no clip.
    if (static_cast<std::uint8_t>(part) & static_cast<std::uint8_t>(Part::Looks)) looksBehind = false;
    if (!current || !current->clip) return;
    if (!classified) Classify();
    const AnimationClip& clip = *current->clip;
    const bool writeLooks = (static_cast<std::uint8_t>(part) & static_cast<std::uint8_t>(Part::Looks)) != 0;
    const bool writeRest = (static_cast<std::uint8_t>(part) & static_cast<std::uint8_t>(Part::Rest)) != 0;
    auto wanted = [&](size_t index) { return looks[index] ? writeLooks : writeRest; };
    float t = 0.f;
    // At 5 seconds, a 2 second clip is read at 1 when it loops and at 2 when it does not. A
    // looping clip at exactly its length reads at 0.
    if (clip.length > 0.f) t = clip.loop ? std::fmod(time, clip.length) : std::min(time, clip.length);
    size_t index = 0;
    for (const auto& c : clip.floats) {
        // Counted before any skip, so the index stays in step with kinds, looks and targets.
        const size_t at = index++;
        if (!wanted(at)) continue;
        Object* o = Target(at, c.path);
        if (!o) continue;
        float v = c.curve.Evaluate(t);
        switch (kinds[at]) {
            case Handled:
                // The lookup cannot miss: Handled is given only to properties with a handler, and
                // handlers are never removed.
                floatHandlers.find(c.property)->second(*o, v);
                break;
            case PositionX:
            case PositionY:
            case PositionZ: {
                // Reads the whole vector back and changes one axis, so axes without a channel keep
                // what other code set.
                Vec3 p = o->LocalPosition();
                p[kinds[at] - PositionX] = v;
                o->SetLocalPosition(p);
                break;
            }
            case Rotation:
                o->SetLocalRotation(v);
                break;
            case ScaleX:
            case ScaleY: {
                Vec2 s = o->LocalScale();
                s[kinds[at] - ScaleX] = v;
                o->SetLocalScale(s);
                break;
            }
            case ColorR:
            case ColorG:
            case ColorB:
            case ColorA:
            case ColorOther: {
                auto* r = o->Get<Renderable>();
                if (!r) break;
                Color color = r->GetColor();
                if (kinds[at] == ColorR) color.r = v;
                if (kinds[at] == ColorG) color.g = v;
                if (kinds[at] == ColorB) color.b = v;
                if (kinds[at] == ColorA) color.a = v;
                r->SetColor(color);
                break;
            }
            default:
                Unhandled(c.property);
                break;
        }
    }
    for (const auto& c : clip.bools) {
        const size_t at = index++;
        if (!wanted(at)) continue;
        Object* o = Target(at, c.path);
        // Sampling needs at least one key; a channel without any leaves its target alone.
        if (!o || c.keys.empty()) continue;
        bool v = c.Sample(t);
        if (kinds[at] == Handled)
            boolHandlers.find(c.property)->second(*o, v);
        else if (kinds[at] == Active)
            o->SetActive(v);
        else
            Unhandled(c.property);
    }
    for (const auto& c : clip.texts) {
        const size_t at = index++;
        if (!wanted(at)) continue;
        Object* o = Target(at, c.path);
        if (!o || c.keys.empty()) continue;
        if (kinds[at] == Handled) {
            textHandlers.find(c.property)->second(*o, c.Sample(t));
        } else if (kinds[at] == Picture) {
            // Only a change reaches the renderer, which then looks the picture up by name.
            auto* r = o->Get<SpriteRenderer>();
            const std::string& name = c.Sample(t);
            if (r && (!r->GetSprite() || r->GetSprite()->name != name)) r->SetSprite(std::string_view(name));
        } else {
            Unhandled(c.property);
        }
    }
}

}  // namespace engine
