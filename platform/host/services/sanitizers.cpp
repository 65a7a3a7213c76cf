// What the sanitizers are to overlook, all of it inside DirectFB. A build without them never calls these.

// NOLINTBEGIN(bugprone-reserved-identifier)

// DirectFB never frees its module lists, its dispatcher or its records of threads.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdirect\n"
           "leak:libfusion\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// It destroys mutexes while it holds them.
extern "C" const char* __tsan_default_suppressions() {
    return "mutex:libdirect\n";
}

// NOLINTEND(bugprone-reserved-identifier)
