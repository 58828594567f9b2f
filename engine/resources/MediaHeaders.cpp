/*
 * Reads the size of PNG images and the rate, channels and length of WAV and Ogg Vorbis sounds by
 * picking fixed fields out of their headers. Each reader opens the file itself, fetches small
 * blocks by absolute offset through ReadAt, and checks the format's markers before it uses a
 * number. Failures go through Fail, which fills `why`; the out struct is only meaningful after a
 * true return.
 */
#include "engine/resources/MediaHeaders.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {

namespace {

// PNG stores its numbers with the high byte first, WAV and Ogg with the low byte first. Bytes are
// widened to unsigned before the large shifts, so a top bit does not land in a sign.
uint32_t BigEndian32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}
uint16_t Little16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t Little32(const unsigned char* p) { return uint32_t(Little16(p)) | uint32_t(Little16(p + 2)) << 16; }
uint64_t Little64(const unsigned char* p) { return uint64_t(Little32(p)) | uint64_t(Little32(p + 4)) << 32; }

bool Fail(std::string& why, const char* reason) {
    why = reason;
    return false;
}

bool ReadAt(std::ifstream& in, std::streamoff at, unsigned char* into, size_t count) {
    // A short read leaves the stream failed, and seekg does nothing on a failed stream; clearing
    // first makes each call independent of the one before.
    in.clear();
    in.seekg(at);
    in.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(count));
    return static_cast<size_t>(in.gcount()) == count;
}

}  // namespace

bool ReadPngInfo(const std::filesystem::path& file, ImageInfo& out, std::string& why) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::ifstream in(file, std::ios::binary);
    // 24 bytes hold the 8-byte signature, the first chunk's length (8) and type (12), then width
    // (16) and height (20).
    std::array<unsigned char, 24> h{};
    if (!in || !ReadAt(in, 0, h.data(), h.size())) return Fail(why, "too short for a PNG header");
    if (std::memcmp(h.data(), kSignature, 8) != 0) return Fail(why, "not a PNG file");
    if (std::memcmp(h.data() + 12, "IHDR", 4) != 0) return Fail(why, "PNG without an IHDR chunk first");
    uint32_t w = BigEndian32(h.data() + 16), hgt = BigEndian32(h.data() + 20);
    // The upper limit also keeps the casts to int below from turning negative.
    if (w == 0 || hgt == 0 || w > 0x7fffffff || hgt > 0x7fffffff) return Fail(why, "PNG with an invalid size");
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(hgt);
    return true;
}

bool ReadWavInfo(const std::filesystem::path& file, SoundInfo& out, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    unsigned char riff[12];
    if (!in || !ReadAt(in, 0, riff, 12)) return Fail(why, "too short for a WAV header");
    if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return Fail(why, "not a RIFF/WAVE file");

    bool haveFormat = false;
    uint32_t rate = 0, byteRate = 0, channels = 0;
    // Chunks start after the 12-byte RIFF header. Each has a 4-letter name and a 4-byte size that
    // does not count those 8 bytes.
    std::streamoff at = 12;
    unsigned char chunk[8];
    while (ReadAt(in, at, chunk, 8)) {
        uint32_t size = Little32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !ReadAt(in, at + 8, fmt, 16)) return Fail(why, "WAV with a short fmt chunk");
            channels = Little16(fmt + 2);
            rate = Little32(fmt + 4);
            byteRate = Little32(fmt + 8);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return Fail(why, "WAV data chunk before its fmt chunk");
            if (rate == 0 || channels == 0 || byteRate == 0) return Fail(why, "WAV with an empty format");
            out.frequency = static_cast<int>(rate);
            out.channels = static_cast<int>(channels);
            // Length is bytes of sound over bytes per second: 88200 bytes at 176400 per second
            // give 0.5 s. The samples themselves are not read.
            out.length = static_cast<float>(double(size) / byteRate);
            return true;
        }
        // Unknown chunks are stepped over. A chunk of 5 bytes moves `at` by 8 + 5 + 1 = 14.
        at += 8 + std::streamoff(size) + (size & 1);  // chunks are padded to even sizes
    }
    return Fail(why, haveFormat ? "WAV without a data chunk" : "WAV without a fmt chunk");
}

bool ReadOggInfo(const std::filesystem::path& file, SoundInfo& out, std::string& why) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return Fail(why, "cannot open the file");
    // The stream was opened at its end, so this position is the file's size.
    const std::streamoff size = in.tellg();

    // First page: 27 header bytes, the segment table, then the identification packet.
    unsigned char page[27 + 255];
    if (!ReadAt(in, 0, page, 27) || std::memcmp(page, "OggS", 4) != 0) return Fail(why, "not an Ogg file");
    const uint32_t serial = Little32(page + 14);
    const int segments = page[26];
    unsigned char ident[16];
    // Byte 26 gives the number of segment table entries, one byte each, so the packet starts at 27
    // + segments. In it, channels are at 11 and the rate at 12.
    if (!ReadAt(in, 27 + segments, ident, 16) || ident[0] != 1 || std::memcmp(ident + 1, "vorbis", 6) != 0)
        return Fail(why, "Ogg stream without a Vorbis identification header");
    out.channels = ident[11];
    out.frequency = static_cast<int>(Little32(ident + 12));
    if (out.channels == 0 || out.frequency == 0) return Fail(why, "Vorbis header with no channels or rate");

    // The last page of our stream carries the total sample count. A page is at most 65307 bytes.
    const std::streamoff tailStart = std::max<std::streamoff>(0, size - 65307 - 27);
    std::vector<unsigned char> tail(static_cast<size_t>(size - tailStart));
    if (!ReadAt(in, tailStart, tail.data(), tail.size())) return Fail(why, "cannot read the end of the file");
    // Walks back from the last place a 27-byte header fits; the condition decrements before the
    // body runs, so a tail of 100 bytes starts at 73. A tail shorter than a header skips the loop.
    for (size_t i = tail.size() >= 27 ? tail.size() - 27 + 1 : 0; i-- > 0;) {
        const unsigned char* p = tail.data() + i;
        // "OggS" can also turn up inside packet data, so the version byte and the serial must
        // match too. The serial also passes over pages of other streams in the same file.
        if (std::memcmp(p, "OggS", 4) != 0 || p[4] != 0 || Little32(p + 14) != serial) continue;
        uint64_t granule = Little64(p + 6);
        if (granule == ~uint64_t(0)) continue;  // a page on which no packet ends
        // For Vorbis the granule position counts samples per channel: 96000 at 48000 Hz is 2 s.
        out.length = static_cast<float>(double(granule) / out.frequency);
        return true;
    }
    return Fail(why, "Ogg stream without a final page");
}

}  // namespace engine
