#include "names/records/figures_json.h"

#include "names/records/json_writer.h"

namespace names {
namespace {

template <class Object>
void writeFigure(Object& object, const Figure& figure)
{
    object.real("value", figure.value);
    object.real("low", figure.low());
    object.real("high", figure.high());
    object.boolean("exact", figure.exact);
}

} // namespace

std::string figuresJson(const PreparedRequest& prepared, const NameStatistics& stats)
{
    const NameRequest& request = prepared.request();
    std::string text;
    JsonText out(text);
    JsonObject object(out);
    object.string("kind", request.kind == NameKind::Man ? "man" : "woman");
    object.whole("syllables", request.syllables);
    object.whole("count", request.count);
    if (request.filter.isOn())
        object.string("filter", describeFilter(prepared.letters()));
    object.string("different_names", stats.distinctNames.toString());
    object.real("two_alike", stats.twoAlike());
    object.object("repeat_chance", [&](auto& figure) { writeFigure(figure, repeatChance(stats, request.count)); });
    object.object("expected_repeats",
                  [&](auto& figure) { writeFigure(figure, expectedRepeats(stats, request.count)); });
    object.close();
    return text + "\n";
}

} // namespace names
