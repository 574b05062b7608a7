/*
 * Writes one JSON object holding each kind of value, nested and empty objects included, and
 * compares the whole text with what JSON allows.
 */
#include "names/records/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace names;

TEST(JsonWriter, WritesEachKindOfValueAsJsonReadsIt)
{
    std::string text;
    JsonText out(text);
    JsonObject object(out);
    object.string("text", "a \"quote\", a back\\slash, a\ttab and \x1b escape, ʔ as it is");
    object.whole("whole", 18446744073709551615u);
    // Seventeen significant digits let a reader get the same double back.
    object.real("third", 1.0 / 3);
    // JSON has no number for infinity or nan, so both must come out as null.
    object.real("infinite", std::numeric_limits<double>::infinity());
    object.real("nan", std::nan(""));
    object.boolean("yes", true);
    object.object("inner", [](auto& inner) { inner.boolean("no", false); });
    object.object("empty", [](auto&) {});
    object.close();
    EXPECT_EQ(text,
              "{\"text\":\"a \\\"quote\\\", a back\\\\slash, a\\u0009tab and \\u001b escape, ʔ as it is\","
              "\"whole\":18446744073709551615,\"third\":0.33333333333333331,\"infinite\":null,\"nan\":null,"
              "\"yes\":true,\"inner\":{\"no\":false},\"empty\":{}}");
}
