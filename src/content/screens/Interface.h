#pragma once

#include "content/theme/Panels.h"
#include "engine/scene/Resources.h"
#include "game/views/GlobalViewStack.h"

namespace Vrell::Content {

/// Sorting orders of the canvases, from the back. Each view of a stack takes one more than the view below it.
namespace SortingOrder {
constexpr int kUnderViews = -10;  ///< For what belongs to the scene more than to a screen.
constexpr int kViews = 100;
constexpr int kAboveViews = 300;  ///< For what stays while views come and go.
constexpr int kHouseCards = 400;
constexpr int kModalWindows = 500;
constexpr int kCovers = 1000;
}  // namespace SortingOrder

/// The names of the view templates begin with this.
constexpr const char* kViewPrefix = "Views/";

/// Registers the template of a view, whose root is made ready for `builder`.
template <class View>
void RegisterView(void (*builder)(View&)) {
    const auto complete = [builder](View& view) {
        ViewRoot(view);
        builder(view);
    };
    Engine::Resources::Register(Engine::Template::Of<View>(kViewPrefix + Engine::ClassName(typeid(View)), complete));
}

/// Every view that has been registered, for a stack to push by type.
std::shared_ptr<UI::ViewCollection> AllViews();

/// For a scene's builder: a canvas with the global view stack on it, and the covers unless an earlier scene left them.
UI::GlobalViewStack& BuildInterface();

}  // namespace Vrell::Content
