#pragma once

#include "app/DAppllication.h"
#include "app/resourceInit.h"
#include "support/StyleSheetWarnings.h"
#include "support/TestEnvironment.h"

#include <QtTest>

// Like ORVANE_TEST_MAIN, but the test runs inside the program's own
// application object, as a first instance: for what the application itself
// sets up and tears down (background writes, their flush at exit, notices
// shown on its windows).
#define ORVANE_APPLICATION_TEST_MAIN(TestObject)                                                                       \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        TestEnvironment environment;                                                                                   \
        initOrvaneResources();                                                                                         \
        DAppllication app(QStringLiteral(#TestObject), argc, argv, false);                                             \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return StyleSheetWarnings::exec(&tc, argc, argv);                                                              \
    }
