/*
 * The first frame sets the frame rate and starts a coroutine that works through the scene's steps
 * with a wait before each later one. With the default waits the intro comes after 5 seconds, the
 * ad after 10 and the menu load after 20. The handle in sequence lets SkipToMenu stop the
 * coroutine and request the menu in its place. A missing view stack or ad manager costs only its
 * own step, and the waits run on.
 */
#include "game/menus/start/StartingSceneTransitions.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "game/catalogue/OJX.h"
#include "game/menus/start/IntroPanelGameInfoUI.h"
#include "game/profile/SaveManager.h"
#include "game/services/ads/AdManager.h"
#include "game/views/GlobalViewStack.h"
#include "game/views/loading/LoadingManager.h"
#include "game/views/loading/LoadingView.h"

using namespace Engine;

namespace Vrell::UI {
namespace {

constexpr int kHighEndMegabytes = 4000;
constexpr int kHighEndQuality = 4;

bool IsHighEndDevice() {
    // One sign is enough: a device with 3000 megabytes and quality level 4 counts as high-end, and
    // so does one with either saved flag at 1.
    return SaveManager::GetInt("HighEnd") == 1 || SaveManager::GetInt("High") == 1 ||
           Device::MemoryMegabytes() >= kHighEndMegabytes || Screen::QualityLevel() >= kHighEndQuality;
}

void ShowAppOpenAd() {
    if (auto* ads = Quen::AdsImplementation::AdManager::Instance()) return ads->ShowAppOpenAd();
    Log::Warning("[StartingSceneTransitions] AdManager Instance is null. Cannot show App Open Ad.");
}

}  // namespace

void StartingSceneTransitions::OnFirstFrame() {
    ApplyTargetFrameRate();
    sequence = StartRoutine(TransitionSequence());
}

void StartingSceneTransitions::ApplyTargetFrameRate() {
    const bool highEnd = IsHighEndDevice();
    Screen::SetTargetFrameRate(highEnd ? 60 : 30);
    // The rate is read back from Screen, so the log shows the value it holds and not the one
    // requested.
    Log::Info("[StartingSceneTransitions] {} device detected. Target framerate set to {} FPS.",
              highEnd ? "High-end" : "Standard/Low-end", Screen::TargetFrameRate());
}

Routine StartingSceneTransitions::TransitionSequence() {
    if (GlobalViewStack* stack = GlobalViewStack::Instance()) stack->Push<LoadingView>();
    co_await Seconds(timeBeforeIntro);
    ShowIntro();
    co_await Seconds(timeBeforeAd);
    ShowAppOpenAd();
    co_await Seconds(timeBeforeMainMenu);
    LoadingManager::StartLoading(OJX::MAINMENU_INDEX, false);
}

void StartingSceneTransitions::SkipToMenu() {
    // A sequence that has finished or been skipped has already requested the menu, and this keeps
    // it from being loaded twice.
    if (!sequence.IsRunning()) return;
    sequence.Stop();
    LoadingManager::StartLoading(OJX::MAINMENU_INDEX, false);
}

void StartingSceneTransitions::ShowIntro() const {
    GlobalViewStack* stack = GlobalViewStack::Instance();
    if (!stack) {
        return Log::Warning("[StartingSceneTransitions] GlobalViewStack Instance is null. Cannot push IntroPanel.");
    }
    // The panel gets the waits that are still to come, 5 + 10 = 15 seconds by default, so its time
    // runs out about when the menu starts to load.
    if (auto* intro = stack->Push<IntroPanelGameInfoUI>()) intro->Setup(timeBeforeAd + timeBeforeMainMenu);
}

Routine AutoCloseLoadingView::Close() {
    // Real time keeps this delay running while game time is slowed or paused.
    co_await RealSeconds(autoCloseDelay);
    Owner().SetActive(false);
}

}  // namespace Vrell::UI
