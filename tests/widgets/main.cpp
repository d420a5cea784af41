// The widget tests run in one QApplication on the offscreen platform, also
// when the binary is started without it (as test discovery does). On
// Windows they draw with Fusion as on Linux, so that sizes compare alike;
// the program itself keeps the native style.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#ifdef _WIN32
    QApplication::setStyle(QStringLiteral("Fusion"));
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
