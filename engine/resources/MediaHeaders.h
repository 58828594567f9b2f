#pragma once
// Facts the store needs from image and sound files, read from their headers only: nothing is
// decoded. Each reader returns false and says why when the file is not what its extension claims.
#include <filesystem>
#include <string>

namespace engine {

struct ImageInfo {
    int width = 0, height = 0;
};

struct SoundInfo {
    float length = 0;  // seconds
    int frequency = 0;
    int channels = 0;
};

bool ReadPngInfo(const std::filesystem::path& file, ImageInfo& out, std::string& why);
// RIFF/WAVE: the "fmt " chunk gives rate and channels, the "data" chunk's size the length.
bool ReadWavInfo(const std::filesystem::path& file, SoundInfo& out, std::string& why);
// Ogg Vorbis: the identification header gives rate and channels, the last page's granule position
// the number of samples.
bool ReadOggInfo(const std::filesystem::path& file, SoundInfo& out, std::string& why);

}  // namespace engine
