#pragma once
// The live-link tests need a session bus; CTest gives them one of their own (dbus-run-session).
// Without one every test skips itself with the line below, which CTest reads to report the run as
// skipped rather than passed (tests/CMakeLists.txt matches the same text). Where the live link must
// be tried (KV_REQUIRE_SESSION_BUS=1, as CI sets it), a missing bus fails the test instead.

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <cstdlib>
#include <cstring>

#define KV_SKIP_WITHOUT_SESSION_BUS()                                                        \
    do {                                                                                     \
        if (QDBusConnection::sessionBus().isConnected()) break;                              \
        const char* required = std::getenv("KV_REQUIRE_SESSION_BUS");                        \
        if (required != nullptr && std::strcmp(required, "1") == 0)                          \
            FAIL() << "no session bus, and KV_REQUIRE_SESSION_BUS=1 asks for the live link"; \
        GTEST_SKIP() << "no session bus to run the live link on";                            \
    } while (false)
