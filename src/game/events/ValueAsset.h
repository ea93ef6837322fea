#pragma once

#include <string>
#include <utility>

#include "engine/core/Asset.h"

namespace Vrell {

/// One value that content shares between the components it wires together. It is never saved.
template <class T>
class ValueAsset : public Engine::Asset {
public:
    T value{};

    const T& GetValue() const { return value; }
    void SetValue(T input) { value = std::move(input); }
};

using BoolValue = ValueAsset<bool>;
using FloatValue = ValueAsset<float>;
using IntValue = ValueAsset<int>;
using StringValue = ValueAsset<std::string>;

}  // namespace Vrell
