#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace Vrell::UI {

/// Reuses the items of a list that is rebuilt often: take one for each entry, then discard the rest.
template <class T>
class UIPool {
public:
    UIPool(Engine::Template itemTemplate, Engine::Transform& parent)
        : _template(std::move(itemTemplate)), _parent(parent) {}

    T& GetInstance() {
        if (_index == _instances.size()) _instances.emplace_back(_template.Instantiate(_parent).template Require<T>());
        T& item = *_instances[_index++];
        item.Owner().SetActive(true);
        return item;
    }

    /// Hides the items that were not taken, and starts over.
    void DiscardRest() {
        for (; _index < _instances.size(); ++_index) _instances[_index]->Owner().SetActive(false);
        ResetCounter();
    }

    void ResetCounter() { _index = 0; }

    void Dispose() {
        ResetCounter();
        for (T* item : std::exchange(_instances, {})) {
            if (item) item->Owner().Destroy();
        }
    }

private:
    Engine::Template _template;
    Engine::Ref<Engine::Transform> _parent;
    std::vector<Engine::Ref<T>> _instances;
    std::size_t _index = 0;
};

}  // namespace Vrell::UI
