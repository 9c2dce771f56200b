/*
 * Gives the rival tests a simulated engine in a temporary folder, a registered rival template and
 * a record of the log. The template's figure is a fake that notes what it is told, so the tests
 * need no real skins or animations. Frames run only when a test calls Frame or RunFor, which move
 * the clock and the engine together. Helpers write recordings to disk in the game's own format,
 * and the destructor removes the folder again.
 */
#pragma once

#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "gameplay/rivals/recording/recording_format.h"
#include "gameplay/rivals/replay/bot_controller.h"
#include "gameplay/rivals/replay/bot_info.h"
#include "gameplay/rivals/replay/bot_view.h"
#include "gameplay/rivals/replay/rival_figure.h"
#include "gameplay/rivals/replay/rival_template.h"

namespace Lumiro::fixtures {

/// A figure that remembers what it was asked to show.
class FakeFigure final : public engine::Component, public Bots::IRivalFigure {
public:
    // HasAnimation answers from this list, so a test can take a name out to act as a figure that
    // lacks it.
    std::vector<std::string> animations{"idle", "run", "jump", "death", "win"};
    // Names in the order they were asked for, repeats included. The last one counts as the current
    // animation.
    std::vector<std::string> played;
    std::string skinName;
    std::vector<std::string> skinParts;
    float opacity = 1.f;
    std::string nickname;

    bool HasAnimation(std::string_view name) const override {
        return std::find(animations.begin(), animations.end(), name) != animations.end();
    }
    // The name is recorded without checking it against the list above; the other two arguments are
    // dropped.
    void PlayAnimation(std::string_view name, bool, float) override { played.emplace_back(name); }
    std::string CurrentAnimation() const override { return played.empty() ? std::string() : played.back(); }
    void ShowSkin(std::string_view name, std::span<const std::string> parts) override {
        skinName = name;
        skinParts.assign(parts.begin(), parts.end());
    }
    void SetOpacity(float value) override { opacity = value; }
    void SetNickname(std::string_view value) override { nickname = value; }
};

/// The component of that type on `object` (throws without one, which a test then reports).
template <class T>
T& Need(const engine::Object& object) {
    // Get answers null when the object has no such component. Throwing with the type and the
    // object's name tells more than a crash on the null pointer would.
    T* found = object.Get<T>();
    if (!found) throw std::logic_error("no " + engine::TypeName<T>() + " on " + object.Name());
    return *found;
}

/// The rival's view (throws without one, which a test then reports).
inline Bots::BotView& ViewOf(const Bots::BotInfo& bot) {
    Bots::BotView* view = bot.View();
    if (!view) throw std::logic_error("a rival without a view");
    return *view;
}

/// A simulated engine over a fresh data folder, with the log's lines kept and a rival template
/// ("Rival": a fake figure, a view, a controller and the BotInfo) registered.
class RivalsFixture : public ::testing::Test {
protected:
    RivalsFixture()
        : root(MakeTempFolder()), engine(std::make_unique<engine::Engine>(clock, Settings(root))) {
        engine->GetLog().SetEchoLevel(engine::LogKind::Exception);
        // Each message is kept without its tags, so tests can search plain text. Errors and
        // exceptions go into both lists, which lets a test count them apart from the rest.
        engine->GetLog().AddListener([this](engine::LogKind kind, std::string_view message) {
            std::string plain = engine::Log::StripTags(message);
            lines.push_back(plain);
            if (kind == engine::LogKind::Error || kind == engine::LogKind::Exception) errors.push_back(plain);
        });
        Bots::RivalTemplate rival;
        // The parameter root is the rival's root object. It hides the fixture's member of the same
        // name, which is the folder.
        rival.addFigure = [](engine::Object& root) { root.Add<FakeFigure>(); };
        // The template is captured by value, because the local variable is gone when a test later
        // instantiates a rival.
        engine->GetWorld().RegisterTemplate(Bots::RivalTemplate::Name,
                                            [rival](engine::Object& root) { rival.Build(root); });
    }
    ~RivalsFixture() override {
        // The engine goes first. Its log listener writes into lines and errors, so these must
        // still exist while it shuts down, and the folder must not vanish while the engine is
        // alive.
        engine.reset();
        std::error_code ec;
        // With an error code remove_all reports trouble without throwing; an exception leaving a
        // destructor would end the program.
        std::filesystem::remove_all(root, ec);
    }

    static std::filesystem::path MakeTempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumiro-rivals-XXXXXX").string();
        // mkdtemp replaces the six X in place, so afterwards pattern holds the name of the folder
        // it created.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        return pattern;
    }
    static engine::EngineSettings Settings(const std::filesystem::path& folder) {
        engine::EngineSettings settings;
        settings.folders.dataDir = folder / "data";
        return settings;
    }

    /// One frame of `seconds`.
    void Frame(double seconds = 1.0 / 60.0) {
        // The clock moves first, so code that reads the time during the frame sees the new time.
        clock.Advance(seconds);
        engine->RunFrame(seconds);
    }
    void RunFor(double seconds, double frame = 1.0 / 60.0) {
        // The small margin absorbs rounding in the summed steps. Without it, a sum that ends a
        // hair below the goal would run one frame too many.
        for (double t = 0; t < seconds - 1e-9; t += frame) Frame(frame);
    }

    static void Put(const std::filesystem::path& p, const std::string& bytes) {
        std::filesystem::create_directories(p.parent_path());
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement and can be read straight away.
        std::ofstream(p, std::ios::binary) << bytes;
    }
    /// A small valid recording: `count` frames 0.2 s apart, running right from x = `startX`.
    static RecordingData Run(int count, float startX = 0.f) {
        // One unit in 0.2 s is 5 units a second. Run(200, 500) goes from x 500 to 699 and lasts
        // 199 * 0.2 = 39.8 s. The times start at 10, not 0, and a count of 0 gives a recording
        // without frames.
        RecordingData data;
        for (int i = 0; i < count; ++i)
            data.frames.emplace_back(engine::Vec2(startX + static_cast<float>(i), 0.f),
                                     Character::ViewState::Run, 10.f + 0.2f * static_cast<float>(i), false);
        return data;
    }
    std::filesystem::path WriteRecording(const std::string& name, const RecordingData& data) {
        auto file = root / "levels" / name;
        Put(file, RecordingFormat::ToText(data));
        return file;
    }

    [[nodiscard]] bool Logged(std::string_view part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    [[nodiscard]] engine::Scene& ActiveScene() { return engine->GetWorld().ActiveScene(); }

    // The order of these members matters: root and clock are built before the engine, whose
    // construction uses both.
    std::filesystem::path root;
    engine::SimulatedClock clock;
    std::unique_ptr<engine::Engine> engine;
    std::vector<std::string> lines, errors;
};

}  // namespace Lumiro::fixtures
