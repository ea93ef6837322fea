/*
 * Draws small scenes and checks single pixels and the renderer's counts of draws and triangles. A
 * test places boxes, lights or effects before the fixture's camera, and ColorAt takes a picture
 * and reads the pixel where a world point falls. Renderer::Statistics() is read after a picture
 * and describes that one, so the order of the two matters. Many tests change a scene that has been
 * drawn once already, because merged scenery, shadows and textures are kept from picture to
 * picture and have to follow the change.
 */
#include <stb/stb_image.h>

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Portrait.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/LensFlare.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/Shapes.h"
#include "engine/render/pipeline/StaticScenery.h"
#include "engine/scene/Scenes.h"
#include "tests/support/DrawingTest.h"

using namespace Engine;

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

MATCHER_P(Looks, wanted, "") {
    *result_listener << fmt::format("which is ({:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b);
    // Alpha is left out, and the distance runs over the three channels together, so one channel
    // alone may be off by just under 0.04.
    return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(wanted.r, wanted.g, wanted.b)) < 0.04f;
}

std::shared_ptr<Material> Unlit(const Color& color) {
    return Material::Make({.color = color, .unlit = true});
}

/// A camera at the origin that looks along +Z into the dark.
class RendererTest : public DrawingTest {
protected:
    // The lowest quality draws no shadows, so tests that need them raise the level themselves.
    RendererTest() {
        camera.clear = Camera::Clear::Color;
        Screen::SetQualityLevel(0);
    }

    // The size goes into the mesh and not into the transform, whose scale stays 1.
    static MeshRenderer& Box(const Vec3& position, std::shared_ptr<Material> material, const Vec3& size = Vec3(1)) {
        SceneObject& object = SceneObject::Create("Box");
        object.GetTransform().SetPosition(position);
        return MeshRenderer::Add(object, Mesh::Box(size), std::move(material));
    }
    template <class T>
    static T& SpawnAt(const Vec3& position, const Quat& rotation = {}) {
        T& component = Spawn<T>();
        component.GetTransform().SetPositionAndRotation(position, rotation);
        return component;
    }

    // Takes a new picture at each call, so changes made since the last one are seen and the
    // statistics are renewed. The result is the colour of whatever is nearest along the line to
    // the point, not of a thing at the point itself. The point must lie in front of the camera and
    // on the screen.
    Color ColorAt(const Vec3& point) {
        const glm::ivec2 pixel(camera.WorldToScreen(point));
        return Picture().At(pixel.x, pixel.y);
    }

    Camera& camera = Spawn<Camera>();
};

TEST_F(RendererTest, ThingsAppearWhereTheCameraSaysAndNearerOnesHideFartherOnes) {
    Box({0, 0, 20}, Unlit(kBlue), {8, 8, 1});
    Box({0, 0, 10}, Unlit(kRed));
    Box({6, 3, 10}, Unlit(kGreen));
    Box({0, 0, -10}, Unlit(kGreen));

    EXPECT_THAT(ColorAt({0, 0, 10}), Looks(kRed));
    // The line to this point passes z = 10 at (1.5, 1.5), beside the red box, and meets the blue
    // one, which reaches 4 to each side.
    EXPECT_THAT(ColorAt({3, 3, 20}), Looks(kBlue));
    EXPECT_THAT(ColorAt({6, 3, 10}), Looks(kGreen));
    EXPECT_THAT(ColorAt({-6, 3, 10}), Looks(kBlack));
    // Four boxes were made, but the one behind the camera is not drawn.
    EXPECT_EQ(Renderer::Statistics().draws, 3);

    const Vec3 onScreen = camera.WorldToScreen({6, 3, 10});
    EXPECT_TRUE(onScreen.x > kScreenSize.x / 2 && onScreen.y > kScreenSize.y / 2);
}

TEST_F(RendererTest, OnlyTheClockwiseSideShowsEvenWhenMirroredOrMerged) {
    MeshRenderer& sign = Box({0, 0, 5}, Unlit(kRed));
    sign.mesh = std::make_shared<Mesh>(std::vector<Vertex>{{{-1, -1, 0}}, {{0, 1, 0}}, {{1, -1, 0}}},
                                       std::vector<std::uint32_t>{0, 1, 2});
    EXPECT_THAT(ColorAt({0, 0, 5}), Looks(kRed));
    // Mirroring turns the triangle's corners the other way round on the screen, so the renderer
    // has to swap which side it leaves out. Merging, next, has to do the same when the scale is
    // worked into the merged mesh.
    sign.GetTransform().SetLocalScale({-1, 1, 1});
    EXPECT_THAT(ColorAt({0, 0, 5}), Looks(kRed));
    sign.isStatic = true;
    EXPECT_THAT(ColorAt({0, 0, 5}), Looks(kRed));

    sign.mesh->indices = {2, 1, 0};
    // Tells the renderer that the indices were edited in place; the merged copy has to follow as
    // well.
    sign.mesh->Changed();
    EXPECT_THAT(ColorAt({0, 0, 5}), Looks(kBlack));
    sign.material->doubleSided = true;
    EXPECT_THAT(ColorAt({0, 0, 5}), Looks(kRed));
}

TEST_F(RendererTest, MergedSceneryIsOneDrawAndStillObeysEachRenderer) {
    const auto shared = Unlit(kRed);
    std::vector<MeshRenderer*> row;
    for (const float x : {-6.0f, -3.0f, 0.0f, 3.0f, 6.0f}) row.push_back(&Box({x, 0, 10}, shared));
    for (MeshRenderer* box : row) box->isStatic = true;
    Picture();
    EXPECT_EQ(Renderer::Statistics().draws, 1);

    // The row is merged by now, and each box is changed in another way. The first four changes
    // touch one box each, while the new colour of the shared material must reach the boxes that
    // still use it, including the one that moved.
    row[0]->SetEnabled(false);
    row[1]->Owner().DestroyNow();
    row[2]->material = Unlit(kGreen);
    row[3]->GetTransform().SetPosition({3, 3, 10});
    shared->color = kBlue;
    EXPECT_THAT(ColorAt({-6, 0, 10}), Looks(kBlack));
    EXPECT_THAT(ColorAt({-3, 0, 10}), Looks(kBlack));
    EXPECT_THAT(ColorAt({0, 0, 10}), Looks(kGreen));
    EXPECT_THAT(ColorAt({3, 0, 10}), Looks(kBlack));
    EXPECT_THAT(ColorAt({3, 3, 10}), Looks(kBlue));
    EXPECT_THAT(ColorAt({6, 0, 10}), Looks(kBlue));

    row[0]->SetEnabled(true);
    // Comes back in blue, the colour its material took on while it was switched off.
    EXPECT_THAT(ColorAt({-6, 0, 10}), Looks(kBlue));
}

TEST_F(RendererTest, MergedSceneryThatHasGoneCostsNoTriangles) {
    const auto shared = Unlit(kRed);
    MeshRenderer& near = Box({0, 0, 10}, shared);
    Box({0, 0, 80}, shared).isStatic = true;  // Far enough to be merged into a chunk of its own.
    near.isStatic = true;
    Picture();
    // Two boxes of 12 triangles each. Switching one off must leave 12, so its triangles may not be
    // sent to the GPU as invisible ones.
    EXPECT_EQ(Renderer::Statistics().triangles, 24);
    near.SetEnabled(false);
    Picture();
    EXPECT_EQ(Renderer::Statistics().triangles, 12);
}

TEST_F(RendererTest, SceneryOutOfViewIsNotDrawn) {
    const auto material = Unlit(kRed);
    for (int x = -30; x < 30; ++x) {
        for (int z = -30; z < 30; ++z) Box(Vec3(x * 10, -3, z * 10), material).isStatic = true;
    }
    EXPECT_THAT(ColorAt({10, -3, 20}), Looks(kRed));
    // Of 3600 boxes with 12 triangles each, less than half may be drawn. The limit on draws shows
    // that they still go out merged.
    EXPECT_LT(Renderer::Statistics().triangles, 60 * 60 * 12 / 2);
    EXPECT_LT(Renderer::Statistics().draws, 20);
}

TEST_F(RendererTest, WhatASolidWallHidesIsNotDrawn) {
    MeshRenderer& wall = Box({0, 0, 20}, Unlit(kBlue), {16, 10, 1});
    wall.isStatic = true;
    // Given in the wall's own space, with the same extent as its mesh: 16 by 10 by 1 about the
    // centre.
    wall.occluder = {Vec3(-8, -5, -0.5f), Vec3(8, 5, 0.5f)};
    const auto material = Unlit(kRed);
    for (int x = -5; x <= 5; ++x) {
        for (int z = 0; z < 10; ++z) Box(Vec3(x * 1.5f, 0, 40 + z * 5), material).isStatic = true;
    }
    MeshRenderer& moving = Box({0, 0, 30}, Unlit(kGreen));
    // At z = 25 the wall hides out to about 9.8, while this box starts at 11.5 and so stays in
    // sight.
    Box({12, 0, 25}, Unlit(kRed)).isStatic = true;  // Of another batch.
    constexpr int kWallAndOneBox = 2 * 12;

    EXPECT_THAT(ColorAt({12, 0, 25}), Looks(kRed));
    EXPECT_THAT(ColorAt({0, 0, 20}), Looks(kBlue));
    EXPECT_EQ(Renderer::Statistics().triangles, kWallAndOneBox);

    moving.GetTransform().SetPosition({0, 9, 30});
    // Empty bounds make the wall hide nothing, though it still covers the same pixels. The 110 red
    // boxes are then drawn again, 1320 triangles.
    wall.occluder = {};
    EXPECT_THAT(ColorAt({0, 9, 30}), Looks(kGreen));
    EXPECT_GT(Renderer::Statistics().triangles, 100 * 12);
}

TEST_F(RendererTest, TheSunCastsShadowsExceptAtTheLowestQuality) {
    // The light slants down at 45 degrees towards +X. The caster at x = -3 is 3 above the ground's
    // top at y = -3, so its shadow falls around x = 0, while x = 4 stays in the sun.
    SpawnAt<Light>({}, Euler(45, 90, 0));
    Box({0, -3.5f, 10}, Material::Make(), {40, 1, 40});
    Box({-3, 0, 10}, Material::Make(), {2, 0.5f, 4}).isStatic = true;
    const Vec3 shaded{0, -3, 10};
    const Vec3 sunny{4, -3, 10};

    const Color sunlit = ColorAt(sunny);
    EXPECT_THAT(ColorAt(shaded), Looks(sunlit));
    for (const int quality : {1, 5}) {
        Screen::SetQualityLevel(quality);
        EXPECT_THAT(ColorAt(sunny), Looks(sunlit));
        EXPECT_LT(ColorAt(shaded).r, sunlit.r - 0.2f);
    }
}

TEST_F(RendererTest, SceneryOfManyMaterialsCastsItsShadowsInOneDraw) {
    SpawnAt<Light>({}, Euler(45, 90, 0));
    Box({0, -3.5f, 10}, Material::Make(), {40, 1, 40});
    std::vector<MeshRenderer*> casters;
    for (const float z : {6.0f, 10.0f, 14.0f}) {
        casters.push_back(&Box({-3, 0, z}, Material::Make({.color = {1, 1, z / 20}}), {2, 0.5f, 2}));
        casters.back()->isStatic = true;
    }
    Screen::SetQualityLevel(0);
    const Color sunlit = ColorAt({4, -3, 10});
    // Counted without shadows, so that the difference at the next quality level is the shadow pass
    // alone.
    const int picture = Renderer::Statistics().draws;
    Screen::SetQualityLevel(1);
    for (const float z : {6.0f, 10.0f, 14.0f}) EXPECT_LT(ColorAt({0, -3, z}).r, sunlit.r - 0.2f) << z;
    EXPECT_EQ(Renderer::Statistics().draws, picture + 2);  // The ground's shadow, and the scenery's.

    // A caster that moves leaves its shadow behind it.
    casters[1]->GetTransform().SetPosition({-3, 0, 40});
    // The shadow at z = 10 has to vanish from the merged casters while the one at z = 6 stays.
    EXPECT_THAT(ColorAt({0, -3, 10}), Looks(sunlit));
    EXPECT_LT(ColorAt({0, -3, 6}).r, sunlit.r - 0.2f);
}

TEST_F(RendererTest, StaticSceneryStopsCastingWhenItsMaterialOrRendererSaysSo) {
    SpawnAt<Light>({}, Euler(45, 90, 0));
    Box({0, -3.5f, 10}, Material::Make(), {40, 1, 40});
    Screen::SetQualityLevel(1);
    const Color sunlit = ColorAt({4, -3, 10});
    const std::vector<std::pair<std::string, std::function<void(MeshRenderer&)>>> changes{
        {"made transparent", [](MeshRenderer& caster) { caster.material->blending = Blending::Transparent; }},
        {"made unlit", [](MeshRenderer& caster) { caster.material->unlit = true; }},
        {"told not to cast", [](MeshRenderer& caster) { caster.castShadows = false; }},
        {"switched off", [](MeshRenderer& caster) { caster.SetEnabled(false); }},
    };
    for (const auto& [name, change] : changes) {
        // Each round has a material of its own, so a change made to it does not reach the next
        // caster.
        MeshRenderer& caster = Box({-3, 0, 10}, Material::Make(), {2, 0.5f, 2});
        caster.isStatic = true;
        // Proves that the caster was merged and casting before the change, without which the check
        // after it would say nothing.
        EXPECT_LT(ColorAt({0, -3, 10}).r, sunlit.r - 0.2f) << name;
        change(caster);
        EXPECT_THAT(ColorAt({0, -3, 10}), Looks(sunlit)) << name;
        caster.Owner().DestroyNow();
    }
}

TEST_F(RendererTest, AtNightWindowsGlowAndHeadlampsLightTheRoadAhead) {
    Box({0, -3.5f, 10}, Material::Make({.color = {0.4f, 0.4f, 0.4f}}), {60, 1, 60});
    Box({0, 3, 10}, Material::Make({.color = kBlack, .nightGlow = kGreen}));
    EXPECT_THAT(ColorAt({0, 3, 10}), Looks(kBlack));

    SceneLighting::Current().sky = SkyMaterial::Night();
    EXPECT_GT(ColorAt({0, 3, 10}).g, 0.8f);
    const Color dark = ColorAt({0, -3, 18});
    // The lamp hangs 1 above the ground and looks along +Z. The point at z = 18 lies 8 ahead of
    // it, z = 8 lies behind it, and the last point is about 68 degrees off to the side, outside
    // the cone.
    Light& headlamp = SpawnAt<Light>({0, -2, 10});
    headlamp.type = Light::Type::Spot;
    headlamp.intensity = 3;
    EXPECT_GT(ColorAt({0, -3, 18}).r, dark.r + 0.15f);
    EXPECT_THAT(ColorAt({0, -3, 8}), Looks(dark));
    EXPECT_THAT(ColorAt({10, -3, 14}), Looks(dark));
}

TEST_F(RendererTest, EveryLampThatTheQualityAffordsLightsItsOwnPlace) {
    Box({0, -3.5f, 10}, Material::Make({.color = {0.4f, 0.4f, 0.4f}}), {60, 1, 60});
    SceneLighting::Current().sky = SkyMaterial::Night();
    const Vec3 left{-4, -3, 14};
    const Vec3 right{4, -3, 14};
    const Color dark = ColorAt(left);
    const auto Lamp = [&](const Vec3& below) {
        Light& lamp = SpawnAt<Light>(below + Vec3(0, 1.5f, 0));
        lamp.type = Light::Type::Point;
        // The two places are 8 apart, so a range of 3 keeps each lamp from lighting the other's.
        lamp.range = 3;
        lamp.intensity = 3;
        return &lamp;
    };
    Light* first = Lamp(left);
    EXPECT_GT(ColorAt(left).r, dark.r + 0.15f);
    EXPECT_THAT(ColorAt(right), Looks(dark));
    Lamp(right);
    EXPECT_GT(ColorAt(left).r, dark.r + 0.15f);
    EXPECT_GT(ColorAt(right).r, dark.r + 0.15f);
    first->Owner().DestroyNow();
    // Removing the first lamp must darken its own place and leave the second one shining.
    EXPECT_THAT(ColorAt(left), Looks(dark));
    EXPECT_GT(ColorAt(right).r, dark.r + 0.15f);
}

TEST_F(RendererTest, MergedSceneryPaysForLampsOnlyWhereTheyShine) {
    // Farther away than any distance at which the chunks might be parted instead, as headlamps reach that far.
    SceneLighting::Current().sky = SkyMaterial::Night();
    const auto grey = Material::Make({.color = {0.5f, 0.5f, 0.5f}});
    const auto Row = [&] {
        for (const float x : {-42.0f, 0.0f, 42.0f}) Box({x, 0, 66}, grey, Vec3(4)).isStatic = true;
    };
    Row();
    const Color dark = ColorAt({0, 0, 64});
    const Color aside = ColorAt({42, 0, 64});
    Light& lamp = SpawnAt<Light>({0, 0, 60});
    lamp.type = Light::Type::Point;
    lamp.range = 8;
    lamp.intensity = 3;
    EXPECT_GT(ColorAt({0, 0, 64}).r, dark.r + 0.15f);
    EXPECT_THAT(ColorAt({42, 0, 64}), Looks(aside));

    // The boxes on either side of the lamp are merged into one draw, whose bounds enclose the lamp: it must still be
    // drawn without lamps, or every pixel of the far scenery pays for them. The picture's own scenery holds the first
    // row, so a second row is merged here.
    Row();
    StaticScenery scenery;
    scenery.Update(Service<RenderWorld>());
    const Mat4 view = camera.ViewMatrix();
    const CameraPass pass{&camera, view, camera.ProjectionMatrix() * view, {}, Screen::Size()};
    DrawList list;
    list.Begin(pass, kAllLayers, DrawList::Purpose::Picture);
    // The lamp's position plus and minus its range of 8, which takes in the middle box alone.
    const Bounds reach{Vec3(-8, -8, 52), Vec3(8, 8, 68)};
    // Belongs between Begin and Submit: the scenery is parted by this reach as it is submitted.
    // The next Begin forgets it, which is why the second list comes out as one draw.
    list.SetLight(reach, nullptr);
    scenery.Submit(list);
    const std::span<const DrawItem> items = list.Finish();
    ASSERT_EQ(items.size(), 2u);
    for (const DrawItem& item : items) {
        // A box has 12 triangles, so 36 indices. The two outer boxes share one item of 72 that is
        // marked as out of the light, and the middle one is an item of its own. Both items' bounds
        // overlap the reach, so the bounds alone could not tell them apart.
        EXPECT_EQ(item.range.count, item.outOfLight ? 2 * 36u : 36u);
        EXPECT_TRUE(item.bounds.Overlaps(reach));
    }

    // Without the light's reach, as for the shadow map, all is one draw.
    list.Begin(pass, kAllLayers, DrawList::Purpose::Picture);
    scenery.Submit(list);
    EXPECT_EQ(list.Finish().size(), 1u);
}

TEST_F(RendererTest, DistantThingsFadeIntoTheHorizonOfTheActiveScenesSky) {
    camera.clear = Camera::Clear::Sky;
    SceneLighting& lighting = SceneLighting::Current();
    // Clouds would vary the colour of the sky that the pixels are compared with.
    lighting.sky->cloudCover = 0;
    // A second sky is loaded beside the first, but the first scene stays the active one, so the
    // fog and the sky must keep its colours.
    Scenes::Register("Extra", [] { Spawn<SceneLighting>().sky = SkyMaterial::Night(); });
    Scenes::Load("Extra", LoadMode::Additive);
    Box({0, 200, 1000}, Unlit(kRed), Vec3(100));

    EXPECT_THAT(ColorAt({0, 200, 1000}), Looks(lighting.sky->horizon));
    EXPECT_THAT(ColorAt({5, 0, 10}), Looks(lighting.sky->horizon));
    EXPECT_LT(ColorAt({0, 5, 10}).r, lighting.sky->horizon.r - 0.3f);
    // Without fog the box shows its own red, which proves that it was there and in view all along.
    lighting.fog = false;
    EXPECT_THAT(ColorAt({0, 200, 1000}), Looks(kRed));
}

TEST_F(RendererTest, APaintedTextureThatALoadPreparesShowsAtEverySize) {
    // Tiled so finely that the smallest levels are the ones sampled.
    const auto green = Texture::Painted(64, 64, [](Vec2) { return kGreen; });
    Scenes::Register("Painted", [&] {
        // Repeating 64 pixels 64 times puts 4096 across a box that covers only a small part of the
        // screen, so a smaller level that was left unfilled would show.
        Box({0, 0, 30}, Material::Make({.color = kWhite, .texture = green, .uvScale = {64, 64}, .unlit = true}),
            Vec3(4));
    });
    Picture();  // The run's first frame, which leaves the warm-up to the next.
    Scenes::Load("Painted", LoadMode::Additive);
    EXPECT_THAT(ColorAt({0, 0, 28}), Looks(kGreen));
}

TEST_F(RendererTest, TheRunsFirstFrameShowsTheLoadAndTheNextPreparesWhatIsForeseen) {
    // The paint function sets the flag, which tells when the texture is first painted. It is
    // atomic because painting may run on several threads.
    std::atomic<bool> painted = false;
    Renderer::Foresee({Material::Make({.texture = Texture::Painted(8, 8, [&painted](Vec2) {
                                           painted = true;
                                           return kGreen;
                                       })})});
    Scenes::Register("Bare", [] { Box({0, 0, 30}, Unlit(kRed)); });
    Scenes::Load("Bare", LoadMode::Additive);
    EXPECT_THAT(ColorAt({0, 0, 29}), Looks(kRed));
    // The foreseen texture is on nothing in view, so the first frame may leave it; the next one
    // has to paint it.
    EXPECT_FALSE(painted);
    Picture();
    EXPECT_TRUE(painted);
}

TEST_F(RendererTest, ALoadsWarmUpOfTheSkyShowsNothingUnderACameraThatShowsNone) {
    camera.background = kBlue;
    Scenes::Register("Bare", [] {});
    // Towards the first face of the sky's box, and towards the first star.
    for (const float heading : {90.0f, 0.0f}) {
        camera.GetTransform().SetRotation(Euler(0, heading, 0));
        // Also uses up the run's first frame, so that in the first round too the warm-up falls
        // into the picture after the load.
        const Bitmap before = Picture();
        Scenes::Load("Bare", LoadMode::Additive);
        const Bitmap warmUp = Picture();
        std::size_t changed = 0;
        // Compares the pixels exactly, without the tolerance of Looks, since even a faint trace of
        // the sky would be wrong here.
        for (std::size_t i = 0; i < warmUp.pixels.size(); ++i) changed += warmUp.pixels[i] == before.pixels[i] ? 0 : 1;
        EXPECT_EQ(changed, 0u) << "pixels changed at heading " << heading;
    }
}

TEST_F(RendererTest, APaintedTextureLetsGoOfItsPixelsOnceTheyAreOnTheGpu) {
    std::atomic<int> painted = 0;
    const auto green = Texture::Painted(4, 4, [&painted](Vec2) {
        ++painted;
        return kGreen;
    });
    Box({0, 0, 30}, Material::Make({.color = kWhite, .texture = green, .unlit = true}), Vec3(4));
    EXPECT_THAT(ColorAt({0, 0, 28}), Looks(kGreen));
    Scenes::Register("Bare", [] {});
    Scenes::Load("Bare", LoadMode::Additive);  // Its warm-up finds the texture on the GPU already.
    EXPECT_THAT(ColorAt({0, 0, 28}), Looks(kGreen));
    EXPECT_EQ(painted, 16);
    // The pixels were let go after the upload, so reading them paints the picture again: 16 calls
    // for 4 by 4 pixels, 32 in all. Drawing afterwards uses the GPU's copy and adds none.
    EXPECT_THAT(green->Pixels().At(1, 1), Looks(kGreen));
    EXPECT_EQ(painted, 32);
    EXPECT_THAT(ColorAt({0, 0, 28}), Looks(kGreen));
    EXPECT_EQ(painted, 32);
}

TEST_F(RendererTest, TranslucentThingsBlendFromFarToNear) {
    // The nearest thing is made first, so drawing in order of creation would blend wrongly. From
    // far to near, blue becomes (0, 0.5, 0.5) under the green and (0.5, 0.25, 0.25) under the red.
    SpawnAt<BoxShape>({0, 0, 5}).color = kRed.WithAlpha(0.5f);
    Box({0, 0, 10},
        Material::Make({.color = kGreen.WithAlpha(0.5f), .unlit = true, .blending = Blending::Transparent}));
    SpawnAt<BoxShape>({0, 0, 15}).color = kBlue;
    EXPECT_THAT(ColorAt({0, 0, 5}), Looks(Color{0.5f, 0.25f, 0.25f}));
}

TEST_F(RendererTest, MergedTranslucentSceneryBlendsFromFarToNear) {
    const auto glass =
        Material::Make({.color = kWhite.WithAlpha(0.5f), .unlit = true, .blending = Blending::Transparent});
    for (const auto& [z, tint] : {std::pair{80.0f, kRed}, std::pair{20.0f, kGreen}}) {
        auto pane = Mesh::Box(Vec3(z / 4));
        // The tint sits in the vertices, so both panes can share one material and be merged. Black
        // under red gives (0.5, 0, 0), and green over that (0.25, 0.5, 0); the other order would
        // give (0.5, 0.25, 0).
        for (Vertex& corner : pane->vertices) corner.color = tint;
        SceneObject& object = SceneObject::Create("Pane");
        object.GetTransform().SetPosition({0, 0, z});
        MeshRenderer::Add(object, pane, glass).isStatic = true;
    }
    EXPECT_THAT(ColorAt({0, 0, 10}), Looks(Color{0.25f, 0.5f, 0}));
}

TEST_F(RendererTest, LinesParticlesAndFlaresShow) {
    auto& line = Spawn<LineRenderer>();
    line.positions = {{-4, 3, 10}, {4, 3, 10}};
    Bitmap halves(2, 1, kRed);
    halves.Set(1, 0, kGreen);
    line.OwnMaterial()->texture = std::make_shared<Texture>(halves);
    // This point is a quarter of the way along the line, in the red half of the texture. An offset
    // of 0.5 takes it to three quarters, in the green half.
    EXPECT_THAT(ColorAt({-2, 3, 10}), Looks(kRed));
    line.material->uvOffset.x = 0.5f;
    EXPECT_THAT(ColorAt({-2, 3, 10}), Looks(kGreen));

    auto& outline = SpawnAt<PolylineShape>({0, -3, 10});
    // The line runs back over itself. Its colour must still be blended once, to 0.5, where two
    // layers would give 0.75.
    outline.points = {{-2, 0, 0}, {2, 0, 0}, {-2, 0, 0}};
    outline.thickness = 0.3f;
    outline.color = kBlue.WithAlpha(0.5f);
    EXPECT_THAT(ColorAt({0, -3, 10}), Looks(Color{0, 0, 0.5f}));

    SceneObject& emitter = SceneObject::Create("Smoke").AddChild("Emitter", {-4, 0, 10});
    // With no speed, no fading in and one colour throughout, the particle can be looked for at the
    // emitter itself in its full colour.
    ParticleSystem::Add(emitter, {.burst = 1, .speed = {}, .startColor = kGreen, .endColor = kGreen, .fadeIn = 0});
    EXPECT_THAT(ColorAt({-4, 0, 10}), Looks(kGreen));

    SpawnAt<LensFlare>({4, 0, 10});
    EXPECT_GT(ColorAt({4, 0, 10}).r, 0.8f);
    // Halfway along the line from the camera to the flare, so the flare has to go out and not
    // shine through.
    Box({2, 0, 5}, Unlit(kBlue));
    EXPECT_THAT(ColorAt({4, 0, 10}), Looks(kBlue));
}

TEST_F(RendererTest, ASecondCameraDrawsItsOwnLayersIntoATexture) {
    constexpr int kMapLayer = 5;
    Box({0, 0, 4}, Unlit(kGreen), Vec3(3)).Owner().layer = kMapLayer;
    Camera& mapCamera = SpawnAt<Camera>({0, 50, 4}, Euler(90, 0, 0));
    mapCamera.orthographic = true;
    // Shows 2 units from top to bottom, less than the box's 3, so green fills the whole texture.
    mapCamera.orthographicSize = 1;
    mapCamera.layers = LayerBit(kMapLayer);
    mapCamera.targetTexture = std::make_shared<RenderTexture>(32, 32);
    // The two cameras share no layer: the main one must not see the box that the map shows.
    camera.layers = ~mapCamera.layers;
    Box({3, 0, 10}, Material::Make({.texture = mapCamera.targetTexture, .unlit = true}));

    EXPECT_THAT(ColorAt({3, 0, 10}), Looks(kGreen));
    EXPECT_THAT(ColorAt({0, 0, 4}), Looks(kBlack));
    EXPECT_EQ(Camera::Main(), &camera);
}

TEST_F(RendererTest, APortraitIsTakenOnceInMidFrameAndLeavesNothingBehind) {
    int sittings = 0;
    const auto portrait = Portrait(32, 32, [&](Studio& studio) {
        ++sittings;
        // Placed well off the stage's centre, so the picture depends on FrameSubject finding the
        // subject.
        MeshRenderer::Add(studio.stage.AddChild("Subject", {40, 0, 0}), Mesh::Box({1, 3, 1}), Unlit(kRed));
        studio.camera.clear = Camera::Clear::Color;
        studio.camera.background = kClear;
        studio.FrameSubject(kForward);
    });
    Box({0, 0, 5}, Material::Make({.texture = portrait, .unlit = true}));
    Box({6, 0, 20}, Unlit(kBlue));
    // Counted before the first picture, which is when the portrait is taken, so a stage left
    // behind would raise the number.
    const std::size_t objects = RootObjects().size();

    EXPECT_THAT(ColorAt({6, 0, 20}), Looks(kBlue));
    EXPECT_THAT(ColorAt({0, 0, 5}), Looks(kRed));
    // The subject is 3 high and 1 wide, so it reaches close to the picture's upper edge while the
    // sides stay clear.
    EXPECT_EQ(portrait->Pixels().At(16, 29).a, 1);
    EXPECT_EQ(portrait->Pixels().At(2, 16).a, 0);
    EXPECT_EQ(sittings, 1);
    EXPECT_EQ(RootObjects().size(), objects);
}

TEST_F(RendererTest, ACaptureBecomesAPngTheRightWayUp) {
    Box({0, 5, 10}, Unlit(kRed), {40, 8, 1});
    const auto png = Renderer::Capture().EncodePng();

    glm::ivec2 size;
    const std::unique_ptr<stbi_uc[], void (*)(void*)> rgb(
        stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &size.x, &size.y, nullptr, 3), stbi_image_free);
    ASSERT_EQ(size, kScreenSize);
    // A PNG starts with its top row. The box fills the upper part of the view, so the first pixel
    // is red and the last, at the bottom right, is black.
    EXPECT_EQ(rgb[0], 255);
    EXPECT_EQ(rgb[(size.x * size.y - 1) * 3], 0);
}

TEST_F(RendererTest, ABrokenShaderIsReportedOnce) {
    Shader broken("Broken", "void main() { nonsense }", "void main() {}");
    EXPECT_FALSE(broken.Use());
    // The second try has to fail as well, but without compiling and logging the error again.
    EXPECT_FALSE(broken.Use());
    EXPECT_EQ(Logged("'Broken' does not compile"), 1);
    EXPECT_TRUE(TakeError("Broken"));
}

}  // namespace
