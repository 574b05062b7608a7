// The yardstick for the program's start: the plainest Qt window that does what
// the main window shows at its start, without any of the program's checks. It
// loads the phonetic font from its file and shows 20 names in a text box set
// in it. Usage: bare_window FONT_FILE
#include "bench/prepared.h"
#include "names/draw/make_names.h"
#include "names/draw/name_sinks.h"
#include "names/tables/display_vocabulary.h"
#include "platform/core/random_source.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPlainTextEdit>

#include <string>

// A yardstick that runs out of memory may end with the runtime's own message.
int main(int argc, char* argv[]) // NOLINT(bugprone-exception-escape)
{
    QApplication app(argc, argv);
    if (argc < 2 || QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[1])) < 0)
        return 1;

    const names::DisplayVocabulary vocabulary(names::NameKind::Woman);
    platform::RandomSource random = platform::RandomSource::fromClock();
    std::string list;
    names::StringSink sink(list);
    names::makeNames(prepared({}), names::TextForm{vocabulary.vocabulary(), names::LineEnd::CrLf}, random, sink);

    QPlainTextEdit box;
    QFont font(QStringLiteral("Ressa Phonetic"));
    font.setPointSizeF(18);
    box.setFont(font);
    box.setPlainText(QString::fromUtf8(list.data(), static_cast<qsizetype>(list.size())));
    box.resize(428, 814);
    box.show();
    return QApplication::exec();
}
