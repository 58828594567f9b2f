#pragma once
// A throw-away asset root for one test, with writers for tiny image and sound files whose headers
// say what the test needs. The previous root (and an empty cache) comes back afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "engine/resources/Resources.h"

class AssetRoot {
public:
    AssetRoot() : old_(engine::Resources::root()) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("tickdeck-assets-") + info->test_suite_name() + "-" + info->name() + "-" +
                           std::to_string(::getpid());
        for (char& c : name)
            if (c == '/') c = '_';
        dir_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Resources::SetRoot(dir_);
    }
    ~AssetRoot() {
        engine::Resources::SetRoot(old_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    AssetRoot(const AssetRoot&) = delete;
    AssetRoot& operator=(const AssetRoot&) = delete;

    const std::filesystem::path& dir() const { return dir_; }

    void Write(std::string_view file, std::string_view bytes) {
        std::filesystem::path at = dir_ / file;
        std::filesystem::create_directories(at.parent_path());
        std::ofstream(at, std::ios::binary) << bytes;
    }

    // Signature and IHDR; no pixels, which the store never reads.
    void WritePng(std::string_view file, uint32_t width, uint32_t height) {
        std::string b("\x89PNG\r\n\x1a\n", 8);
        Big32(b, 13);
        b += "IHDR";
        Big32(b, width);
        Big32(b, height);
        b += std::string("\x08\x06\x00\x00\x00", 5);
        Big32(b, 0);  // crc, unchecked
        Write(file, b);
    }

    // 16-bit PCM with an odd-sized chunk before the data, to exercise chunk padding.
    void WriteWav(std::string_view file, uint32_t rate, uint16_t channels, uint32_t frames) {
        std::string fmt;
        Little(fmt, 1, 2);
        Little(fmt, channels, 2);
        Little(fmt, rate, 4);
        Little(fmt, rate * channels * 2, 4);
        Little(fmt, channels * 2u, 2);
        Little(fmt, 16, 2);
        std::string b = "RIFF";
        Little(b, 0, 4);
        b += "WAVE";
        b += "fmt ";
        Little(b, 16, 4);
        b += fmt;
        b += "LIST";
        Little(b, 3, 4);
        b += std::string("abc\0", 4);
        b += "data";
        Little(b, frames * channels * 2, 4);
        b += std::string(frames * channels * 2, '\0');
        Write(file, b);
    }

    // A first page with the Vorbis identification header, a middle page, the final page of ours
    // carrying the total sample count, then a page of another stream.
    void WriteOgg(std::string_view file, uint32_t rate, uint8_t channels, uint64_t samples) {
        std::string ident = "\x01vorbis";
        Little(ident, 0, 4);
        ident += char(channels);
        Little(ident, rate, 4);
        Little(ident, 0, 12);
        ident += std::string("\xb8\x01", 2);
        std::string b = Page(2, 0, 7, ident);
        b += Page(0, 12345, 7, "middle");
        b += Page(4, samples, 7, "x");
        b += Page(4, 999999999, 8, "other stream");
        b += std::string(100, '\0');  // trailing bytes after the last page
        Write(file, b);
    }

private:
    static void Big32(std::string& b, uint32_t v) {
        for (int s = 24; s >= 0; s -= 8) b += char((v >> s) & 0xff);
    }
    static void Little(std::string& b, uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b += char(i < 8 ? (v >> (8 * i)) & 0xff : 0);
    }
    static std::string Page(uint8_t flags, uint64_t granule, uint32_t serial, std::string_view packet) {
        std::string p = "OggS";
        p += '\0';
        p += char(flags);
        Little(p, granule, 8);
        Little(p, serial, 4);
        Little(p, 0, 4);  // sequence
        Little(p, 0, 4);  // crc, unchecked
        p += char(1);
        p += char(packet.size());
        p += packet;
        return p;
    }

    std::filesystem::path old_;
    std::filesystem::path dir_;
};
