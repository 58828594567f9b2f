/*
 * Turns a run's tape into printable text and back. EncodeShareCode packs the tape into bytes,
 * which WrapShareCode compresses, stamps, checksums and spells in base64url; DecodeShareCode peels
 * these layers off in reverse and tests each before it opens the next. PackTape and UnpackTape
 * must agree byte for byte, down to the running frame and pointer position both keep, so a change
 * to one needs the same change in the other and a new kShareCodeVersion. The readers report bad
 * input by throwing Refused, which DecodeShareCode turns into the returned message.
 */
#include "game/replay/ShareCode.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <fmt/format.h>

#include "engine/resources/Resources.h"

namespace {

// Limits a code never needs to reach: a day of play, long texts, a thousand events a frame.
constexpr uint32_t kMostFrames = 60u * 3600u * 24u;
// PackTape cuts the seed name and each frame's text to these lengths, and UnpackTape refuses
// anything longer, so both sides must use the same limits.
constexpr size_t kLongestSeedName = 256;
constexpr size_t kLongestText = 4096;
constexpr size_t kMostEventsAFrame = 1024;
constexpr size_t kLongestTape = size_t{64} << 20;  // bytes, unpacked
constexpr size_t kLongestCode = size_t{48} << 20;  // characters
constexpr float kFarthest = 100000;                // canvas pixels from the origin
// Pointer positions on a grid of 1/8 canvas pixel are written as small steps from the last one.
constexpr float kGrid = 8;

// A character's position is its 6-bit value, for writing and for reading alike, so reordering the
// alphabet changes every code.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// These numbers are written into the codes; renumbering them makes existing codes read as other
// events. Extra holds bits that add up: 3 means both scroll and text follow.
enum Tag : uint8_t { MoveOnGrid = 0, MoveExact = 1, KeyDown = 2, KeyUp = 3, PointerGone = 4 };
enum Extra : uint8_t { HasScroll = 1, HasText = 2 };

// --- writing ---

struct Writer {
    std::string out;
    void Byte(uint8_t b) { out.push_back(static_cast<char>(b)); }
    // Seven bits a byte, lowest first, with the high bit set while more follow: 300 becomes 0xAC
    // 0x02. Small counts and gaps thus take one byte.
    void Var(uint64_t v) {
        while (v >= 0x80) {
            Byte(static_cast<uint8_t>(v | 0x80));
            v >>= 7;
        }
        Byte(static_cast<uint8_t>(v));
    }
    // Zigzag: 0, -1, 1, -2 become 0, 1, 2, 3, so a short step in either direction stays a short
    // Var. A plain cast would make each negative step ten bytes long.
    void Signed(int64_t v) { Var((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }
    // Lowest byte first whatever the machine's own byte order, so codes move between platforms.
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) Byte(static_cast<uint8_t>(v >> (8 * i)));
    }
    void Float(float f) { U32(std::bit_cast<uint32_t>(f)); }
    void Bytes(std::string_view s) {
        Var(s.size());
        out.append(s);
    }
};

bool OnGrid(float v, int64_t& steps) {
    const float scaled = v * kGrid;
    if (!std::isfinite(scaled) || std::fabs(v) > kFarthest || std::nearbyint(scaled) != scaled) return false;
    steps = static_cast<int64_t>(scaled);
    return true;
}

std::string PackTape(const RunTape& tape) {
    Writer w;
    w.Bytes(tape.seedName.substr(0, kLongestSeedName));
    w.Byte(tape.seedNameGiven ? 1 : 0);
    w.U32(static_cast<uint32_t>(tape.rngSeed));
    w.Var(tape.endFrame);
    w.Var(tape.frames.size());
    uint32_t lastFrame = 0;
    int64_t lastX = 0, lastY = 0;
    for (const TapedFrame& f : tape.frames) {
        // Frames are stored as gaps: 10 and 25 are written as 10 and 15. This needs the frames in
        // rising order, since a step back would wrap around to a huge gap.
        w.Var(f.frame - lastFrame);
        lastFrame = f.frame;
        w.Var(f.input.events.size());
        for (const engine::InputEvent& e : f.input.events) {
            int64_t x = 0, y = 0;
            // Tested first, because a gone event is its tag alone; none of its other fields are
            // carried.
            if (e.gone) {
                w.Byte(PointerGone);
            } else if (!e.isMove) {
                w.Byte(e.down ? KeyDown : KeyUp);
                w.Byte(static_cast<uint8_t>(e.key));
            } else if (OnGrid(e.pos.x, x) && OnGrid(e.pos.y, y)) {
                // From (100, 50) to (100.5, 49) the steps are 4 and -8, written as 8 and 15: three
                // bytes with the tag, against nine for an exact move.
                w.Byte(MoveOnGrid);
                w.Signed(x - lastX);
                w.Signed(y - lastY);
                lastX = x;
                lastY = y;
            } else {
                // The last grid position stays where it was, as it does in UnpackTape; moving it
                // on one side only would shift every later grid move.
                w.Byte(MoveExact);
                w.Float(e.pos.x);
                w.Float(e.pos.y);
            }
        }
        const bool scroll = f.input.scroll.x != 0 || f.input.scroll.y != 0;
        // Written even when it is 0, since the reader expects this byte after each frame's events.
        w.Byte(static_cast<uint8_t>((scroll ? HasScroll : 0) | (f.input.text.empty() ? 0 : HasText)));
        if (scroll) {
            w.Float(f.input.scroll.x);
            w.Float(f.input.scroll.y);
        }
        if (!f.input.text.empty()) w.Bytes(f.input.text.substr(0, kLongestText));
    }
    return w.out;
}

std::string Base64Url(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() * 4 + 2) / 3);
    uint32_t acc = 0;
    int bits = 0;
    // Older bits that pile up in acc do no harm, as only the lowest unread ones are taken. One
    // byte of 255 gives value 63 and leaves two bits.
    for (char c : bytes) {
        acc = (acc << 8) | static_cast<uint8_t>(c);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out.push_back(kAlphabet[(acc >> bits) & 63]);
        }
    }
    // The leftover bits are filled with zeros on the right, without '=' padding: the two bits
    // above become 110000, which is 48, so the byte 255 reads "_w".
    if (bits > 0) out.push_back(kAlphabet[(acc << (6 - bits)) & 63]);
    return out;
}

// --- reading ---

struct Refused {
    std::string why;
};

// Reads what Writer wrote, from a view it does not own, so the bytes must outlive it. Running past
// the end throws instead of yielding zeros.
struct Reader {
    std::string_view in;
    size_t at = 0;
    uint8_t Byte() {
        if (at >= in.size()) throw Refused{"内容提前结束了"};
        return static_cast<uint8_t>(in[at++]);
    }
    uint64_t Var() {
        uint64_t v = 0;
        // Shifts run from 0 to 63, which allows ten bytes; a tenth that still announces another is
        // refused.
        for (int shift = 0; shift < 64; shift += 7) {
            const uint8_t b = Byte();
            v |= static_cast<uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return v;
        }
        throw Refused{"有一个数长得不像话"};
    }
    uint64_t Var(uint64_t most, const char* what) {
        const uint64_t v = Var();
        if (v > most) throw Refused{fmt::format("{}超出了范围", what)};
        return v;
    }
    // A zigzag-coded step of at most `most` either way.
    int64_t Signed(uint64_t most, const char* what) {
        const uint64_t v = Var(2 * most + 1, what);
        // Undoes the zigzag: 5 gives 2 with all bits flipped, which is -3.
        return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1);
    }
    uint32_t U32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(Byte()) << (8 * i);
        return v;
    }
    float Float(const char* what) {
        const float f = std::bit_cast<float>(U32());
        if (!std::isfinite(f) || std::fabs(f) > kFarthest) throw Refused{fmt::format("{}不是合理的数", what)};
        return f;
    }
    std::string Bytes(size_t most, const char* what) {
        const size_t n = static_cast<size_t>(Var(most, what));
        // Compared with what remains rather than by adding n to at; at does not pass the size, so
        // the subtraction cannot wrap.
        if (in.size() - at < n) throw Refused{"内容提前结束了"};
        std::string s(in.substr(at, n));
        at += n;
        return s;
    }
};

RunTape UnpackTape(std::string_view bytes) {
    Reader r{bytes};
    RunTape tape;
    tape.seedName = r.Bytes(kLongestSeedName, "种子名的长度");
    const uint8_t flags = r.Byte();
    if (flags > 1) throw Refused{"标记位不认识"};
    tape.seedNameGiven = flags == 1;
    tape.rngSeed = static_cast<int32_t>(r.U32());
    tape.endFrame = static_cast<uint32_t>(r.Var(kMostFrames, "结束的帧"));
    // Each listed frame has its own index from 0 to endFrame, so there can be at most endFrame + 1
    // of them.
    const size_t count = static_cast<size_t>(r.Var(tape.endFrame + uint64_t{1}, "有输入的帧数"));
    uint64_t frame = 0;
    int64_t lastX = 0, lastY = 0;
    for (size_t i = 0; i < count; ++i) {
        const uint64_t step = r.Var();
        // Only the first gap may be 0, for input on frame 0; a later 0 would repeat a frame.
        // Testing step alone first keeps a huge 64-bit step from wrapping the sum.
        if ((i > 0 && step == 0) || step > tape.endFrame || frame + step > tape.endFrame)
            throw Refused{"帧的次序不对"};
        frame += step;
        TapedFrame f;
        f.frame = static_cast<uint32_t>(frame);
        const size_t events = static_cast<size_t>(r.Var(kMostEventsAFrame, "一帧的输入数"));
        for (size_t k = 0; k < events; ++k) {
            engine::InputEvent e;
            switch (r.Byte()) {
                case PointerGone: e.gone = true; break;
                case KeyDown:
                case KeyUp: {
                    // Looks back at the tag the switch has just read, so it must come before the
                    // key's byte is taken.
                    e.down = bytes[r.at - 1] == KeyDown;
                    const uint8_t key = r.Byte();
                    // Relies on Mouse2 having the highest value of the keys in use; a key numbered
                    // above it would be refused here.
                    if (key == 0 || key > static_cast<uint8_t>(engine::KeyCode::Mouse2)) throw Refused{"有一个按键不认识"};
                    e.key = static_cast<engine::KeyCode>(key);
                    break;
                }
                case MoveOnGrid: {
                    // 800000 steps from the origin. A single move may cross the whole canvas
                    // range, hence twice the limit for the step, and the sum is then checked by
                    // itself.
                    constexpr auto limit = static_cast<int64_t>(kFarthest * kGrid);
                    const int64_t dx = r.Signed(2 * limit, "指针的移动"), dy = r.Signed(2 * limit, "指针的移动");
                    if (std::llabs(lastX + dx) > limit || std::llabs(lastY + dy) > limit) throw Refused{"指针的位置超出了画面"};
                    lastX += dx;
                    lastY += dy;
                    e.isMove = true;
                    e.pos = {static_cast<float>(lastX) / kGrid, static_cast<float>(lastY) / kGrid};
                    break;
                }
                case MoveExact:
                    e.isMove = true;
                    e.pos.x = r.Float("指针的位置");
                    e.pos.y = r.Float("指针的位置");
                    break;
                default: throw Refused{"有一种输入不认识"};
            }
            f.input.events.push_back(e);
        }
        const uint8_t extra = r.Byte();
        if (extra > (HasScroll | HasText)) throw Refused{"标记位不认识"};
        if (extra & HasScroll) {
            f.input.scroll.x = r.Float("滚轮");
            f.input.scroll.y = r.Float("滚轮");
        }
        if (extra & HasText) f.input.text = r.Bytes(kLongestText, "文字的长度");
        tape.frames.push_back(std::move(f));
    }
    if (r.at != bytes.size()) throw Refused{"结尾多出了内容"};
    return tape;
}

// Unpacks in 32 KiB pieces and succeeds only if the stream ends properly and uses up all its
// input. On failure out may hold a partial result, which the caller must drop.
bool Inflate(std::string_view packed, std::string& out) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = static_cast<uInt>(packed.size());
    std::array<char, 1 << 15> chunk{};
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk.data());
        z.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&z, Z_NO_FLUSH);
        out.append(chunk.data(), chunk.size() - z.avail_out);
        // Stops a small code from unpacking into endless memory: the overrun is at most one piece,
        // and the changed status makes the result a failure.
        if (out.size() > kLongestTape) status = Z_MEM_ERROR;
        if (status == Z_BUF_ERROR && z.avail_in == 0) break;  // the stream stops short
    }
    const bool whole = status == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    return whole;
}

// Passing an earlier result as crc continues it, as if the pieces had been one text.
uint32_t Crc(std::string_view bytes, uLong crc = 0) {
    return static_cast<uint32_t>(crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

}  // namespace

uint32_t ContentStamp() {
    namespace fs = std::filesystem;
    static std::string stampedRoot;
    static uint32_t stamp = 0;
    const fs::path& root = engine::Resources::root();
    // The cached stamp holds as long as the root is the same, so files edited while the program
    // runs do not change it.
    if (!stampedRoot.empty() && stampedRoot == root.string()) return stamp;
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && (it->path().extension() == ".json" || it->path().extension() == ".txt"))
            files.push_back(it->path());
    // Directory order is unspecified; unsorted, the same files could give different stamps on two
    // machines.
    std::sort(files.begin(), files.end());
    uint32_t crc = 0;
    for (const fs::path& file : files) {
        // The path relative to the root, with forward slashes, keeps the install folder and the
        // platform's separator out of the stamp, while a renamed file still changes it.
        crc = Crc(file.lexically_relative(root).generic_string(), crc);
        std::ifstream in(file, std::ios::binary);
        crc = Crc(std::string(std::istreambuf_iterator<char>(in), {}), crc);
    }
    stampedRoot = root.string();
    stamp = crc;
    return stamp;
}

std::string EncodeShareCode(const RunTape& tape) { return WrapShareCode(PackTape(tape)); }

std::string WrapShareCode(std::string_view body) {
    // compressBound gives the worst-case size; compress2 then sets size to the bytes really used.
    // If it fails, the code is an empty string.
    uLongf size = compressBound(static_cast<uLong>(body.size()));
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(body.data()),
                  static_cast<uLong>(body.size()), Z_BEST_COMPRESSION) != Z_OK)
        return {};
    packed.resize(size);
    Writer stamped;
    // The stamp goes in before the checksum is taken, so the checksum covers it too; the version
    // byte stays outside.
    stamped.U32(ContentStamp());
    stamped.out += packed;
    Writer head;
    head.Byte(static_cast<uint8_t>(kShareCodeVersion));
    head.U32(Crc(stamped.out));
    return std::string(kShareCodePrefix) + Base64Url(head.out + stamped.out);
}

ShareCodeRead DecodeShareCode(std::string_view code) {
    auto refuse = [](std::string why) { return ShareCodeRead{std::nullopt, std::move(why)}; };
    // Pasted codes may carry spaces and line breaks; they are not part of the code.
    std::string text;
    // The one extra character lets the length test below notice a code that is too long.
    for (char c : code.substr(0, kLongestCode + 1))
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') text.push_back(c);
    if (text.empty()) return refuse("分享码是空的");
    if (text.size() > kLongestCode) return refuse("分享码太长了，不像是一局的记录");
    if (!text.starts_with(kShareCodePrefix)) return refuse("这不是六刻的分享码：分享码以 TD 开头");
    std::string bytes;
    uint32_t acc = 0;
    int bits = 0;
    for (char c : std::string_view(text).substr(kShareCodePrefix.size())) {
        const size_t v = kAlphabet.find(c);
        if (v == std::string_view::npos) return refuse(fmt::format("分享码里有不属于它的字符“{}”", c));
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        // Bits left at the end, fewer than eight, are dropped: "_w" brings twelve bits, of which
        // eight make 255 and four are filling.
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<char>((acc >> bits) & 0xff));
        }
    }
    if (bytes.empty()) return refuse("分享码不完整，可能没有复制全");
    // Tested before the checksum, so that a code of another version is named as such and not
    // reported as damaged.
    const int version = static_cast<uint8_t>(bytes[0]);
    if (version != kShareCodeVersion)
        return refuse(fmt::format("这是第 {} 版的分享码，本游戏只读第 {} 版", version, kShareCodeVersion));
    // One byte of version, four of checksum, four of stamp and at least one of stream. With this
    // settled, the two head reads below cannot throw, which matters because they stand outside the
    // try.
    if (bytes.size() < 10) return refuse("分享码不完整，可能没有复制全");
    Reader head{std::string_view(bytes).substr(1, 8)};
    const uint32_t crc = head.U32();
    const uint32_t stamp = head.U32();
    if (crc != Crc(std::string_view(bytes).substr(5))) return refuse("分享码校验不符：有字符被改动，或没有复制完整");
    // The same taps on other templates or layouts would press other things: no replay at all beats a wrong one.
    if (stamp != ContentStamp()) return refuse("这个分享码出自另一版的游戏内容，这一版重看不了那一局");
    const std::string_view packed = std::string_view(bytes).substr(9);
    std::string body;
    if (!Inflate(packed, body)) return refuse("分享码的内容无法解开");
    try {
        return {UnpackTape(body), {}};
    } catch (const Refused& r) {
        return refuse("分享码的内容不合规矩：" + r.why);
    }
}

// Looks at the form only; a text that passes can still be refused by DecodeShareCode for its
// version, checksum or content.
bool LooksLikeShareCode(std::string_view text) {
    if (!text.starts_with(kShareCodePrefix) || text.size() <= 16) return false;
    for (char c : text.substr(kShareCodePrefix.size()))
        if (kAlphabet.find(c) == std::string_view::npos) return false;
    return true;
}
