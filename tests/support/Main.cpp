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

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new GlobalsResetter);
    if (!std::getenv("BOUGHKEEP_VERBOSE_TESTS"))
        Log::SetLowestPrinted(LogType::Warning);
    return RUN_ALL_TESTS();
}
