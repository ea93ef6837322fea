/*
 * Asks SDL and the C library about the machine, but lets the values in `Pretend()` win where they
 * are set. Those are looked up on each call, except that the motor consults `IsPhone` only once,
 * when the first `Vibrate` builds it.
 */
#include "engine/platform/Device.h"

#include <clocale>

#include <SDL.h>
#include <ifaddrs.h>
#include <langinfo.h>
#include <net/if.h>

#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace Engine::Device {
namespace {

bool HasConnectedInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    bool connected = false;
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        // An interface may be listed without an address, and one with several addresses appears
        // several times.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        // Comparing with IFF_RUNNING alone also demands that the loopback bit is clear.
        const bool running = (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        connected |= running && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(first);
    return connected;
}

/// Opened on its first use. SDL closes it with the window.
struct Motor {
    SDL_Haptic* haptic = nullptr;

    Motor() {
        // A motor built before the video subsystem is up stays without a device, and later calls
        // do not try again.
        if (!IsPhone() || SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
        haptic = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
        if (haptic && SDL_HapticRumbleInit(haptic) != 0) haptic = nullptr;
    }
};

}  // namespace

Overrides& Pretend() {
    return Service<Overrides>();
}

int MemoryMegabytes() {
    return Pretend().memoryMegabytes.value_or(SDL_GetSystemRAM());
}

bool IsPhone() {
    return Pretend().phone.value_or(std::string_view(SDL_GetPlatform()) == "Android");
}

bool IsOnline() {
    const auto pretended = Pretend().online;
    return pretended ? *pretended : HasConnectedInterface();
}

Region CurrentRegion() {
    Region region;
    if (locale_t locale = newlocale(LC_ADDRESS_MASK | LC_IDENTIFICATION_MASK, "", nullptr)) {
        // The strings belong to the locale, so Region must copy them before it is freed.
        region = {nl_langinfo_l(_NL_ADDRESS_COUNTRY_AB2, locale), nl_langinfo_l(_NL_IDENTIFICATION_TERRITORY, locale)};
        freelocale(locale);
    }
    // A failed newlocale leaves the code empty, and two spaces pass the length test without naming
    // a country; both end as "ZZ".
    return region.code.size() == 2 && region.code != "  " ? region : Region{"ZZ", "Unknown Region"};
}

void Vibrate(float strength, float seconds) {
    vibrated.Raise(strength, seconds);
    if (SDL_Haptic* haptic = Service<Motor>().haptic)
        SDL_HapticRumblePlay(haptic, strength, static_cast<Uint32>(seconds * 1000));
}

void OpenAddress(const std::string& address) {
    Log::Info("[Device] Opening {}", address);
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("[Device] Cannot open {}: {}", address, SDL_GetError());
    }
}

}  // namespace Engine::Device
