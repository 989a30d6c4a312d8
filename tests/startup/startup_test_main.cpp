// GoogleTest entry that also plays the host for Python multiprocessing: the
// embedded interpreter's sys.executable is this executable, so children
// started with the spawn method come back here first.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "pyhost/mp_entries.h"

int main(int argc, char** argv) {
    if (pyhost_is_mp_invocation(argc, argv)) return pyhost_main(argc, argv);
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
