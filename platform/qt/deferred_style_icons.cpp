#include "platform/qt/deferred_style_icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

#include <optional>

namespace platform {
namespace {

// One of the style's standard icons, asked of the style the first time it is
// needed. It stands for an icon the style has, so it is never null.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(const QProxyStyle* style, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
        : style_(style), which_(which), direction_(direction)
    { }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& icon()
    {
        if (!icon_) {
            // Of the option and the widget it was asked with, long gone, these
            // icons take only the layout direction (their arrows point ahead).
            QStyleOption option;
            option.direction = direction_;
            const QStyle* style = style_ ? style_->baseStyle() : QApplication::style();
            icon_ = style->standardIcon(which_, &option);
        }
        return *icon_;
    }

    QPointer<const QProxyStyle> style_;
    QStyle::StandardPixmap which_;
    Qt::LayoutDirection direction_;
    std::optional<QIcon> icon_;
};

class DeferredIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(
                new DeferredIconEngine(this, which, option ? option->direction : QGuiApplication::layoutDirection()));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

QString drawingStyleName(const QStyle& style)
{
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(&style))
        return proxy->baseStyle()->name();
    return style.name();
}

void deferStyleIcons()
{
    // The proxy takes the style the application would have chosen (the
    // desktop's, or one named by -style or QT_STYLE_OVERRIDE).
    QApplication::setStyle(new DeferredIconStyle);
}

} // namespace platform
