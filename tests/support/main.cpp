// The main function of every test program. It starts the host's services, but no browser.
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

#include "host/services/services.h"
#include "host/services/surface_registry.h"
#include "support/host.h"

namespace {

// Counts surfaces around each test. The first count follows reset_host, so that surfaces which the
// reset itself makes or returns are not laid to the test.
class FreshHost : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        vexa::reset_host();
        surfaces_before_ = vexa::host::unreturned_surfaces();
    }

    void OnTestEnd(const testing::TestInfo& /*test*/) override {
        // Runs after the fixture's TearDown, so what is returned there is no leak.
        EXPECT_LE(vexa::host::unreturned_surfaces(), surfaces_before_) << "the test leaked surfaces";
    }

    int surfaces_before_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (!vexa::host::inside_box()) {
        std::fprintf(stderr, "Tests run only in a box: platform/box/enter %s\n", argv[0]);
        return EXIT_FAILURE;
    }
    // This style runs the program afresh for a death test, where a plain fork would copy only the
    // calling thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::InitGoogleMock(&argc, argv);
    // The listener list takes ownership and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new FreshHost);
    const vexa::host::Services services;
    return RUN_ALL_TESTS();
}
