#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace names {

// Where makeNames() writes names as text. A text sink lends room for text and
// takes what was written there:
//   blockBytes()  how much text it wants at a time (the names are made in
//                 blocks of about that size, whole names only)
//   room(bytes)   at least `bytes` writable bytes after the text it holds
//   commit(end)   the text up to `end` in that room is written; false stops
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
        const std::size_t used = text_.size();
        text_.resize(used + bytes);
        return text_.data() + used;
    }
    bool commit(const char* end)
    {
        text_.resize(static_cast<std::size_t>(end - text_.data()));
        return true;
    }

private:
    std::string& text_;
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
        if (buffer_.size() < used_ + bytes)
            buffer_.resize(used_ + bytes);
        return buffer_.data() + used_;
    }
    bool commit(const char* end)
    {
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
};

} // namespace names
