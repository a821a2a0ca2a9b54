// The software GL driver keeps allocations for the life of the process; under the sanitizer
// build's leak checker they would read as ours, so this binary runs without it.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}
