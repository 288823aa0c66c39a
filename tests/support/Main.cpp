#include "base/Global.h"
#include "base/Log.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

// No test sees what an earlier one left behind.
class GlobalsResetter : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { ResetGlobals(); }
};

} // namespace

#ifdef __SANITIZE_ADDRESS__
// The graphics driver stays loaded: once it is gone, all that its own globals hold would count as leaked.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// The leak checker of g++ 12's runtime takes a block of dynamic thread-local storage that starts 16 bytes
// into a page for one that glibc 2.19 to 2.24 made, and reads the two words before it as the block's bounds.
// No glibc since 2.25 puts them there, and blocks of the graphics driver land on that offset by chance, as
// the paths and the environment that a program starts with fall: the leak checker then walks a range of
// nonsense and dies at exit, after every test has passed. Not watching __tls_get_addr spares it the guess,
// and leaks are still checked. This can go with a runtime that no longer guesses: one that, run with
// intercept_tls_get_addr=1:verbosity=2 in ASAN_OPTIONS, never prints "glibc >=2.19 suspected". ASAN_OPTIONS
// adds to these options and overrides them.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new GlobalsResetter);
    if (!std::getenv("BOUGHKEEP_VERBOSE_TESTS"))
        Log::SetLowestPrinted(LogType::Warning);
    return RUN_ALL_TESTS();
}
