#include "shell/name_list_edit.h"

#include "names/draw/name_request.h"
#include "names/saying/name_saying.h"
#include "names/tables/name_parser.h"
#include "shell/utf8_text.h"

#include <QHelpEvent>
#include <QStringList>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>

#include <string>
#include <vector>

namespace shell {
namespace {

QString joined(const std::vector<std::string>& parts, const QString& separator)
{
    QStringList texts;
    for (const auto& part : parts)
        texts.append(fromUtf8(part));
    return texts.join(separator);
}

QString accentedChoices(const names::NameSaying& saying)
{
    QStringList forms;
    for (const std::size_t vowel : saying.stress.choices)
        forms.append(fromUtf8(saying.accentedOn(vowel)));
    return forms.join(QStringLiteral(" / "));
}

// Large enough for the marks above letters to be told apart.
constexpr int toolTipPointSize = 12;

} // namespace

NameListEdit::NameListEdit(QWidget* parent) : QPlainTextEdit(parent) { }

// Either kind's tables read the line: the list stays as it was made when the
// user picks the other kind, and a name pasted from elsewhere is explained too.
// A line of more syllables than a name has is none of the names, however
// the tables split it: a pasted line of thousands would offer as many
// choices of stress, each a copy of the whole line.
QString NameListEdit::toolTipFor(const QString& line)
{
    const auto entries = names::parseName(line.trimmed().toStdString(), std::nullopt);
    if (!entries || entries->size() > names::maxSyllables)
        return {};
    const names::NameSaying saying = names::howToSay(*entries);
    QStringList rows{tr("Syllables: %1").arg(joined(saying.syllables, QStringLiteral("\u00B7")))};
    if (!saying.stress.choices.empty())
        rows.append(tr("Stress: %1").arg(accentedChoices(saying)));
    rows.append(tr("IPA: [%1]").arg(fromUtf8(saying.ipa)));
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
