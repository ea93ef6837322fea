/*
 * Tracks object lifetimes through reusable slots, each holding a generation number. An object
 * copies its slot's number when it is made, and expiring raises the number, so every older handle
 * stops matching even after another object takes the slot.
 */
#include "engine/core/Ref.h"

#include <cstdlib>
#include <deque>
#include <memory>
#include <vector>

#include <cxxabi.h>

namespace Engine {
namespace {

struct Slots {
    std::deque<std::uint32_t> generations;  ///< A deque, because handles point into it.
    std::vector<std::uint32_t*> vacant;
};

Slots& AllSlots() {
    static auto* slots = new Slots;  // Never freed: objects with static storage may die after any other static.
    return *slots;
}

}  // namespace

Object::Object() {
    Slots& slots = AllSlots();
    if (slots.vacant.empty()) slots.vacant.push_back(&slots.generations.emplace_back());
    life.slot = slots.vacant.back();
    life.generation = *life.slot;
    slots.vacant.pop_back();
}

Object::~Object() {
    Expire();
}

// A second call does nothing, so a derived class may expire early and the destructor still won't
// list the slot as vacant twice, which would let two objects share it.
void Object::Expire() {
    if (!life.IsAlive()) return;
    ++*life.slot;
    AllSlots().vacant.push_back(life.slot);
}

std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching back from the first '<' leaves template arguments whole: "Engine::Ref<Game::Car>"
    // becomes "Ref<Game::Car>".
    const auto scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowAbsentRef() {
    throw AbsentError("followed a reference that is unset or whose target was destroyed");
}

}  // namespace Engine
