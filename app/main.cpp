// The tickdeck executable: parses the options, makes the world, loads the first scene and runs it, in
// a window or headless, and can leave a picture of the last frame behind.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "app/autoplay/Autoplay.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/HeadlessHost.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/RenderList.h"
#include "engine/resources/Resources.h"
#include "game/map/MapManager.h"
#include "game/replay/Replay.h"
#include "game/replay/RunTaping.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/SdlMixerAudioBackend.h"
#if __has_include("engine/render/RenderListBuilder.h")
#include "engine/render/RenderListBuilder.h"
// Set when the builder's header is there to include; without it BuildFrame still compiles but
// hands back an empty list.
#define TICKDECK_HAS_RENDER_LIST 1
#endif

namespace {

// The start menu once the game has one; the framework harness until then.
constexpr const char* kStartScene = "TestStartPanel";
// Taken when no --scene is given and kStartScene does not exist. A replay or a fresh start goes to
// kStartScene without this fallback.
constexpr const char* kFallbackScene = "FrameworkHarness";

// An empty string or negative seconds means the option was not given, so no separate flags are
// needed. rngSeed is optional instead, because 0 and negative numbers are seeds too.
struct Options {
    bool headless = false;
    bool log = false;
    double seconds = -1;
    std::string scene;  // empty: the default
    std::string assets;
    std::string screenshot;
    std::string seed;  // empty: the map's own seed name
    int width = 1280, height = 720;  // the window's size
    bool autoplay = false;
    int runs = 1;
    std::optional<int64_t> rngSeed;  // none: the unseeded source
    std::string transcript;
    std::string replay;  // a share code to replay
};

// The caller picks the stream: stdout when the help was asked for, stderr after a bad option. The
// two %s in the text take the scene names in the order of the last arguments.
void Usage(std::FILE* to) {
    std::fprintf(to,
                 "usage: tickdeck [options]\n"
                 "  --headless         no window and no audio device; a virtual clock at 60 frames per\n"
                 "                     game second, as fast as the machine goes\n"
                 "  --seconds S        quit after S seconds of game time\n"
                 "  --scene NAME       the scene to start in (default %s, or %s while it does not exist)\n"
                 "  --screenshot FILE  at the end, draw the last frame offscreen at 1920x1080 and save it as\n"
                 "                     a PNG (needs no display; works with --headless)\n"
                 "  --assets DIR       read assets from DIR instead of the built-in asset folder\n"
                 "  --seed NAME        the map's seed name for the run (otherwise a random one, shown on\n"
                 "                     the map so it can be shared)\n"
                 "  --size WxH         the window's size in pixels (default 1280x720); F12 in the window\n"
                 "                     saves it as tickdeck-window-<n>.png\n"
                 "  --autoplay         a bot plays runs from the start menu by taps, one line a run\n"
                 "  --runs N           with --autoplay: N runs one after another (default 1)\n"
                 "  --rng-seed N       every random draw of the run comes from N (run k of --runs: its own\n"
                 "                     seed from N and k, printed on its line); the same N, seed name and\n"
                 "                     taps give the same run\n"
                 "  --transcript FILE  with --autoplay: every decision and each round's state\n"
                 "  --replay CODE      replay the run of a share code from a fresh start, frame by frame\n"
                 "                     (headless: until the run ends)\n"
                 "  --log              print the log (always on while there is no window, but for --autoplay)\n"
                 "  --help             this text\n",
                 kStartScene, kFallbackScene);
}

// On nullopt the caller must quit with exitCode, which is 0 after --help and 2 after a bad option;
// on success exitCode is left alone. Reading stops at the first bad option, and a repeated option
// keeps its last value.
std::optional<Options> Parse(int argc, char** argv, int& exitCode) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Moves i on to the value it returns, so the loop does not read that value as an option.
        // With nothing left it returns null and leaves i where it was, so argv[i] still names the
        // option.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--log") {
            o.log = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--runs" || a == "--rng-seed" || a == "--transcript") {
            const char* v = value();
            char* end = nullptr;
            const long long n = v ? std::strtoll(v, &end, 10) : 0;
            // The whole value must be a number: "12x" leaves end at the x and is refused. --runs
            // also refuses 0 and less, while --rng-seed takes them.
            if (!v || (a != "--transcript" && (!end || *end || (a == "--runs" && n < 1)))) {
                std::fprintf(stderr, "tickdeck: %s needs %s\n", argv[i], a == "--transcript" ? "a file" : "a whole number");
                exitCode = 2;
                return std::nullopt;
            }
            if (a == "--runs") o.runs = static_cast<int>(n);
            else if (a == "--rng-seed") o.rngSeed = n;
            else o.transcript = v;
        } else if (a == "--help" || a == "-h") {
            Usage(stdout);
            exitCode = 0;
            return std::nullopt;
        } else if (a == "--seconds" || a == "--scene" || a == "--assets" || a == "--screenshot" || a == "--seed" ||
                   a == "--size" || a == "--replay") {
            const char* v = value();
            if (!v) {
                std::fprintf(stderr, "tickdeck: %s needs a value\n", argv[i]);
                Usage(stderr);
                exitCode = 2;
                return std::nullopt;
            }
            if (a == "--scene") {
                o.scene = v;
            } else if (a == "--replay") {
                o.replay = v;
            } else if (a == "--assets") {
                o.assets = v;
            } else if (a == "--screenshot") {
                o.screenshot = v;
            } else if (a == "--seed") {
                o.seed = v;
            } else if (a == "--size") {
                // Both numbers must be read before either is compared: "1280" yields one and is
                // refused, "479x600" yields two but is too narrow, and "480x270" just passes.
                if (std::sscanf(v, "%dx%d", &o.width, &o.height) != 2 || o.width < 480 || o.height < 270) {
                    std::fprintf(stderr, "tickdeck: --size takes WIDTHxHEIGHT of at least 480x270, not '%s'\n", v);
                    exitCode = 2;
                    return std::nullopt;
                }
            } else {
                // What is left here is --seconds. Negative values are refused because -1 stands
                // for no limit given; 0 is accepted and counts as given.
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

// Used for the window's frames and for the final screenshot, so both show the same content.
// Clearing first means a list passed in again carries nothing over, even when no builder is
// compiled in.
void BuildFrame(engine::RenderList& list) {
    list.Clear();
#ifdef TICKDECK_HAS_RENDER_LIST
    engine::BuildRenderList(list);
#endif
}

}  // namespace

// Plays the runs headless and prints a line for each; 0 when every run came to its end without an
// error line.
int Autoplay(const Options& o) {
    // Opened before the first run, so a path that cannot be written ends the program before any
    // time is spent playing. An existing file is overwritten, and null means no transcript was
    // asked for.
    std::FILE* transcript = o.transcript.empty() ? nullptr : std::fopen(o.transcript.c_str(), "w");
    if (!o.transcript.empty() && !transcript) {
        std::fprintf(stderr, "tickdeck: cannot write the transcript '%s'\n", o.transcript.c_str());
        return 2;
    }
    std::random_device entropy;
    int stuck = 0;
    for (int k = 0; k < o.runs; ++k) {
        // The mask keeps 31 bits, so a drawn seed fits int32_t without turning negative:
        // 0xffffffff becomes 2147483647.
        const int32_t seed = o.rngSeed ? autoplay::RunSeed(*o.rngSeed, k) : static_cast<int32_t>(entropy() & 0x7fffffff);
        const auto wallStart = std::chrono::steady_clock::now();
        // A seed name is passed on for a single run; with --runs 2 or more each run gets an empty
        // one. The time limit holds for each run by itself, not for the sum: --seconds if given, 0
        // included, otherwise six game hours (21600 seconds).
        const autoplay::RunRecord run =
            autoplay::PlayRun(seed, o.runs == 1 ? o.seed : std::string(), o.seconds >= 0 ? o.seconds : 6 * 3600.0);
        const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
        // Counts runs, not errors: a run that did not end and also logged three errors adds 1.
        if (!run.ended || !run.errors.empty()) ++stuck;
        std::printf("run %d %s wall-ms %.0f%s\n", k + 1, run.Line().c_str(), wallMs,
                    run.ended ? "" : (" last: " + run.lastAction).c_str());
        std::fflush(stdout);
        if (transcript) {
            // The wall time is left out here, since it would differ between machines for the same
            // run. The share code in the heading is what --replay takes.
            std::fprintf(transcript, "# run %d %s\n# share-code %s\n", k + 1, run.Line().c_str(), run.shareCode.c_str());
            for (const std::string& line : run.transcript) std::fprintf(transcript, "%s\n", line.c_str());
        }
    }
    if (transcript) std::fclose(transcript);
    return stuck ? 1 : 0;
}

int main(int argc, char** argv) {
    int exitCode = 0;
    std::optional<Options> opts = Parse(argc, argv, exitCode);
    if (!opts) return exitCode;

    // Warnings and errors always reach stderr; ordinary lines when asked, or when there is no window
    // to look at.
    bool printLog = opts->log || (opts->headless && !opts->autoplay);
    // printLog is captured by reference, so changing it later in main takes effect in this sink at
    // once. The sink is added ahead of the setup below so that messages from there are printed
    // too.
    engine::Debug::AddSink([&printLog](engine::LogType type, const std::string& text) {
        if (type == engine::LogType::Log && !printLog) return;
        const char* prefix = type == engine::LogType::Error ? "error: " : type == engine::LogType::Warning ? "warning: " : "";
        std::fprintf(type == engine::LogType::Log ? stdout : stderr, "%s%s\n", prefix, text.c_str());
        // Flushed after every line, so that ordinary lines keep their place among those on stderr
        // when both go to the same file or pipe.
        std::fflush(stdout);
    });
    // The asset folder and the seed name are set before the branch to Autoplay, so they are in
    // place for both ways of running.
    if (!opts->assets.empty()) engine::Resources::SetRoot(opts->assets);
    MapManager::runSeedName = opts->seed;
    // Returns before a window or a scene is dealt with, so --scene, --replay and --screenshot have
    // no effect together with --autoplay.
    if (opts->autoplay) return Autoplay(*opts);

    std::string scene = opts->scene;
    if (scene.empty()) scene = engine::SceneManager::SceneExists(kStartScene) ? kStartScene : kFallbackScene;
    if (!engine::SceneManager::SceneExists(scene)) {
        std::fprintf(stderr, "tickdeck: no scene named '%s'\n", scene.c_str());
        return 2;
    }
    std::optional<RunTape> replay;
    if (!opts->replay.empty()) {
        ShareCodeRead read = DecodeShareCode(opts->replay);
        if (!read.tape) {
            std::fprintf(stderr, "tickdeck: %s\n", read.error.c_str());
            return 2;
        }
        replay = std::move(read.tape);
        // A tape is played from the start menu, so this overrides --scene; a wrong --scene name
        // has already ended the program above.
        scene = kStartScene;
    }

    // Made once and kept across fresh starts, while each pass of the loop below has its own world.
    // From here on the code asks whether window is set, not opts->headless, so a window that fails
    // to open leads down the headless path.
    std::optional<platform::sdl::SdlHost> window;
    if (!opts->headless) {
        window.emplace();
        if (!window->Open({opts->width, opts->height})) {
            std::fprintf(stderr, "tickdeck: no window could be opened; running headless\n");
            window.reset();
            // The log sink sees this change through its reference, so ordinary lines are printed
            // from now on.
            printLog = true;
        }
    }

    // Every run starts from a fresh start with a known random seed, so its share code replays it; a
    // code pasted into the start menu starts the program afresh on its tape.
    std::random_device entropy;
    std::optional<RunTaping::FreshStart> again;  // what the game asked the last world to start afresh with
    // One pass is one world from start to end. Only a fresh start asked for by the game leads to
    // another pass; otherwise the break at the bottom ends the loop.
    for (bool first = true;; first = false) {
        // A replay must use its tape's seed. --rng-seed counts for the first pass alone: with
        // --rng-seed 7 the first world gets 7, and a later fresh start without a tape draws a new
        // seed.
        const int32_t seed = replay ? replay->rngSeed
                             : first && opts->rngSeed ? static_cast<int32_t>(*opts->rngSeed)
                                                      : static_cast<int32_t>(entropy() & 0x7fffffff);
        // A fresh start can carry a tap to open with, which becomes a tape of its own under this
        // pass's seed. A replay takes precedence over it. play points into one of the two or is
        // null; both are declared ahead of world and so outlive it.
        std::optional<RunTape> opening;
        if (again && again->openingTap) opening = RunTaping::OpeningTap(seed, *again->openingTap);
        const RunTape* play = replay ? &*replay : opening ? &*opening : nullptr;
        // The seed name comes from the tape, then from the game's request, then from --seed. A
        // tape whose name was not given passes an empty one, which leaves the choice of name to
        // the map.
        StartRunAfresh(seed, replay ? (replay->seedNameGiven ? replay->seedName : std::string()) : again ? again->seedName : opts->seed,
                       play);
        engine::World world;
        // Set before the scene loads, so sounds started while loading have a backend. Without a
        // window none is set.
        if (window) engine::AudioSystem::SetBackend(world, platform::sdl::SdlMixerAudioBackend::Open());
        if (replay) engine::Debug::Log("replaying the run of seed name {0}, random seed {1}", replay->seedName, seed);
        engine::SceneManager::LoadScene(scene);
        // Given --seconds, that limit decides when a headless replay stops, not the end of the
        // run. A replay in a window is not stopped by its end either.
        const bool replayHeadless = replay && !window && opts->seconds < 0;
        // Returning false ends the host's run. A fresh start is thus noticed between frames and
        // carried out below, once the host has returned, rather than in the middle of a frame.
        auto afterFrame = [replayHeadless] {
            if (RunTaping::FreshStartRequested()) return false;
            // Headless, a replay stops once its run has ended and the end is shown.
            RunTaping* deck = RunTaping::Current();
            return !(replayHeadless && deck && deck->ended() && !deck->replaying());
        };
        if (window) {
            window->buildRenderList = BuildFrame;
            window->afterFrame = afterFrame;
            window->Run(world, opts->seconds);
            const auto stats = window->frameStats();
            engine::Debug::Log("window frames: {0}, {1:.2f} ms a frame on average, {2:.2f} ms the slowest", stats.frames,
                               stats.meanMs, stats.slowestMs);
        } else {
            engine::HeadlessHost host;
            host.maxSeconds = opts->seconds;
            host.afterFrame = afterFrame;
            host.Run(world);
        }
        // The assignment also empties again when nothing was requested. Moving its replay out
        // replaces the old tape, so a request without one clears replay and the next pass draws a
        // seed; the seed name and opening tap stay in again for that pass.
        if ((again = RunTaping::TakeFreshStartRequest())) {
            replay = std::move(again->replay);
            scene = kStartScene;
            // Closes this world's audio before the next pass opens a backend for its own.
            engine::AudioSystem::SetBackend(world, nullptr);
            continue;
        }
        // The last state line is read only if the run has ended; otherwise the message says that
        // it did not.
        if (RunTaping* deck = RunTaping::Current(); deck && replay)
            std::printf("replayed: %s\n", deck->ended() ? deck->stateLines().back().c_str() : "the run did not end");

        // Drawn anew offscreen while world, local to this pass, still exists. The size is
        // 1920x1080 whatever --size says, and a failure to draw or save gives exit code 1.
        if (!opts->screenshot.empty()) {
            engine::RenderList list;
            BuildFrame(list);
            platform::sdl::OffscreenCanvas canvas(1920, 1080);
            canvas.Draw(list);
            if (!canvas.ok() || !canvas.SavePng(opts->screenshot)) return 1;
            engine::Debug::Log("saved the last frame as {0}", opts->screenshot);
        }
        // The backend closes the audio device before SDL's video goes.
        engine::AudioSystem::SetBackend(world, nullptr);
        break;
    }
    // By now the last world is gone, as it was local to the loop's body.
    RunTaping::Stop();
    return 0;
}
