#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace Engine {

/// Data that belongs to no scene: a table, a mesh, a sound. Whoever uses an asset holds it by `std::shared_ptr`.
class Asset : public Object {
public:
    std::string name;
};

}  // namespace Engine
