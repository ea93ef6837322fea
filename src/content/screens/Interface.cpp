/*
 * Creates the stack that shows the views, and gives it the templates registered under the view
 * prefix by the time it is built.
 */
#include "content/screens/Interface.h"

#include "content/screens/Covers.h"

using namespace Engine;

namespace Vrell::Content {

std::shared_ptr<UI::ViewCollection> AllViews() {
    auto collection = std::make_shared<UI::ViewCollection>();
    collection->views = Resources::LoadTemplates(kViewPrefix);
    return collection;
}

UI::GlobalViewStack& BuildInterface() {
    // Covers that already exist are kept, so building the interface again does not add a second
    // set.
    if (!SwipeTransitionManager::Instance()) BuildCovers();
    auto& stack = Canvas::Create("Interface").Owner().AddComponent<UI::GlobalViewStack>();
    stack._orderOffset = SortingOrder::kViews;
    stack._templateCollections = {AllViews()};
    return stack;
}

}  // namespace Vrell::Content
