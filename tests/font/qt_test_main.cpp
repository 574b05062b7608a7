// Runs GoogleTest inside a QApplication, as the font and widget tests need one.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS(); // the build lists the tests with no display at hand
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
