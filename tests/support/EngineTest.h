#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

/// Gives each test a fresh engine with an empty data folder, steps its time and captures its log. An error line that
/// the test has not asked for with `TakeError` fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrameSeconds = 0.02f;  ///< One physics step a frame.

    EngineTest();
    ~EngineTest() override;

    void Frames(int count = 1);
    /// Runs frames for that much real time.
    void RunFor(float seconds);
    /// Runs frames until the condition holds; false when it still does not after `limitSeconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 10);

    /// Quits and starts a new run on the same data folder, as a second launch would.
    void Relaunch();

    /// A new active object with one component, whose fields are set before its creation hook runs.
    template <class T>
    static T& Spawn(const std::function<void(T&)>& setFields = {}) {
        return Engine::SceneObject::Create(Engine::ClassName(typeid(T))).template AddComponent<T>(setFields);
    }

    /// How many lines of any level contain the text.
    int Logged(std::string_view text) const;
    /// Whether an error line contains the text. All that do count as expected from here on.
    [[nodiscard]] bool TakeError(std::string_view text);

    const std::filesystem::path& DataFolder() const { return folder.Path(); }
    Engine::Runtime& Game() { return *runtime; }

private:
    void Launch();

    Engine::Folders::Temporary folder;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    std::optional<Engine::Runtime> runtime;
};
