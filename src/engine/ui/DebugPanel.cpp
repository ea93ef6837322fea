/*
 * Runs an ImGui context of its own for each panel and shows the result as the mesh of a canvas
 * graphic. Pointer events just record their state; OnFrame then places the rectangle, feeds the
 * pointer, raises onGui between NewFrame and Render, and copies the output for PopulateMesh.
 * ImGui's current context is global, so it is selected before use, and the static functions belong
 * inside onGui.
 */
#include "engine/ui/DebugPanel.h"

#include <utility>

#include <imgui.h>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace Engine {

DebugPanel& DebugPanel::Create(SceneObject& owner, const Vec2& corner, const Vec2& size, float fontSize) {
    constexpr int kInFrontOfAll = 10'000;
    Canvas& canvas = Canvas::Create("Debug canvas", kInFrontOfAll);
    canvas.GetTransform().SetParent(&owner.GetTransform());
    return canvas.GetRect().AddChild("Debug panel").Owner().AddComponent<DebugPanel>([&](DebugPanel& panel) {
        panel.screenCorner = corner;
        panel.screenSize = size;
        panel.context = {ImGui::CreateContext(), ImGui::DestroyContext};
        panel.LoadFont(fontSize);
    });
}

void DebugPanel::Label(const std::string& text) {
    // The fixed format keeps percent signs in the text from being read as placeholders.
    ImGui::TextWrapped("%s", text.c_str());
}

bool DebugPanel::Button(const std::string& text) {
    return ImGui::Button(text.c_str());
}

void DebugPanel::SameLine() {
    ImGui::SameLine();
}

void DebugPanel::OnPointerDown(const PointerEvent& event) {
    pointer = event.position;
    held = pressUnseen = true;
}

void DebugPanel::LoadFont(float fontSize) {
    ImGui::SetCurrentContext(context.get());
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui does not store window positions on disk.
    io.IniFilename = nullptr;
    ImFontConfig font;
    font.SizePixels = fontSize;
    io.Fonts->AddFontDefault(&font);

    unsigned char* coverage = nullptr;
    glm::ivec2 size;
    io.Fonts->GetTexDataAsAlpha8(&coverage, &size.x, &size.y);
    // The context owns those pixels, so the texture keeps it alive.
    glyphs = Texture::Painted(size.x, size.y, [coverage, size, owner = context](Vec2 uv) {
        // A coordinate of exactly 1 would index one past the edge, so it is held to the last
        // pixel.
        const glm::ivec2 pixel = glm::min(glm::ivec2(uv * Vec2(size)), size - 1);
        return kWhite.WithAlpha(static_cast<float>(coverage[pixel.y * size.x + pixel.x]) / 255);
    });
    glyphs->filter = Texture::Filter::Linear;
}

void DebugPanel::OnFrame() {
    // Sizes are given in pixels but placed in canvas units: at a scale factor of 2, a panel of 300
    // pixels takes 150 units.
    const float unitsPerPixel = 1 / GetRect().RootCanvas()->ScaleFactor();
    GetRect().Place(Align::TopLeft, Vec2{screenCorner.x, -screenCorner.y} * unitsPerPixel, screenSize * unitsPerPixel);

    ImGui::SetCurrentContext(context.get());
    ImGui::GetIO().DisplaySize = {screenSize.x, screenSize.y};
    // ImGui needs a time step above zero, which a frame of no length would not give.
    ImGui::GetIO().DeltaTime = std::max(Time::UnscaledDelta(), 0.001f);
    FeedPointer();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("Panel", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    // A listener that throws must not skip End and Render, which ImGui needs to close its frame.
    Guarded("DebugPanel", [this] { onGui.Raise(); });
    ImGui::End();
    ImGui::Render();
    KeepDrawing(unitsPerPixel);
}

void DebugPanel::FeedPointer() {
    ImGuiIO& io = ImGui::GetIO();
    // The inner exchange uses up an unseen press, the outer one yields the last frame's state. A
    // press and release between two frames thus reads as down now and up in the next.
    const bool wasDown = std::exchange(io.MouseDown[0], std::exchange(pressUnseen, false) || held);
    // Pointers count from the bottom of the screen, ImGui from the panel's top: on a screen 1080
    // high, y 1000 with a corner at 20 gives 60.
    const Vec2 fromTopLeft = Vec2{pointer.x, static_cast<float>(Screen::Size().y) - pointer.y} - screenCorner;
    // The position also holds in the frame of the release, because a button fires when released
    // under the pointer. Otherwise it lies outside, so nothing looks hovered.
    io.MousePos = io.MouseDown[0] || wasDown ? ImVec2{fromTopLeft.x, fromTopLeft.y} : ImVec2{-1, -1};
}

void DebugPanel::KeepDrawing(float unitsPerPixel) {
    drawn.Clear();
    const ImDrawData& data = *ImGui::GetDrawData();
    for (int i = 0; i < data.CmdListsCount; ++i) {
        // Each command list numbers its vertices from 0. If 100 are already stored, its index 3
        // becomes 103.
        const auto first = static_cast<std::uint32_t>(drawn.vertices.size());
        for (const ImDrawVert& vertex : data.CmdLists[i]->VtxBuffer) {
            const ImU32 rgba = vertex.col;
            drawn.vertices.push_back({.position = Vec3{vertex.pos.x, -vertex.pos.y, 0} * unitsPerPixel,
                                      .color = ColorBytes(rgba, rgba >> 8, rgba >> 16, rgba >> 24),
                                      .uv0 = {vertex.uv.x, vertex.uv.y, 0, 0}});
        }
        for (const ImDrawIdx index : data.CmdLists[i]->IdxBuffer) drawn.indices.push_back(first + index);
    }
    SetVerticesDirty();
}

}  // namespace Engine
