#include <QCoreApplication>

#include <gtest/gtest.h>

// Qt SQL loads its driver as a plugin and QCollator reads the locale: both want an application.
int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
