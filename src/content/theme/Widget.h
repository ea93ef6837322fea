#pragma once

#include <string>

#include "content/theme/Theme.h"
#include "engine/ui/layout/Layout.h"

namespace Vrell::Content {

/// A rectangle of a screen under construction, to be placed or given children. Any component or object converts to
/// one. It is a builder's local value: what lasts is kept in a `Ref`.
class Box {
public:
    Box(Engine::SceneObject& object);
    Box(const Engine::Component& component) : Box(component.Owner()) {}
    /// Placed by `outside`, with its children going to `inside`.
    Box(Engine::RectTransform& outside, Engine::RectTransform& inside) : outer(&outside), inner(&inside) {}

    Engine::RectTransform& GetRect() const { return *outer; }
    Engine::SceneObject& Owner() const { return outer->Owner(); }
    /// Where its children go: a card's body, a list's content, a tile's face.
    Engine::RectTransform& Inside() const { return *inner; }

    /// What it asks of its parent's layout.
    Engine::LayoutElement& Wishes() const { return Owner().GetOrAddComponent<Engine::LayoutElement>(); }
    /// Makes it as large as its text or its layout asks, where no parent layout does that.
    void FitContent() const;

protected:
    void Pin(Engine::Align where, const Engine::Vec2& margin) const;
    void Stretch(const Engine::Padding& margin) const;
    void Dock(Engine::Edge edge, float thickness, float margin) const;
    void Resize(int axis, float size) const;
    Engine::LayoutGroup& Group() const { return inner->Require<Engine::LayoutGroup>(); }
    Engine::LineLayout& Line() const { return inner->Require<Engine::LineLayout>(); }

private:
    void LeaveLayout() const;

    Engine::RectTransform* outer;
    Engine::RectTransform* inner;
};

/// A `Box` and the component that makes it what it is. Its settings chain, and it converts to a `Ref` to that
/// component, or to its outer object, its transform or any other component there:
///
///     view.pauseButton = HudButton(view, "PAUSE", "pause").At(Align::TopRight);
template <class T>
class Widget : public Box {
public:
    Widget(T& main) : Box(main), component(&main) {}
    Widget(T& main, const Box& box) : Box(box), component(&main) {}

    T* operator->() const { return component; }
    T& operator*() const { return *component; }
    template <class U>
    operator Engine::Ref<U>() const {
        if constexpr (std::is_same_v<U, Engine::SceneObject>) {
            return Owner();
        } else if constexpr (std::is_same_v<U, Engine::Transform>) {
            return Owner().GetTransform();
        } else if constexpr (std::is_base_of_v<U, T>) {
            return component;
        } else {
            return Owner().template Require<U>();
        }
    }

    // These three take it out of its parent's layout, if there is one.

    /// At a corner, an edge or the middle of its parent. The margin counts inwards; on a centred axis, right or up.
    Widget At(Engine::Align where, const Engine::Vec2& margin) const {
        Pin(where, margin);
        return *this;
    }
    /// `Theme::kMargin` from the edges that it touches.
    Widget At(Engine::Align where) const {
        return At(where, glm::abs(Engine::FractionOf(where) * 2.0f - 1.0f) * Theme::kMargin);
    }
    /// Covers its parent.
    Widget Fill(const Engine::Padding& margin = {}) const {
        Stretch(margin);
        return *this;
    }
    /// Along the whole of one edge of its parent.
    Widget Along(Engine::Edge edge, float thickness, float margin = 0) const {
        Dock(edge, thickness, margin);
        return *this;
    }

    Widget Size(float width, float height) const { return Width(width).Height(height); }
    /// A text wraps at this width.
    Widget Width(float width) const {
        Resize(0, width);
        return *this;
    }
    Widget Height(float height) const {
        Resize(1, height);
        return *this;
    }
    /// Takes a share of the room left over in its row or column.
    Widget Grow(float share = 1) const {
        Wishes().flexibleSize = Engine::Vec2(share);
        return *this;
    }

    // For rows, columns, panels and cards.

    Widget Gap(float spacing) const {
        Line().spacing = spacing;
        return *this;
    }
    Widget Pad(const Engine::Padding& padding) const {
        Group().padding = padding;
        return *this;
    }
    /// Children keep their own sizes and gather there.
    Widget Gather(Engine::Align where) const {
        if (auto* line = dynamic_cast<Engine::LineLayout*>(&Group())) line->stretchAcross = false;
        Group().childAlignment = where;
        return *this;
    }
    /// Children share the whole length and fill the thickness.
    Widget Spread() const {
        Line().expandAlong = Line().stretchAcross = true;
        return *this;
    }

    // For texts and other graphics.

    Widget Tint(const Engine::Color& color) const {
        component->SetColor(color);
        return *this;
    }
    Widget FontSize(float size) const {
        component->EditStyle().size = size;
        return *this;
    }
    Widget Aligned(Engine::Align where) const {
        component->EditStyle().align = where;
        return *this;
    }

    Widget Named(const std::string& name) const {
        Owner().name = name;
        return *this;
    }
    Widget Hidden() const {
        Owner().SetActive(false);
        return *this;
    }

private:
    T* component;
};

/// An empty rectangle, 100 by 100 until it is placed.
Widget<Engine::RectTransform> Area(Box parent, std::string name);

/// A new child with a component of any type.
template <class T>
Widget<T> Child(Box parent, std::string name) {
    return Area(parent, std::move(name)).Owner().AddComponent<T>();
}

}  // namespace Vrell::Content
