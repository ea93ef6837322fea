#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/physics/Collision.h"

/// Writes down the contacts of its object, as "enter Zone" or "hit Block".
class ContactLog : public Engine::Component {
public:
    Engine::Collision lastHit;

    /// The lines since the last call.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

protected:
    void OnColliderEntered(Engine::Collider& other) override { lines.push_back("enter " + other.Name()); }
    void OnColliderExited(Engine::Collider& other) override { lines.push_back("exit " + other.Name()); }
    void OnCollisionBegan(const Engine::Collision& collision) override {
        lines.push_back("hit " + collision.collider->Name());
        lastHit = collision;
    }
    void OnCollisionEnded(const Engine::Collision& collision) override {
        lines.push_back("part " + collision.collider->Name());
    }

private:
    std::vector<std::string> lines;
};
