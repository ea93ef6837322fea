// Linked into every program of the sanitized build.
extern "C" {

/// Graphics drivers keep allocations reachable only from their own data, which look leaked once they are unloaded.
int dlclose(void* /*library*/) {
    return 0;
}

const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
}
