#pragma once

#include "names/tables/fixed_text.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

namespace names {

// What a sink does when a writer's text ran past the room it asked for: a
// fault in the program's own size bounds, never a matter of input.
[[noreturn]] inline void textOutgrewRoom()
{
    std::fputs("ondrel-names: internal error: a line of output outgrew the room it asked for\n", stderr);
    std::abort();
}

// Checks that `end` lies within [start, limit].
inline void checkWithinRoom(const char* start, const char* end, const char* limit)
{
    if (end < start || end > limit)
        textOutgrewRoom();
}

// Where makeNames() writes names as text. A text sink lends room for text and
// takes what was written there:
//   blockBytes()  how much text it wants at a time (the names are made in
//                 blocks of about that size, whole names only)
//   room(bytes)   at least `bytes` writable bytes after the text it holds
//   commit(end)   the text up to `end` in that room is written; false stops
// Writers copy fixed blocks (FixedText), which may touch up to
// largestFixedText bytes past the end of what they write: both sinks keep
// that many spare bytes past every room. Every block starts before the
// text's end, so a text that ends within its room kept within the buffer;
// commit() checks that it did, and stops the program if not, since memory
// past the buffer may then have been overwritten.
template <class S>
concept TextSink = requires(S& sink, std::size_t bytes, const char* end)
{
    {
        sink.blockBytes()
        } -> std::convertible_to<std::size_t>;
    {
        sink.room(bytes)
        } -> std::same_as<char*>;
    {
        sink.commit(end)
        } -> std::convertible_to<bool>;
};

// The whole list into one string, replacing what it held (its capacity is reused).
class StringSink {
public:
    explicit StringSink(std::string& text) : text_(text) { text_.clear(); }

    std::size_t blockBytes() const { return SIZE_MAX; }
    char* room(std::size_t bytes)
    {
        used_ = text_.size();
        roomEnd_ = used_ + bytes;
        text_.resize(roomEnd_ + largestFixedText);
        return text_.data() + used_;
    }
    bool commit(const char* end)
    {
        checkWithinRoom(text_.data() + used_, end, text_.data() + roomEnd_);
        text_.resize(static_cast<std::size_t>(end - text_.data()));
        return true;
    }

private:
    std::string& text_;
    std::size_t used_ = 0;
    std::size_t roomEnd_ = 0;
};

// The list handed to write(std::string_view), which returns false when it
// failed, in blocks of whole names of at least blockBytes (the last one
// excepted), so that memory stays the same for any count. finish() hands over
// the last block.
template <class Write>
class BlockSink {
public:
    BlockSink(std::size_t blockBytes, Write write) : blockBytes_(blockBytes), write_(std::move(write)) { }

    std::size_t blockBytes() const { return blockBytes_; }
    char* room(std::size_t bytes)
    {
        roomEnd_ = used_ + bytes;
        if (buffer_.size() < roomEnd_ + largestFixedText)
            buffer_.resize(roomEnd_ + largestFixedText);
        return buffer_.data() + used_;
    }
    bool commit(const char* end)
    {
        checkWithinRoom(buffer_.data() + used_, end, buffer_.data() + roomEnd_);
        used_ = static_cast<std::size_t>(end - buffer_.data());
        return used_ < blockBytes_ || finish();
    }
    bool finish()
    {
        const bool written = used_ == 0 || write_(std::string_view(buffer_.data(), used_));
        used_ = 0;
        return written;
    }

private:
    std::size_t blockBytes_;
    Write write_;
    std::string buffer_;
    std::size_t used_ = 0;
    std::size_t roomEnd_ = 0;
};

} // namespace names
