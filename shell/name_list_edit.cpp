#include "shell/name_list_edit.h"

#include "names/saying/saying_rows.h"
#include "shell/utf8_text.h"

#include <QHelpEvent>
#include <QStringList>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>

namespace shell {
namespace {

// Large enough for the marks above letters to be told apart.
constexpr int toolTipPointSize = 12;

} // namespace

NameListEdit::NameListEdit(QWidget* parent) : QPlainTextEdit(parent) { }

// Either kind's tables read the line: the list stays as it was made when the
// user picks the other kind, and a name pasted from elsewhere is explained too.
QString NameListEdit::toolTipFor(const QString& line)
{
    const auto saying = names::sayLine(line.trimmed().toStdString(), std::nullopt);
    if (!saying)
        return {};
    QStringList rows;
    for (const auto& row : names::sayingRows(*saying))
        rows.append(tr("%1: %2").arg(fromUtf8(row.label), fromUtf8(row.text)));
    return rows.join(QLatin1Char('\n'));
}

bool NameListEdit::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QPlainTextEdit::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    QRect textRect;
    const QString tip = toolTipFor(lineAt(help->pos(), textRect));
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), inListFont(tip), viewport(), textRect);
    return true;
}

// The tooltip's own font misplaces the marks above letters (c̓, k̓ʷ): the
// names are shown in the font they are listed in. A long list of choices
// wraps at its spaces, so the tooltip never grows wider than the screen.
QString NameListEdit::inListFont(const QString& text) const
{
    return QStringLiteral("<p style=\"white-space:pre-wrap; font-family:'%1'; font-size:%2pt\">%3</p>")
        .arg(font().family(), QString::number(toolTipPointSize), text.toHtmlEscaped());
}

QString NameListEdit::lineAt(const QPoint& pos, QRect& textRect) const
{
    const QTextBlock block = cursorForPosition(pos).block();
    if (!block.isValid() || !block.layout())
        return {};
    const QPointF blockTopLeft = blockBoundingGeometry(block).translated(contentOffset()).topLeft();
    const QTextLayout& layout = *block.layout();
    // A wrapped name has several lines: any of them shows the name's tooltip.
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QRectF rect = layout.lineAt(i).naturalTextRect().translated(blockTopLeft + layout.position());
        if (rect.contains(pos)) {
            textRect = rect.toAlignedRect();
            return block.text();
        }
    }
    return {};
}

} // namespace shell
