// The style the program puts in front of the desktop's: the same style, whose
// overflow icons are the style's own once they are drawn, in either layout
// direction, and whose other icons are untouched.
#include "platform/qt/deferred_style_icons.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

QImage imageOf(const QIcon& icon, int size, qreal scale)
{
    return icon.pixmap(QSize(size, size), scale).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class DeferredStyleIconsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        styleName_ = QApplication::style()->name();
        platform::deferStyleIcons();
        own_.reset(QStyleFactory::create(styleName_));
        QVERIFY(own_);
    }

    void theStyleIsTheOneChosenBefore() { QCOMPARE(platform::drawingStyleName(*QApplication::style()), styleName_); }

    void iconsAreTheStylesOwn_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("menu bar's overflow") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << Qt::LeftToRight;
        QTest::newRow("menu bar's overflow, right to left")
            << int(QStyle::SP_ToolBarHorizontalExtensionButton) << Qt::RightToLeft;
        QTest::newRow("tool bar's overflow") << int(QStyle::SP_ToolBarVerticalExtensionButton) << Qt::LeftToRight;
        QTest::newRow("a message box's warning") << int(QStyle::SP_MessageBoxWarning) << Qt::LeftToRight;
    }

    void iconsAreTheStylesOwn()
    {
        QFETCH(int, which);
        QFETCH(Qt::LayoutDirection, direction);
        QGuiApplication::setLayoutDirection(direction);
        const auto pixmap = static_cast<QStyle::StandardPixmap>(which);
        const QIcon deferred = QApplication::style()->standardIcon(pixmap);
        const QIcon expected = own_->standardIcon(pixmap);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QVERIFY(!deferred.isNull());
        for (const qreal scale : {1.0, 2.0})
            for (const int size : {16, 32})
                QCOMPARE(imageOf(deferred, size, scale), imageOf(expected, size, scale));
        QCOMPARE(deferred.availableSizes(), expected.availableSizes());
    }

    // A window too narrow for its menus shows the overflow button, with its icon.
    void aNarrowWindowsOverflowButtonShowsTheIcon()
    {
        QMainWindow window;
        for (const char* title : {"&File", "&Names", "&Help", "&Something", "&More"})
            window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
        window.resize(80, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* overflow = window.menuBar()->findChild<QToolButton*>();
        QVERIFY(overflow);
        QTRY_VERIFY(overflow->isVisible());
        const QIcon expected = own_->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QCOMPARE(imageOf(overflow->icon(), 16, 1.0), imageOf(expected, 16, 1.0));
    }

private:
    QString styleName_;
    std::unique_ptr<QStyle> own_;
};

QTEST_MAIN(DeferredStyleIconsTest)
#include "deferred_style_icons_test.moc"
