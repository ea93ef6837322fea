/*
 * Reads, sets, prints and parses local time as a plain count of seconds with the zone's offset
 * already added. Now follows the device until Set pins a start; from then on it adds the seconds
 * that Tick has gathered. Text passes through a TimeLocale, which fixes the language of names and
 * formats for that one call.
 */
#include "engine/platform/WallClock.h"

#include <array>
#include <clocale>
#include <ctime>

#include "engine/core/Service.h"

namespace Engine::WallClock {
using namespace std::chrono;
namespace {

struct Pinned {
    std::optional<LocalTime> start;
    double secondsSince = 0;
};

/// Makes one locale the thread's own for as long as it lives. One that is not installed changes nothing.
class TimeLocale {
public:
    // With a null locale uselocale only reports the current one. `own` must stay declared before
    // `previous`, since members are initialised in that order.
    explicit TimeLocale(const char* name) : own(newlocale(LC_TIME_MASK, name, nullptr)), previous(uselocale(own)) {}
    TimeLocale(const TimeLocale&) = delete;
    TimeLocale& operator=(const TimeLocale&) = delete;
    ~TimeLocale() {
        // The old locale goes back first, because one still in use must not be freed.
        uselocale(previous);
        if (own) freelocale(own);
    }

private:
    locale_t own;
    locale_t previous;
};

std::optional<LocalTime> FromFields(const std::tm& fields) {
    const auto date = year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
    // Turns away dates such as 30 February, which strptime may let through.
    if (!date.ok()) return std::nullopt;
    return local_days(date) + hours(fields.tm_hour) + minutes(fields.tm_min) + seconds(fields.tm_sec);
}

std::optional<LocalTime> ParseIn(const char* localeName, const std::string& text, const char* pattern) {
    const TimeLocale locale(localeName);
    std::tm fields{};
    // A mismatch gives null and leftover text an earlier position, so both differ from the end.
    if (strptime(text.c_str(), pattern, &fields) != text.c_str() + text.size()) return std::nullopt;
    return FromFields(fields);
}

}  // namespace

LocalTime Now() {
    const auto& pinned = Service<Pinned>();
    // Only whole seconds show: 2.9 seconds after the start counts as 2.
    if (pinned.start) return *pinned.start + floor<seconds>(duration<double>(pinned.secondsSince));
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
    localtime_r(&now, &fields);
    return LocalTime(seconds(now + fields.tm_gmtoff));
}

void Set(LocalTime time) {
    // The count restarts, so frames ticked before this call do not move the new time.
    Service<Pinned>() = {time, 0};
}

void Tick(float realSeconds) {
    Service<Pinned>().secondsSince += realSeconds;
}

std::string Format(LocalTime time, const char* pattern) {
    const TimeLocale locale("C");
    const std::time_t count = time.time_since_epoch().count();
    std::tm fields{};
    gmtime_r(&count, &fields);  // The time zone is in the count already.
    std::array<char, 128> text{};
    // strftime returns 0 when the result does not fit the array, which gives an empty string.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

std::optional<LocalTime> Parse(const std::string& text, const char* pattern) {
    return ParseIn("C", text, pattern);
}

std::optional<LocalTime> ParseDeviceFormat(const std::string& text) {
    return ParseIn("", text, "%x %X");
}

}  // namespace Engine::WallClock
