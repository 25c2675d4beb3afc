// SDL keeps a connection to the desktop bus for the life of the process; the bus library's buffers are
// reported by the leak checker at exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
