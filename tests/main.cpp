/*
 * Runs the tests without a screen or sound, in the C locale.
 */
#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("LC_ALL", "C", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
