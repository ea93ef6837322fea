#pragma once

#include <string>
#include <vector>

#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/catalogue/LevelDataset.h"
#include "game/mission/MissionLevelController.h"
#include "game/profile/SaveManager.h"
#include "game/views/GlobalViewStack.h"
#include "tests/support/EngineTest.h"

/// A director with no steps yet, which starts on the next frame, and the means to build a small level around it.
class MissionTest : public EngineTest {
protected:
    using MissionDirector = Vrell::LevelArchitecture::MissionSystem::MissionDirector;
    using Hub = Vrell::UI::GameEventSystem;

    /// A step on a new child of `parent`, in nobody's list.
    template <class Step>
    static Step& StepBelow(const Engine::Component& parent, const std::string& name = "Step") {
        auto& object = parent.Owner().AddChild(name);
        object.SetActive(false);
        return object.AddComponent<Step>();
    }
    template <class Step>
    Step& AddStep(const std::string& name = "Step") {
        auto& step = StepBelow<Step>(director, name);
        director.steps->emplace_back(step);
        return step;
    }

    /// Makes a catalogue with three levels of that mode, and selects one of them in the profile.
    static Vrell::LevelData& SelectLevel(Vrell::ModeType modeType, int index = 0) {
        const auto mode = std::make_shared<Vrell::ModeProfile>();
        mode->modeType = modeType;
        mode->levelsNeeded = 3;
        mode->SetUpLevels();
        const auto catalogue = Engine::Resources::Cached(Vrell::LevelDataset::kResourceName,
                                                         [] { return std::make_shared<Vrell::LevelDataset>(); });
        catalogue->allModes = {mode};
        Vrell::SaveManager::Data().currentActiveModeId = static_cast<int>(modeType);
        Vrell::SaveManager::GetModeData(modeType).selectedLevel = index;
        return *mode->levels.at(index);
    }

    /// The least that a view stack can push.
    template <class View>
    static Engine::Template BareView(std::function<void(View&)> setFields = {}) {
        return Engine::Template::Of<View>(Engine::ClassName(typeid(View)), [setFields](View& view) {
            view.Owner().template AddComponent<Engine::RectTransform>();
            view.Owner().template AddComponent<Engine::Canvas>();
            view.Owner().template AddComponent<Engine::CanvasGroup>();
            if (setFields) setFields(view);
        });
    }
    static void Offer(Vrell::UI::ViewStack& stack, std::vector<Engine::Template> views) {
        stack._templateCollections.push_back(std::make_shared<Vrell::UI::ViewCollection>());
        stack._templateCollections.back()->views = std::move(views);
    }
    static Vrell::UI::GlobalViewStack& AddScreens(std::vector<Engine::Template> views) {
        auto& stack = Spawn<Vrell::UI::GlobalViewStack>();
        Offer(stack, std::move(views));
        return stack;
    }

    /// From now on, each raise of the signal adds the word to `heard`.
    template <class... Args>
    void Note(Engine::Signal<Args...>& signal, const std::string& word) {
        signal.Subscribe(&director, [this, word] { heard.push_back(word); });
    }
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    ~MissionTest() override {
        // The listeners above must lapse before `heard` goes.
        if (mission) mission->DestroyNow();
    }

    std::vector<std::string> heard;
    MissionDirector& director = Spawn<MissionDirector>();

private:
    Engine::Ref<Engine::SceneObject> mission = director.Owner();
};
