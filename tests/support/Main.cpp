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
#endif

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new GlobalsResetter);
    if (!std::getenv("BOUGHKEEP_VERBOSE_TESTS"))
        Log::SetLowestPrinted(LogType::Warning);
    return RUN_ALL_TESTS();
}
