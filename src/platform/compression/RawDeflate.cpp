/*
 * Compresses and expands raw deflate streams, which carry no zlib or gzip header and no checksum.
 * Both directions grow the output by a chunk, let zlib fill it and cut it back to what was
 * written. A failure gives nullopt rather than partial output, and the zlib state is released on
 * each path after a successful init.
 */
#include "platform/compression/RawDeflate.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace platform {

namespace {

// Negative window bits select raw streams; 15 is the largest window.
constexpr int RawWindowBits = -15;
constexpr std::size_t Chunk = 64 * 1024;

}  // namespace

std::optional<std::vector<std::uint8_t>> RawDeflate::Compress(std::span<const std::uint8_t> bytes,
                                                              int level) {
    z_stream stream{};
    if (deflateInit2(&stream, std::clamp(level, 0, 9), Z_DEFLATED, RawWindowBits, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    std::size_t consumed = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        // avail_in is a uInt, so larger input is fed in pieces, a new one only when the last is
        // used up.
        if (stream.avail_in == 0 && consumed < bytes.size()) {
            const std::size_t n =
                std::min<std::size_t>(bytes.size() - consumed, std::numeric_limits<uInt>::max());
            stream.next_in = const_cast<Bytef*>(bytes.data() + consumed);
            stream.avail_in = static_cast<uInt>(n);
            consumed += n;
        }
        // Once given, Z_FINISH has to be repeated until the stream ends, and it is, because
        // consumed stays at the full size. Empty input starts with it and gives a valid empty
        // stream.
        const int flush = consumed == bytes.size() ? Z_FINISH : Z_NO_FLUSH;
        const std::size_t before = out.size();
        out.resize(before + Chunk);
        // The resize may move the buffer, so the output pointer is taken anew each round.
        stream.next_out = out.data() + before;
        stream.avail_out = static_cast<uInt>(Chunk);
        status = deflate(&stream, flush);
        out.resize(before + Chunk - stream.avail_out);
        if (status == Z_STREAM_ERROR) {
            deflateEnd(&stream);
            return std::nullopt;
        }
    }
    deflateEnd(&stream);
    return out;
}

std::optional<std::vector<std::uint8_t>> RawDeflate::Inflate(std::span<const std::uint8_t> bytes,
                                                             std::size_t maxOutput) {
    if (bytes.size() > std::numeric_limits<uInt>::max()) return std::nullopt;
    z_stream stream{};
    if (inflateInit2(&stream, RawWindowBits) != Z_OK) return std::nullopt;
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::vector<std::uint8_t> out;
    int status = Z_OK;
    while (status == Z_OK) {
        const std::size_t before = out.size();
        if (before >= maxOutput) break;
        // With a limit of 100000, a filled first round of 65536 bytes leaves room for 34464 in the
        // second.
        const std::size_t room = std::min(Chunk, maxOutput - before);
        out.resize(before + room);
        stream.next_out = out.data() + before;
        stream.avail_out = static_cast<uInt>(room);
        status = inflate(&stream, Z_NO_FLUSH);
        out.resize(before + room - stream.avail_out);
        // Without progress on either side the input ended before the stream did.
        if (status == Z_BUF_ERROR) break;
    }
    // Reaching the limit before the stream's end leaves Z_OK, and bytes after the end leave
    // avail_in above 0; both are refused.
    const bool complete = status == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!complete) return std::nullopt;
    return out;
}

}  // namespace platform
