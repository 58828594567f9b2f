// The tickdeck executable: parses the options, makes the world, loads the first scene and runs it.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/HeadlessHost.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace {

constexpr const char* kDefaultScene = "FrameworkHarness";

struct Options {
    bool headless = false;
    bool log = false;
    double seconds = -1;
    std::string scene = kDefaultScene;
    std::string assets;
};

void Usage(std::FILE* to) {
    std::fprintf(to,
                 "usage: tickdeck [options]\n"
                 "  --headless        no window and no audio device; a virtual clock at 60 frames per\n"
                 "                    game second, as fast as the machine goes\n"
                 "  --seconds S       quit after S seconds of game time\n"
                 "  --scene NAME      the scene to start in (default %s)\n"
                 "  --assets DIR      read assets from DIR instead of the built-in asset folder\n"
                 "  --log             print the log (always on while there is no window)\n"
                 "  --help            this text\n",
                 kDefaultScene);
}

std::optional<Options> Parse(int argc, char** argv, int& exitCode) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--log") {
            o.log = true;
        } else if (a == "--help" || a == "-h") {
            Usage(stdout);
            exitCode = 0;
            return std::nullopt;
        } else if (a == "--seconds" || a == "--scene" || a == "--assets") {
            const char* v = value();
            if (!v) {
                std::fprintf(stderr, "tickdeck: %s needs a value\n", argv[i]);
                Usage(stderr);
                exitCode = 2;
                return std::nullopt;
            }
            if (a == "--scene") {
                o.scene = v;
            } else if (a == "--assets") {
                o.assets = v;
            } else {
                char* end = nullptr;
                o.seconds = std::strtod(v, &end);
                if (!end || *end || o.seconds < 0) {
                    std::fprintf(stderr, "tickdeck: --seconds takes a number of seconds, not '%s'\n", v);
                    exitCode = 2;
                    return std::nullopt;
                }
            }
        } else {
            std::fprintf(stderr, "tickdeck: unknown option '%s'\n", argv[i]);
            Usage(stderr);
            exitCode = 2;
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    std::optional<Options> opts = Parse(argc, argv, exitCode);
    if (!opts) return exitCode;

    if (!opts->headless)
        std::fprintf(stderr, "tickdeck: this build has no window front end yet; running headless\n");
    // Without a window the log is all there is to see, so every run prints it for now.
    engine::Debug::AddSink([](engine::LogType type, const std::string& text) {
        const char* prefix = type == engine::LogType::Error ? "error: " : type == engine::LogType::Warning ? "warning: " : "";
        std::fprintf(type == engine::LogType::Log ? stdout : stderr, "%s%s\n", prefix, text.c_str());
        std::fflush(stdout);
    });
    if (!opts->assets.empty()) engine::Resources::SetRoot(opts->assets);

    engine::World world;
    if (!engine::SceneManager::SceneExists(opts->scene)) {
        std::fprintf(stderr, "tickdeck: no scene named '%s'\n", opts->scene.c_str());
        return 2;
    }
    engine::SceneManager::LoadScene(opts->scene);
    engine::HeadlessHost host;
    host.maxSeconds = opts->seconds;
    host.Run(world);
    return 0;
}
