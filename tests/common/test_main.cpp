// Test entry point: runs every test under a locale whose decimal separator is a comma (when the
// machine has one), so that any locale-dependent number parsing or printing shows up as a failure,
// and with a configuration folder of the run's own, so that what a library keeps there (Qt's file
// dialog remembers its folders) lands in a temporary folder and not in the user's.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

#include "temporary_folder.h"

int main(int argc, char** argv) {
    // The start-up notice's decimal-separator check reads the environment's locale; a test that
    // wants the warning gives its own separator.
    ::unsetenv("LC_ALL");
    ::setenv("LC_NUMERIC", "C", 1);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "C.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) break;
    }
    const kv::test_support::TempFolder configHome("kv-test-config");
    ::setenv("XDG_CONFIG_HOME", configHome.path().c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
