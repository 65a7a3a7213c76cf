// What the sanitizers are to overlook, all of it inside DirectFB. A build without them never calls these.

// DirectFB never frees the buffers of its dispatcher, its record of each thread that calls it, or what its
// window manager makes while it lets go of the screen at the end. What it loses while starting is excused in
// screen.cpp.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_fusion_event_dispatcher_process\n"
           "leak:direct_thread_self\n"
           "leak:CoreGraphicsStateClient_Deinit\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// When it lets go of an object it is careless with its own mutexes, and it does not join all its threads.
extern "C" const char* __tsan_default_suppressions() {
    return "mutex:libdirect\n"
           "thread:libdirect\n"
           "race:direct_mutex_deinit\n"
           "race:libfusion\n";
}

// It also destroys mutexes that it still holds, until the deadlock detector loses count and aborts.
extern "C" const char* __tsan_default_options() {
    return "detect_deadlocks=0";
}
