/*
 * Builds a developer scene that shows the interface kit at work. RegisterUiGallery registers two
 * views and the scene, whose builder makes the interface and has the gallery pushed on start.
 * BuildGallery lays out a header, a menu and a stack of pages, all built at once, of which a menu
 * click shows one and hides the rest. The widgets are wired to each other or to the global view
 * stack and the covers, so the samples respond without any game behind them.
 */
#include "content/screens/UiGallery.h"

#include <fmt/format.h>

#include "content/screens/Interface.h"
#include "content/screens/UiGalleryWidgets.h"
#include "content/theme/Kit.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "game/views/covers/SwipeTransitionManager.h"
#include "game/views/modal/DialogView.h"
#include "game/views/modal/ModalView.h"
#include "game/views/modal/ModalWindowsExample.h"

using namespace Engine;
using namespace Vrell::UI;

namespace Vrell::Content {
namespace {

// These two add nothing to their base. They exist because a view's template is registered and
// pushed by its type, so each view needs a class of its own.
class GalleryView : public VrellAnimatedView {};
class GalleryCardView : public VrellAnimatedView {};

Widget<RectangleGraphic> Section(Box parent, std::string_view title) {
    auto panel = Panel(parent, std::string(title)).Gap(24);
    Label(panel, title).Tint(Theme::kQuiet).FontSize(24);
    return panel;
}

/// Hills under a sky of any colour.
std::shared_ptr<Texture> Landscape(const Color& sky) {
    // The sky runs from a tint that is 70% white at the bottom to the full colour at the top. The
    // sun and the hills are then painted over it in turn.
    return Texture::Painted(320, 200, [sky](Vec2 uv) {
        Color color = Lerp(Lerp(sky, kWhite, 0.7f), sky, uv.y);
        // Multiplying by the picture's size turns the offset into pixels. Without that, a disc of
        // radius 18 would come out as an ellipse, as the picture is wider than it is high.
        color = Lerp(color, kWhite, Sprites::Coverage(glm::length((uv - Vec2(0.72f)) * Vec2(320, 200)) - 18));
        // Goes from far to near, so that nearer hills cover farther ones. The mean height of the
        // ridge falls from 0.53 to 0.38 and 0.23, and the shade darkens from 0.68 to 0.46 and
        // 0.24. The red of the sky shifts the waves, which gives pictures of different colours
        // different hills.
        for (const float depth : {1.0f, 2.0f, 3.0f}) {
            const float ridge = 0.68f - 0.15f * depth + 0.07f * std::sin((uv.x + sky.r) * (11 - 2 * depth) + depth);
            color = Lerp(color, sky.Shaded(0.9f - 0.22f * depth), Sprites::Coverage((uv.y - ridge) * 200));
        }
        return color;
    });
}

void BuildControlsPage(Box page) {
    auto buttons = Section(page, "Buttons");
    auto grid = Grid(buttons, {208, Theme::kTouchSize}, 6);
    PrimaryButton(grid, "<icon=play> DRIVE");
    Button(grid, "<icon=wrench> TUNE");
    SuccessButton(grid, "<icon=cart> BUY");
    DangerButton(grid, "<icon=delete> SELL");
    Button(grid, "<icon=@lock> LOCKED")->SetInteractable(false);
    auto icons = Row(grid);
    IconButton(icons, "SETTINGS", "cog");
    Badge(IconButton(icons, "GIFTS", "gift"));

    auto halves = Row(page, Theme::kMargin).Spread().Grow();
    auto inputs = Section(halves, "Inputs").Width(600).Gap(Theme::kGap);
    Switch(inputs, "<icon=music> MUSIC")->SetOn(true);
    auto lock = Switch(inputs, "<icon=@lock> LOCK THE LOAD");
    auto gears = Segments(inputs);
    Segment(gears, "AUTO")->SetOn(true);
    Segment(gears, "SEMI-AUTO");
    Segment(gears, "MANUAL");
    auto slider = SliderBar(inputs, "LOAD");
    // Captures a reference to the slider itself, not to the local handle, which is gone by the
    // time the switch is used. Locking the load turns the slider off, and unlocking turns it on.
    lock->onValueChanged.Wire(&*slider, [&load = *slider](bool locked) { load.SetInteractable(!locked); });
    TextField(inputs, "NAME", "Your name");

    auto gauges = Section(halves, "Gauges").Width(600);
    auto power = StatBar(gauges, "POWER");
    power.amount->SetText("420 HP");
    // The fills are shares of one bar: 0.45 now, 0.6 after the next upgrade and 0.85 at most. They
    // have to rise in this order for each to show past the one before.
    power.current->SetFillAmount(0.45f);
    power.next->SetFillAmount(0.6f);
    power.maximum->SetFillAmount(0.85f);
    auto bar = ProgressBar(gauges, 600, 28, Theme::kGood);
    auto marks = Row(gauges, Theme::kMargin);
    // Two thirds of the fill makes two of the three stars.
    Stars(marks, 64)->SetFillAmount(2.0f / 3);
    auto ring = RingGauge(marks, 104);
    Icon(ring, "fire", 52);
    Tag(marks, "NEW");
    slider->onValueChanged.Wire(&*bar, &Image::SetFillAmount);
    slider->onValueChanged.Wire(&*ring, &Image::SetFillAmount);
    // Set only after both wires are in place, so that the bar and the ring hear of the change and
    // start at 0.65 too.
    slider->SetValue(0.65f);

    Divider(gauges);
    auto hud = Row(gauges);
    HudButton(hud, "HORN", "bullhorn");
    HudButton<Toggle>(hud, "LIGHTS", "car_light_high")->SetOn(true);
    HudButton<Toggle>(hud, "WIPERS", "wiper");
    HudText(HudPanel(hud), "<icon=timer_outline> 01:24", 40);
    Body(gauges, "Running text wraps, and takes <b>bold</b>, <color=#FFB020>colour</color> and <icon=truck> icons.");
    Caption(gauges, "A caption is small and quiet.");
}

void BuildShapesPage(Box page) {
    // Twelve samples in four columns make three full rows.
    auto grid = Grid(Section(page, "Procedural shapes").Grow(), {300, 216}, 4, Theme::kMargin);
    // Returns the plate and not its cell, so that the caller can go on to change the shape. The
    // plate takes 24 + 128 = 152 of the cell's 216, which leaves 64 below it for the caption.
    const auto sample = [&](std::string_view caption, const Color& color = Color::Hex(0x4C8DFF)) {
        auto cell = Area(grid, std::string(caption));
        Caption(cell, caption).At(Align::Bottom, {});
        return Plate(cell, color, 24).At(Align::Top, {0, 24}).Size(232, 128);
    };
    // Builds on `sample` and sets the same two colours each time, so that the gradient samples
    // differ by their type alone.
    const auto blend = [&](std::string_view caption, GradientType type) {
        auto shape = sample(caption, Theme::kAccent);
        shape->gradientType = type;
        shape->gradientColor = Theme::kBad;
        return shape;
    };

    sample("Corners")->roundnessInPixels = {64, 8, 40, 0};
    blend("Vertical", GradientType::Vertical);
    blend("Horizontal", GradientType::Horizontal)->useMaxRoundness = true;
    blend("Radial", GradientType::Radial)->gradientQuality = 16;
    auto keyed = blend("Several keys", GradientType::Gradient);
    // Keys are placed by their share of the way: blue at 0, green in the middle and the accent at
    // 1.
    keyed->gradient = ColorGradient{{{0, Color::Hex(0x4C8DFF)}, {0.5f, Theme::kGood}, {1, Theme::kAccent}}};
    keyed->gradientAngle = 20;
    sample("Frame", Theme::kGood)->noFill = true;
    auto outlined = sample("Outline");
    outlined->outlineSize = 8;
    outlined->outlineColor = Theme::kText;
    auto shadowed = sample("Shadow", Theme::kLine);
    shadowed->shadowSize = 10;
    shadowed->shadowBlur = 20;
    sample("Emboss")->embossSize = 14;
    Glow(sample("Glow", Theme::kAccent));
    auto neon = sample("Glowing frame", Color::Hex(0xBFFFE0));
    neon->noFill = true;
    Glow(neon, Theme::kGood, 16).spread = 6;
    sample("Texture", kWhite)->texture = Landscape(Color::Hex(0x4C8DFF));
}

void BuildListsPage(Box page) {
    auto routes = ScrollList(Section(page, "Picture tiles"), "Routes", Scroll::Sideways).Height(288);
    // Only the first entry spells out the pair. The type of the whole list is deduced from it, and
    // the other entries are converted to that type, so the first must keep its form.
    for (const auto& [name, sky] : {std::pair{"HIGHLANDS", 0x4C8DFFu},
                                    {"DESERT", 0xF59E42u},
                                    {"FOREST", 0x3DB68Cu},
                                    {"DUSK", 0xB05CD6u},
                                    {"HARBOUR", 0x35B5D8u}}) {
        PictureTile(routes, name, Landscape(Color::Hex(sky)), {360, 240});
    }

    auto levels = ScrollGrid(Section(page, "Scrolling grid").Grow(), "Levels", {192, 144}).Grow();
    for (int level = 1; level <= 24; ++level) {
        const bool open = level <= 8;
        auto tile = Tile(levels, fmt::format("LEVEL {}", level), {192, 144}, Skins::kNormal);
        tile->SetInteractable(open);
        LookOf(tile).inked.emplace_back(
            *Title(tile, open ? std::to_string(level) : "<icon=@lock>").At(Align::Top, {0, 12}));
        // The stars vary with the level's number: level 1 gets 3 - 1 = 2, level 2 gets 1 and level
        // 3 gets 3, then it repeats. A locked level gets none.
        Stars(tile, 36).At(Align::Bottom, {0, 16})->SetFillAmount(open ? static_cast<float>(3 - level % 3) / 3 : 0);
    }
}

// The effect is a template argument, as Play chooses it by type. The manager is looked up at the
// click, so it need not exist while the page is being built.
template <class Effect>
void CoverButton(Box parent, std::string_view label) {
    Button(parent, label)->onClick.Wire([] { SwipeTransitionManager::Instance()->Play<Effect>(0.6f); });
}

void BuildDialogsPage(Box page) {
    const auto buttons = [&](std::string_view title) {
        return Grid(Section(page, title).Grow(), {328, Theme::kTouchSize}, 4).Gather(Align::TopLeft);
    };

    auto windows = buttons("Modal windows");
    // The example is a component of the grid that holds the buttons, so it lives as long as they
    // do. Each wire names it as the receiver.
    auto* example = &windows.Owner().AddComponent<ModalWindowsExample>();
    Button(windows, "SIMPLE")->onClick.Wire(example, &ModalWindowsExample::ShowSimple);
    Button(windows, "QUESTION")->onClick.Wire(example, &ModalWindowsExample::ShowWithButtons);
    Button(windows, "INSISTENT")->onClick.Wire(example, &ModalWindowsExample::ShowNonIgnorable);
    Button(windows, "INPUT")->onClick.Wire(example, &ModalWindowsExample::ShowInput);
    Button(windows, "TOAST")->onClick.Wire(example, &ModalWindowsExample::ShowToast);

    auto views = buttons("Views");
    // Push returns the new view, which is filled in at once through the chained calls. The stack
    // is looked up at the click, as with the covers.
    Button(views, "MODAL VIEW")->onClick.Wire([] {
        GlobalViewStack::Instance()
            ->Push<SimpleModalView>()
            ->SetHeader("Modal view")
            .SetBody("It lives on the view stack.");
    });
    Button(views, "TOAST VIEW")->onClick.Wire([] {
        GlobalViewStack::Instance()->Push<ToastModalView>()->SetHeader("Toast view").SetBody("It pops itself.");
    });
    Button(views, "DIALOG VIEW")->onClick.Wire([] {
        GlobalViewStack::Instance()->Push<DialogView>()->Setup("Dialog view", "It slides in and out.");
    });
    Button(views, "FULL SCREEN")->onClick.Wire([] { GlobalViewStack::Instance()->Push<GalleryCardView>(); });

    auto covers = buttons("Covers");
    CoverButton<BasicSwipeEffect>(covers, "SWIPE");
    CoverButton<TrailingRacingStripeEffect>(covers, "STRIPE");
    CoverButton<ChevronTripleLayerEffect>(covers, "CHEVRONS");
    CoverButton<AngularDiamondEffect>(covers, "DIAMOND");
    CoverButton<CurtainPullEffect>(covers, "CURTAINS");
    CoverButton<CargoTrailerDoorsEffect>(covers, "DOORS");
    CoverButton<HeavyContainerDropEffect>(covers, "CONTAINER");
    CoverButton<VenetianBlindsEffect>(covers, "BLINDS");
}

void BuildHeader(Box view) {
    auto bar = Fade(view, Theme::kInk.WithAlpha(0.95f), Theme::kPanel).Along(Edge::Top, Theme::kTopBarHeight);
    Plate(bar, Theme::kLine, 0).Along(Edge::Bottom, 2);
    auto line = Row(bar, 24).Fill(Padding::Sides(Theme::kMargin, 0));
    Icon(line, "truck_fast", 64, Theme::kAccent);
    Title(line, "INTERFACE GALLERY").FontSize(48).Grow();
    CoinPill(line, "12,500");
}

void BuildGallery(GalleryView& view) {
    Wallpaper(view);
    BuildHeader(view);
    // The pages and the menu start at the same height, one margin below the header.
    const float top = Theme::kTopBarHeight + Theme::kMargin;
    auto menu = Column(view).At(Align::TopLeft, {Theme::kMargin, top});
    // The left inset of 400 plus two margins leaves room for the menu, with a margin on either
    // side of it.
    auto pages = Area(view, "Pages").Fill({400 + 2 * Theme::kMargin, Theme::kMargin, top, Theme::kMargin});

    const auto addPage = [&](const char* label, const char* icon, void (*build)(Box)) {
        auto page = Column(pages, Theme::kMargin).Fill().Hidden();
        build(page);
        // Captures the page's object by reference, because the handle is a local that ends with
        // this call. The label is copied as a pointer, so callers must pass a literal or other
        // text that outlives the button.
        NavButton(menu, label, icon)->onClick.Wire(&*page, [label, &shown = page.Owner()] {
            Log::Info("[UiGallery] Showing {}", label);
            // Goes through all children of the common parent and leaves only the clicked page
            // active. Anything else put under "Pages" would be hidden as well, so that area is for
            // pages alone.
            for (Transform* each : shown.Parent()->GetTransform().Children()) {
                each->Owner().SetActive(&each->Owner() == &shown);
            }
        });
        return page;
    };
    // Every page starts hidden, so the first has to be switched on here or the gallery would open
    // empty.
    addPage("CONTROLS", "tune", BuildControlsPage).Owner().SetActive(true);
    addPage("SHAPES", "shape", BuildShapesPage);
    addPage("LISTS", "view_grid", BuildListsPage);
    addPage("WIDGETS", "widgets", BuildWidgetsPage);
    addPage("DIALOGS", "message_text", BuildDialogsPage);
    NavButton(menu, "DISABLED", "cancel")->SetInteractable(false);
}

void BuildCardView(GalleryCardView& view) {
    view.cullWindowsBehind = true;
    Wallpaper(view);
    auto card = Card(view, "FULL SCREEN", 840, Theme::kGood);
    Stars(card, 112);
    Body(card, "This view came in behind the cover.").Aligned(Align::Centre);
    auto reward = Row(RaisedPanel(card));
    Label(reward, "REWARD").Grow();
    CoinPill(reward, "1,250");
    // The view closes itself, which brings back the one below it on the stack.
    PrimaryButton(Row(card), "<icon=arrow_left> BACK")->onClick.Wire(&view, [&view] { view.PopMe(); });
}

}  // namespace

void RegisterUiGallery() {
    RegisterView(BuildGallery);
    RegisterView(BuildCardView);
    Scenes::Register("UiGallery", [] {
        // The name must be put together just as RegisterView does it, from the prefix and the
        // class name, or the template isn't found. The registration above has run by the time the
        // scene is built.
        BuildInterface()._pushOnStart = Resources::LoadTemplate(kViewPrefix + ClassName(typeid(GalleryView)));
    });
}

}  // namespace Vrell::Content
