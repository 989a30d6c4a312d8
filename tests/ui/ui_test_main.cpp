// GoogleTest entry for tests with real windows.
#include <QFont>
#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setFont(QFont(QStringLiteral("Roboto")));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
