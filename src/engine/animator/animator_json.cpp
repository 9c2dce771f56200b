/*
 * Turns the JSON text of an animator into a validated, shared controller, or throws an error that
 * names the file. LoadAnimatorController fetches the bytes and hands them to
 * ParseAnimatorController, which parses them and passes the root to Read. Read builds clips and
 * parameters first, then states, then transitions, since later parts refer to earlier ones by
 * name. ReadClip, ReadCurve, ReadSteps and ReadCondition handle the nested objects and stop at the
 * first fault through DataReader's Fail. Clips sit in a local list while reading, so one that no
 * state uses is dropped at the end.
 */
#include "engine/animator/animator_json.h"

#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

// `last` carries the previous time from call to call, so the caller keeps one variable per list,
// starting at 0. Equal times pass, which lets two keys form a jump: 0, 0.2, 0.2 is accepted, while
// 0.2 followed by 0.1 fails.
float ReadTime(const DataReader& at, float& last) {
    float t = at.Number();
    if (t < 0.f) at.Fail("time must not be negative");
    if (t < last) at.Fail("keys must not go back in time");
    last = t;
    return t;
}

// Interpolation is expressed through tangents. Plain [time, value] keys begin with both at 0,
// which is already the flat "smooth" shape; "step" marks the outgoing tangent as Curve::Stepped,
// and "linear" fills in slopes once the whole list is known. Object keys take theirs from the
// file, 0 where left out.
engine::Curve ReadCurve(const DataReader& channel) {
    std::string interpolation = channel.String("interpolation", "linear");
    if (interpolation != "linear" && interpolation != "smooth" && interpolation != "step")
        channel["interpolation"].Fail("expected \"linear\", \"smooth\" or \"step\"");
    std::vector<CurveKey> keys;
    float last = 0.f;
    for (const auto& k : channel["keys"].Elements()) {
        CurveKey key;
        if (k.IsObject()) {
            k.AllowOnly({"time", "value", "in", "out"});
            key = {ReadTime(k["time"], last), k["value"].Number(), k.Number("in", 0.f), k.Number("out", 0.f)};
        } else {
            auto pair = k.Elements();
            if (pair.size() != 2) k.Fail("a key is [time, value]");
            key = {ReadTime(pair[0], last), pair[1].Number(), 0.f, 0.f};
            if (interpolation == "step") key.outTangent = Curve::Stepped;
        }
        keys.push_back(key);
    }
    // Has to come before the call to front() below, which is undefined on an empty list.
    if (keys.empty()) channel["keys"].Fail("a curve needs at least one key");
    bool plain = !channel["keys"].Elements().front().IsObject();
    if (interpolation == "linear" && plain) {
        // A straight segment has the same slope at both ends, so it goes into the out tangent of
        // its first key and the in tangent of its second. Keys [0, 0] and [0.3, 80] give 80 / 0.3,
        // about 266.7. The first key's in tangent and the last key's out tangent stay 0. The 1e-6
        // floor avoids dividing by zero where two keys share a time.
        for (size_t i = 0; i < keys.size(); ++i) {
            if (i > 0)
                keys[i].inTangent =
                    (keys[i].value - keys[i - 1].value) / std::max(keys[i].time - keys[i - 1].time, 1e-6f);
            if (i + 1 < keys.size())
                keys[i].outTangent =
                    (keys[i + 1].value - keys[i].value) / std::max(keys[i + 1].time - keys[i].time, 1e-6f);
        }
    }
    return engine::Curve(std::move(keys));
}

// Flags and texts differ just in how a value is read, so the caller passes `read` to turn the
// second item of each pair into a T. Unlike curves, these channels accept no object keys and no
// "interpolation".
template <class T, class Read>
ClipStepChannel<T> ReadSteps(const DataReader& channel, Read read) {
    channel.AllowOnly({"path", "property", "keys"});
    ClipStepChannel<T> out;
    out.path = channel.String("path", "");
    out.property = channel["property"].String();
    float last = 0.f;
    for (const auto& k : channel["keys"].Elements()) {
        auto pair = k.Elements();
        if (pair.size() != 2) k.Fail("a key is [time, value]");
        float t = ReadTime(pair[0], last);
        out.keys.emplace_back(t, read(pair[1]));
    }
    if (out.keys.empty()) channel["keys"].Fail("a channel needs at least one key");
    return out;
}

std::shared_ptr<AnimationClip> ReadClip(const DataReader& c) {
    c.AllowOnly({"name", "length", "loop", "curves", "flags", "texts", "events"});
    auto clip =
        std::make_shared<AnimationClip>(c["name"].String(), c.Number("length", 0.f), c.Bool("loop", false));
    // A negative length must have come from the file, as the default is 0, so c["length"] exists
    // here.
    if (clip->length < 0.f) c["length"].Fail("length must not be negative");
    if (auto curves = c.Find("curves")) {
        for (const auto& ch : curves->Elements()) {
            ch.AllowOnly({"path", "property", "interpolation", "keys"});
            clip->floats.push_back({ch.String("path", ""), ch["property"].String(), ReadCurve(ch)});
        }
    }
    if (auto flags = c.Find("flags"))
        for (const auto& ch : flags->Elements())
            clip->bools.push_back(ReadSteps<bool>(ch, [](const DataReader& v) { return v.Bool(); }));
    if (auto texts = c.Find("texts"))
        for (const auto& ch : texts->Elements())
            clip->texts.push_back(ReadSteps<std::string>(ch, [](const DataReader& v) { return v.String(); }));
    if (auto events = c.Find("events")) {
        // Events share one running time, so they must be listed in time order.
        float last = 0.f;
        for (const auto& e : events->Elements()) {
            e.AllowOnly({"time", "function", "string", "float", "int"});
            ClipEvent event;
            event.time = ReadTime(e["time"], last);
            event.function = e["function"].String();
            event.stringParameter = e.String("string", "");
            event.floatParameter = e.Number("float", 0.f);
            event.intParameter = e.Int("int", 0);
            clip->events.push_back(std::move(event));
        }
    }
    // Comes after the channels and events have been added, so it works on the complete clip.
    clip->Settle();
    return clip;
}

// The parameter's type decides which tests fit, so the parameters must be in the controller before
// a condition is read.
AnimatorCondition ReadCondition(const DataReader& c, const AnimatorController& controller) {
    c.AllowOnly({"parameter", "is", "greater", "less", "equals", "notEqual"});
    AnimatorCondition out;
    out.parameter = c["parameter"].String();
    const AnimatorParameter* p = controller.FindParameter(out.parameter);
    if (!p) c["parameter"].Fail(fmt::format("there is no parameter named \"{}\"", out.parameter));
    bool flag = p->type == AnimatorParameterType::Bool || p->type == AnimatorParameterType::Trigger;
    int tests = 0;
    // An "is" on a float or int parameter is not refused here; Validate reports a mode that does
    // not fit the type.
    if (auto is = c.Find("is")) {
        out.mode = is->Bool() ? ConditionMode::If : ConditionMode::IfNot;
        ++tests;
    }
    for (auto [key, mode] :
         {std::pair{"greater", ConditionMode::Greater}, std::pair{"less", ConditionMode::Less},
          std::pair{"equals", ConditionMode::Equals}, std::pair{"notEqual", ConditionMode::NotEqual}}) {
        if (auto v = c.Find(key)) {
            if (flag) v->Fail(fmt::format("\"{}\" is a flag; compare it with \"is\"", out.parameter));
            out.mode = mode;
            out.threshold = v->Number();
            ++tests;
        }
    }
    if (tests > 1) c.Fail("a condition makes one test");
    // A flag without a test keeps the struct's default mode, If. A number has no such default, so
    // it must name its comparison.
    if (tests == 0 && !flag)
        c.Fail(fmt::format("\"{}\" is a number; say \"greater\", \"less\", \"equals\" or \"notEqual\"",
                           out.parameter));
    // IfNot is set by "is" alone, so c["is"] is present when this fails.
    if (p->type == AnimatorParameterType::Trigger && out.mode == ConditionMode::IfNot)
        c["is"].Fail("a trigger can only be required to be set");
    return out;
}

// Members are looked up by name, so their order in the file does not matter. The controller is
// mutable while it is filled and is handed out as a pointer to const.
AnimatorControllerRef Read(const DataReader& root) {
    if (!root.IsObject()) root.Fail("an animator file holds one object");
    root.AllowOnly({"clips", "parameters", "states", "default", "transitions"});
    auto controller = std::make_shared<AnimatorController>();
    std::vector<std::shared_ptr<AnimationClip>> clips;
    if (auto list = root.Find("clips")) {
        for (const auto& c : list->Elements()) {
            auto clip = ReadClip(c);
            // States refer to clips by name, so a name must lead to one clip.
            for (const auto& other : clips)
                if (other->name == clip->name)
                    c["name"].Fail(fmt::format("a second clip named \"{}\"", clip->name));
            clips.push_back(std::move(clip));
        }
    }
    if (auto parameters = root.Find("parameters")) {
        for (const auto& [name, p] : parameters->Members()) {
            std::string type = p.String();
            AnimatorParameterType t = AnimatorParameterType::Bool;
            if (type == "trigger")
                t = AnimatorParameterType::Trigger;
            else if (type == "float")
                t = AnimatorParameterType::Float;
            else if (type == "int")
                t = AnimatorParameterType::Int;
            else if (type != "bool")
                p.Fail("expected \"bool\", \"trigger\", \"float\" or \"int\"");
            // The file gives just a type, so the default value stays 0: flags start clear and
            // numbers at zero.
            controller->AddParameter(name, t);
        }
    }
    auto states = root["states"].Elements();
    if (states.empty()) root["states"].Fail("an animator needs at least one state");
    for (const auto& s : states) {
        s.AllowOnly({"name", "clip", "speed"});
        std::string name = s["name"].String();
        if (controller->FindState(name)) s["name"].Fail(fmt::format("a second state named \"{}\"", name));
        AnimationClipRef clip;
        // Leaving "clip" out keeps the reference null, which is a valid state; naming a clip that
        // does not exist is an error.
        if (auto c = s.Find("clip")) {
            std::string clipName = c->String();
            for (const auto& candidate : clips)
                if (candidate->name == clipName) clip = candidate;
            if (!clip) c->Fail(fmt::format("there is no clip named \"{}\"", clipName));
        }
        controller->AddState(name, clip, s.Number("speed", 1.f));
    }
    if (auto d = root.Find("default")) {
        controller->defaultState = d->String();
        if (!controller->FindState(controller->defaultState))
            d->Fail(fmt::format("there is no state named \"{}\"", controller->defaultState));
    }
    if (auto transitions = root.Find("transitions")) {
        for (const auto& t : transitions->Elements()) {
            t.AllowOnly({"from", "to", "conditions", "exitTime", "toSelf"});
            AnimatorTransition out;
            out.from = t["from"].String();
            // The controller stores "any state" as an empty `from`, so "*" is translated before
            // any name lookup.
            if (out.from == "*")
                out.from.clear();
            else if (!controller->FindState(out.from))
                t["from"].Fail(fmt::format("there is no state named \"{}\"", out.from));
            out.to = t["to"].String();
            if (!controller->FindState(out.to))
                t["to"].Fail(fmt::format("there is no state named \"{}\"", out.to));
            if (auto conditions = t.Find("conditions"))
                for (const auto& c : conditions->Elements())
                    out.conditions.push_back(ReadCondition(c, *controller));
            if (auto exit = t.Find("exitTime")) {
                out.exitTime = exit->Number();
                // There is no upper limit, as normalized time goes on counting after the first
                // pass: 1.5 is halfway through the second.
                if (*out.exitTime < 0.f) exit->Fail("exit time must not be negative");
            }
            out.canTransitionToSelf = t.Bool("toSelf", false);
            if (out.conditions.empty() && !out.exitTime)
                t.Fail("a transition needs conditions or an exit time");
            controller->AddTransition(std::move(out));
        }
    }
    controller->Validate();
    return controller;
}

}  // namespace

// Parse runs outside the try, so its errors pass through as they are. An error from Validate knows
// no position in the file, so the place is left empty. `json` is a local that outlives the reader
// built on it.
AnimatorControllerRef ParseAnimatorController(std::string_view text, const std::string& file) {
    Json json = DataReader::Parse(text, file);
    try {
        return Read(DataReader(json, file));
    } catch (const std::invalid_argument& e) {
        throw DataFileError(file, "", e.what());  // what Validate found that the reading did not
    }
}

AnimatorControllerRef LoadAnimatorController(const std::string& path) {
    // Binary mode hands on the bytes unchanged, without newline translation on Windows.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataFileError(path, "", "cannot be read (missing, or no permission)");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseAnimatorController(text.str(), path);
}

}  // namespace engine
