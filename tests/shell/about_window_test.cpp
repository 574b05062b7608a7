#include <QTest>
class AboutWindowTest : public QObject {
    Q_OBJECT
};
QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
