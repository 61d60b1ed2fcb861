// Linked into every test program of the sanitizer build, so the options
// hold however the program is started: by ctest, by the soak target or by
// hand. The leak suppressions are the file named at configure time.
extern "C" {

const char* __asan_default_options() { return "detect_leaks=1:check_initialization_order=1"; }

const char* __lsan_default_options() {
  return "suppressions=" BRELLOW_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
}
