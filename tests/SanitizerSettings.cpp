// Linked into every program of the sanitized build.
#include <cstdlib>

extern "C" {

/// Graphics drivers keep allocations reachable only from their own data, which look leaked once they are unloaded.
int dlclose(void* /*library*/) {
    return 0;
}

/// The software rasteriser leaks a little of its own now and then. Its frames carry no frame pointers, so a report
/// stops inside it and names no caller: all that it allocates is left out, a GL object that we forget included.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n"
           "leak:swrast_dri.so\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
}

namespace {

/// The leak check stops every thread when a program ends, and it can crash on the software rasteriser's worker
/// threads as they wind down. Drawing on the main thread alone leaves it none to trip over. Runs before `main`,
/// since the rasteriser reads the setting when the first context is made.
[[gnu::constructor]] void DrawOnTheMainThread() {
    setenv("LP_NUM_THREADS", "0", 0);
}

}  // namespace
