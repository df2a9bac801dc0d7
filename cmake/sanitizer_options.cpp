// Linked into every program of the sanitize build, so that it is judged alike however it is started. All that
// is excused here lies inside system libraries.

#define SANITIZER_HOOK extern "C" __attribute__((visibility("default"))) const char*

/// The web engine deletes objects through a base of another size, and this check can't be limited to our
/// code.
SANITIZER_HOOK __asan_default_options() {
  return "new_delete_type_mismatch=0:intercept_tls_get_addr=0";
}

SANITIZER_HOOK __ubsan_default_options() {
  return "print_stacktrace=1";
}

/// A race fails the run, as every other finding does. What is excused is in the file, each with its reason.
SANITIZER_HOOK __tsan_default_options() {
  return "halt_on_error=1:second_deadlock_stack=1:suppressions=" ZELVO_THREAD_SUPPRESSIONS;
}

SANITIZER_HOOK __lsan_default_options() {
  return "print_suppressions=0";
}

/// What these keep until the process ends.
SANITIZER_HOOK __lsan_default_suppressions() {
  return "leak:libfontconfig\n"
         "leak:libQt6WebEngineCore\n"
         "leak:libnss3\n"
         "leak:libnspr4\n";
}
