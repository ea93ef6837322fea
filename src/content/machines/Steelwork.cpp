/*
 * Supplies the parts, sounds and steel shapes that the cranes are assembled from. The shape
 * functions append to the caller's MeshBuilder and most set their own paint, so callers choose a
 * paint again afterwards. The sound helpers build on AddSpeaker, which puts the source on a child
 * object: AddLoop leaves switching that child to its user, while SoundWhileMoving adds a component
 * that watches the part and fades the sound by itself.
 */
#include "content/machines/Steelwork.h"

#include <utility>

#include "content/props/Materials.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"

using namespace Engine;

namespace Vrell::Content::Steelwork {
namespace {

// Compares the part's local pose with that of the frame before, so a part that is merely carried
// along by its parent stays silent. It belongs on the moving part, not on the speaker, and needs
// its source set before the first late frame.
class MotionSound : public Component {
public:
    Ref<AudioSource> source;

protected:
    // Without this the first comparison would be against an empty pose and count as movement.
    void OnFirstFrame() override { lastPose = Pose(); }
    void OnLateFrame() override {
        constexpr float kFadeRate = 7;
        // The exchange stores the new pose and yields the old one, so a single exact comparison
        // both detects movement and prepares the next frame.
        const bool isMoving = std::exchange(lastPose, Pose()) != Pose();
        // At 7 per second a full fade takes about 0.14 seconds, which smooths starts and stops.
        // The source is stopped once the volume is back at 0.
        source->volume = MoveTowards(source->volume, isMoving ? 1.0f : 0.0f, kFadeRate * Time::Delta());
        source->SetPlaying(source->volume > 0);
    }

private:
    std::tuple<Vec3, Quat, Vec3> Pose() const {
        const Transform& part = GetTransform();
        return {part.LocalPosition(), part.LocalRotation(), part.LocalScale()};
    }

    std::tuple<Vec3, Quat, Vec3> lastPose;
};

// Rounds to the nearest whole number of pieces but gives at least 1, so callers can divide by it
// even when both ends coincide.
int CountAlong(const Vec3& from, const Vec3& to, float spacing) {
    return std::max(1, static_cast<int>(std::round(glm::distance(from, to) / spacing)));
}

}  // namespace

SceneObject& AddPart(SceneObject& parent, std::string name, const Vec3& position, const Model::Shape& shape) {
    // Without a renderer the child still exists under the same name and position, but the shape
    // function never runs, so nothing else may depend on it.
    if (!Renderer::IsStarted()) return parent.AddChild(std::move(name), position);
    MeshBuilder mesh;
    shape(mesh);
    return mesh.AddTo(parent, std::move(name), position).Owner();
}

AudioSource& AddSpeaker(SceneObject& parent, Sound sound) {
    auto& source = parent.AddChild("Sound").AddComponent<AudioSource>();
    source.clip = Clip(sound);
    source.spatial = true;
    source.minDistance = 35;
    return source;
}

SceneObject& AddLoop(SceneObject& parent, Sound sound) {
    AudioSource& source = AddSpeaker(parent, sound);
    source.loop = source.playOnEnable = true;
    // Only the speaker's own object is switched off, so the part that carries it stays active.
    source.Owner().SetActive(false);
    return source.Owner();
}

void SoundWhileMoving(SceneObject& part, Sound sound, float pitch) {
    AudioSource& source = AddSpeaker(part, sound);
    source.loop = true;
    source.volume = 0;
    source.pitch = pitch;
    part.AddComponent<MotionSound>().source = source;
}

// Goes round the section one side at a time, drawing the chord of the side's first corner, so no
// chord is drawn twice. There must be at least 1 bay, since joint divides by the count.
void Lattice(MeshBuilder& mesh, const Vec3& from, const Vec3& to, const Points& section, int bays, float chord) {
    const Vec2 brace(chord * 0.55f);
    const auto joint = [&](int bay) { return Lerp(from, to, static_cast<float>(bay) / static_cast<float>(bays)); };
    for (std::size_t corner = 0; corner < section.size(); ++corner) {
        const std::array sides{section[corner], section[(corner + 1) % section.size()]};
        mesh.Beam(from + sides[0], to + sides[0], Vec2(chord));
        for (int bay = 0; bay <= bays; ++bay) {
            // Cross members stand at every second joint and at the last, so an odd count of bays
            // is closed off too.
            if (bay % 2 == 0 || bay == bays) mesh.Beam(joint(bay) + sides[0], joint(bay) + sides[1], brace);
            // The parity swaps the corners: bay 0 runs from the first to the second, bay 1 back
            // again, which makes one unbroken zigzag.
            if (bay < bays) mesh.Beam(joint(bay) + sides[bay % 2], joint(bay + 1) + sides[1 - bay % 2], brace);
        }
    }
}

void WarningBeam(MeshBuilder& mesh, const Vec3& from, const Vec3& to, const Vec2& thickness) {
    // Setting the lowest bit makes the count odd, so both ends are yellow. A beam of 2.6 rounds to
    // 6 pieces and gets 7.
    const int stripes = CountAlong(from, to, 0.45f) | 1;
    const Vec3 stripe = (to - from) / static_cast<float>(stripes);
    for (int i = 0; i < stripes; ++i) {
        const Vec3 start = from + stripe * static_cast<float>(i);
        mesh.Paint(i % 2 == 0 ? kYellow : kDark).Beam(start, start + stripe, thickness);
    }
}

void Handrail(MeshBuilder& mesh, const Vec3& from, const Vec3& to) {
    for (const float height : {0.55f, 1.05f}) mesh.Beam(from + kUp * height, to + kUp * height, Vec2(0.06f));
    // One more post than gaps, so that both ends have one: 28.2 gives 16 gaps and 17 posts.
    mesh.Row(from, to, CountAlong(from, to, 1.8f) + 1, [&] { mesh.Box(kUp * 0.52f, {0.06f, 1.05f, 0.06f}); });
}

void Ladder(MeshBuilder& mesh, const Vec3& foot, float height) {
    mesh.At(foot, [&] {
        mesh.Mirrored([&] { mesh.Box({0.25f, height / 2, 0}, {0.05f, height, 0.05f}); });
        // The count is cut down to a whole number, so a ladder of 12 has 26 rungs.
        mesh.Row(kUp * 0.3f, kUp * (height - 0.1f), static_cast<int>(height / 0.45f), [&] {
            mesh.Box({}, {0.5f, 0.04f, 0.04f});
        });
    });
}

void Cabin(MeshBuilder& mesh, const Vec3& foot, const Color& color) {
    mesh.At(foot, [&] {
        mesh.Use(Materials::Glass(), Color::Hex(0x1B3040));
        // The top is 0.3 longer and shifted 0.15 forward, so the back stays upright at -0.9 while
        // the front leans from 0.9 to 1.2. The corner beams below follow the same slope.
        mesh.TaperedBox({0, 1.35f, 0}, {1.4f, 1.1f, 1.8f}, {1.4f, 2.1f}, {0, 0.15f});
        mesh.Use(Materials::Matte(), color).Box({0, 0.4f, 0}, {1.5f, 0.8f, 1.9f}, 0.08f);
        mesh.Box({0, 1.97f, 0.15f}, {1.56f, 0.16f, 2.3f}, 0.05f);
        mesh.Mirrored([&] {
            mesh.Beam({0.7f, 0.8f, 0.9f}, {0.7f, 1.9f, 1.2f}, Vec2(0.09f));
            mesh.Box({0.68f, 1.35f, -0.78f}, {0.12f, 1.1f, 0.3f});
        });
    });
}

void Drum(MeshBuilder& mesh, const Vec3& centre, float radius, float width) {
    mesh.At(centre, [&] {
        mesh.Paint(kDark).Cylinder({-width / 2, 0, 0}, {width / 2, 0, 0}, radius * 0.8f, 12);
        // The flanges sit outside the given width, making the drum 0.16 wider overall.
        mesh.Paint(kGrey).Mirrored([&] { mesh.Cylinder({width / 2, 0, 0}, {width / 2 + 0.08f, 0, 0}, radius, 12); });
    });
}

}  // namespace Vrell::Content::Steelwork
