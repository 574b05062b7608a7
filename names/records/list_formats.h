#pragma once

#include <span>
#include <string_view>

namespace names {

// How a list of names is written (list_writer.h), each described once, for
// the tool's --format, its help and its completion.
enum class ListFormat {
    Text, // a name a line, UTF-8 (or the 8-bit codes), with the saying columns if asked for
    Tsv,  // a header line, then a record a line (record_fields.h)
    Json, // a record a line, as JSON Lines
};

struct ListFormatInfo {
    ListFormat format;
    std::string_view key;  // "json"
    std::string_view help; // what it writes, for the tool's help
    bool writesFigures;    // whether --stats writes its figures in it
};

// Every format, the default (Text) first.
std::span<const ListFormatInfo> listFormats();

} // namespace names
