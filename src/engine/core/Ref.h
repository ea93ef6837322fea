#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Engine {

/// Names one life of one object: a slot, and the generation that the slot had when the object took it.
class Lifetime {
public:
    bool IsAlive() const { return slot != nullptr && *slot == generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;
    std::uint32_t* slot = nullptr;
    std::uint32_t generation = 0;
};

/// Base of everything that a `Ref` can point at. Objects are made and destroyed on the main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Lifetime Life() const { return life; }

protected:
    /// Makes every `Ref` to this object read as absent, ahead of the release of its memory.
    void Expire();

private:
    Lifetime life;
};

/// The name of a class without its namespace, such as "DelayStep".
std::string ClassName(const std::type_info& type);

/// Thrown when an absent `Ref` is followed or a required component is missing.
class AbsentError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowAbsentRef();

/// A handle that owns nothing and reads as absent once its target is destroyed. It converts to a plain pointer (null
/// when absent), so it is tested, compared and passed like one. `T` may be incomplete wherever no `Ref` is assigned.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object), life(object ? object->Life() : Lifetime{}) {}
    Ref(T& object) : target(&object), life(object.Life()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life.IsAlive()) ThrowAbsentRef();
        return target;
    }

private:
    T* target = nullptr;
    Lifetime life;
};

}  // namespace Engine
