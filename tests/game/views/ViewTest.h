#pragma once

#include "game/views/GlobalViewStack.h"
#include "tests/support/EngineTest.h"

/// A global view stack whose views are bare: a canvas, a canvas group, and whatever the test adds.
class ViewTest : public EngineTest {
protected:
    ViewTest() { stack._templateCollections = {nullptr, collection}; }

    template <class View>
    void Offer(std::function<void(View&)> complete = {}) {
        collection->views.push_back(Engine::Template::Of<View>("View", [complete](View& view) {
            view.Owner().template AddComponent<Engine::Canvas>().GetRect();
            view.Owner().template AddComponent<Engine::CanvasGroup>();
            if (complete) complete(view);
        }));
    }

    std::shared_ptr<Vrell::UI::ViewCollection> collection = std::make_shared<Vrell::UI::ViewCollection>();
    Vrell::UI::GlobalViewStack& stack =
        Engine::Canvas::Create("Screens").Owner().AddComponent<Vrell::UI::GlobalViewStack>();
};
