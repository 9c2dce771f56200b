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

Animator::Animator(AnimatorControllerRef c, Settings s) : controller(std::move(c)), settings(s) {
    if (!controller) throw std::invalid_argument("Animator needs a controller");
    controller->Validate();
    for (const auto& p : controller->parameters) values[p.name] = {p.type, p.defaultValue};
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return current ? current->name : none;
}

float Animator::CurrentClipLength() const {
    return current && current->clip ? current->clip->length : 0.f;
}

float Animator::NormalizedTime() const {
    float length = CurrentClipLength();
    return length > 0.f ? stateTime / length : 0.f;
}

float Animator::ClipLength(std::string_view clipName) const {
    AnimationClipRef clip = controller->FindClip(clipName);
    return clip ? clip->length : 0.f;
}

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

int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(std::lround(GetFloat(name)));
}

void Animator::SetFloatHandler(std::string property, FloatHandler handler) {
    floatHandlers[std::move(property)] = std::move(handler);
}

void Animator::SetBoolHandler(std::string property, BoolHandler handler) {
    boolHandlers[std::move(property)] = std::move(handler);
}

void Animator::SetTextHandler(std::string property, TextHandler handler) {
    textHandlers[std::move(property)] = std::move(handler);
}

void Animator::OnCreate() {
    if (!current) Enter(*controller->DefaultState(), 0.f);
    Sample();
}

void Animator::OnUpdate() {
    const Time& time = GetTime();
    Update(settings.unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

void Animator::Update(float seconds) {
    if (!current) Enter(*controller->DefaultState(), 0.f);
    TryTransition();
    float before = stateTime;
    stateTime += seconds * settings.speed * current->speed;
    std::uint64_t entered = entries;
    RaiseEvents(before, stateTime);
    if (entries == entered) Sample();  // a receiver that switched state has sampled already
}

void Animator::Enter(const AnimatorState& state, float time) {
    current = &state;
    ++entries;
    stateTime = time;
    endEventsRaised = false;
    targets.clear();
    StateEntered.Raise(state.name);
}

bool Animator::Holds(const AnimatorCondition& c) const {
    auto it = values.find(c.parameter);
    if (it == values.end()) return false;
    float v = it->second.value;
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
    for (const auto& t : controller->transitions) {
        if (t.from.empty()) {
            if (t.to == current->name && !t.canTransitionToSelf) continue;
        } else if (t.from != current->name) {
            continue;
        }
        if (t.exitTime && NormalizedTime() < *t.exitTime) continue;
        if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                         [this](const auto& c) { return Holds(c); }))
            continue;
        for (const auto& c : t.conditions) {
            auto it = values.find(c.parameter);
            if (it->second.type == AnimatorParameterType::Trigger) it->second.value = 0.f;
        }
        Enter(*controller->FindState(t.to), 0.f);
        return true;
    }
    return false;
}

void Animator::RaiseEvents(float from, float to) {
    if (!current->clip || current->clip->events.empty() || to < from) return;
    const AnimationClip& clip = *current->clip;
    std::vector<const ClipEvent*> events;
    float length = clip.length;
    if (!clip.loop || length <= 0.f) {
        float a = std::min(from, length), b = std::min(to, length);
        bool end = to >= length && !endEventsRaised;
        if (end) endEventsRaised = true;
        if (b > a || end) clip.CollectEvents(a, b, end, events);
    } else {
        double passes = std::floor(from / length), lastPass = std::floor(to / length);
        if (lastPass - passes > 2.0) passes = lastPass - 1.0;
        double t = std::max<double>(from, passes * length);
        while (t < to) {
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
    std::uint64_t entered = entries;
    for (const ClipEvent* e : events) {
        AnimationEvent event{
            e->function, e->stringParameter, e->floatParameter, e->intParameter, e->time, &clip, this};
        for (AnimationEventReceiver* r : receivers) {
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

void Animator::Sample() {
    if (!current || !current->clip) return;
    const AnimationClip& clip = *current->clip;
    float t = 0.f;
    if (clip.length > 0.f)
        t = clip.loop ? std::fmod(stateTime, clip.length) : std::min(stateTime, clip.length);
    size_t index = 0;
    for (const auto& c : clip.floats) {
        Object* o = Target(index++, c.path);
        if (!o) continue;
        float v = c.curve.Evaluate(t);
        if (auto h = floatHandlers.find(c.property); h != floatHandlers.end()) {
            h->second(*o, v);
        } else if (c.property == "position.x" || c.property == "position.y" || c.property == "position.z") {
            Vec3 p = o->LocalPosition();
            p[c.property.back() - 'x'] = v;
            o->SetLocalPosition(p);
        } else if (c.property == "rotation") {
            o->SetLocalRotation(v);
        } else if (c.property == "scale.x" || c.property == "scale.y") {
            Vec2 s = o->LocalScale();
            s[c.property.back() - 'x'] = v;
            o->SetLocalScale(s);
        } else if (c.property == "alpha" || c.property.starts_with("color.")) {
            auto* r = o->Get<Renderable>();
            if (!r) continue;
            Color color = r->GetColor();
            char channel = c.property == "alpha" ? 'a' : c.property.back();
            if (channel == 'r') color.r = v;
            if (channel == 'g') color.g = v;
            if (channel == 'b') color.b = v;
            if (channel == 'a') color.a = v;
            r->SetColor(color);
        } else {
            Unhandled(c.property);
        }
    }
    for (const auto& c : clip.bools) {
        Object* o = Target(index++, c.path);
        if (!o || c.keys.empty()) continue;
        bool v = c.Sample(t);
        if (auto h = boolHandlers.find(c.property); h != boolHandlers.end())
            h->second(*o, v);
        else if (c.property == "active")
            o->SetActive(v);
        else
            Unhandled(c.property);
    }
    for (const auto& c : clip.texts) {
        Object* o = Target(index++, c.path);
        if (!o || c.keys.empty()) continue;
        if (auto h = textHandlers.find(c.property); h != textHandlers.end()) {
            h->second(*o, c.Sample(t));
        } else if (c.property == "sprite") {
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
