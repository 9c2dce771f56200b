/*
 * Gives each menu test its own engine, player record and canvas, and moves time only when the test
 * asks. SetUp creates everything the helpers use, so a derived fixture has to call it before its
 * own work. Tests then add elements under the canvas and step with Frame or Run, while logged
 * errors gather in a list they can check. The scene owns the elements, so references to them end
 * when TearDown resets the engine.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/template/flags/player_prefs_storage.h"
#include "foundation/template/repository/user.h"
#include "foundation/template/repository/user_repository.h"

namespace menus_test {

/// A fresh engine on a simulated clock with its data in a temporary folder, the preference flags, a
/// loaded (empty) player record and a 1920 x 1080 screen-overlay canvas. Errors and exceptions of the
/// log are collected.
struct MenusFixture : ::testing::Test {
    std::filesystem::path root;
    engine::SimulatedClock clock;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<Corvel::PlayerPrefsStorage> prefs;
    std::shared_ptr<Corvel::Repository::UserRepository> repository;
    engine::Object* canvas = nullptr;
    std::vector<std::string> errors;

    void SetUp() override {
        // mkdtemp writes the final name over the X characters in place, so the path is read from
        // `pattern` only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "lumiro-menus-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        engine::EngineSettings settings;
        settings.folders.dataDir = root / "data";
        engine = std::make_unique<engine::Engine>(clock, settings);
        engine->GetRenderer().SetTargetSize(1920, 1080);
        engine->GetLog().SetEchoLevel(engine::LogKind::Exception);
        engine->GetLog().AddListener([this](engine::LogKind kind, std::string_view message) {
            if (kind == engine::LogKind::Error || kind == engine::LogKind::Exception)
                errors.push_back(engine::Log::StripTags(message));
        });
        prefs = std::make_unique<Corvel::PlayerPrefsStorage>(engine->GetPreferences());
        repository = std::make_shared<Corvel::Repository::UserRepository>(
            Corvel::Repository::UserRepository::Settings{});
        repository->SetData(std::make_shared<Corvel::Repository::User>(), [] {});
        canvas = &Scene().CreateObject("Canvas");
        canvas->Add<engine::RectTransform>();
        canvas->Add<engine::Canvas>();
    }
    void TearDown() override {
        // The flags were built on the engine's preferences, so they go first. The folder is
        // removed last, once the engine is gone, and the error code keeps a failed removal from
        // throwing.
        prefs.reset();
        engine.reset();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    engine::Scene& Scene() { return engine->GetWorld().ActiveScene(); }
    engine::World& World() { return engine->GetWorld(); }

    void Frame(double seconds = 1.0 / 60.0) {
        // The clock and the engine get the same step, so time read from either agrees.
        clock.Advance(seconds);
        engine->RunFrame(seconds);
    }
    /// Runs frames of 1/60 s for about `seconds`.
    void Run(double seconds) {
        // The 0.5 rounds to the nearest frame: Run(0.55) gives 33 frames. Without it, a product
        // just below a whole number would lose one.
        for (int i = 0, n = static_cast<int>(seconds * 60.0 + 0.5); i < n; ++i) Frame();
    }
    /// A child element of `parent` (the canvas when null), `size` canvas units, at the centre.
    engine::Object& Element(std::string name, engine::Vec2 size = {100.f, 100.f},
                            engine::Object* parent = nullptr) {
        engine::Object& o = (parent ? *parent : *canvas).CreateChild(std::move(name));
        auto& rect = o.Add<engine::RectTransform>();
        rect.SetSizeDelta(size);
        return o;
    }
};

}  // namespace menus_test
