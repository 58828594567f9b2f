#pragma once
// A headless world for tests and benchmarks: a fresh engine world on a virtual clock stepped at a fixed
// frame length, with the log captured.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace testing_support {

struct LogLine {
    engine::LogType type;
    std::string text;
};

class HeadlessWorld {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit HeadlessWorld(double frameSeconds = kFrame);
    ~HeadlessWorld();
    HeadlessWorld(const HeadlessWorld&) = delete;
    HeadlessWorld& operator=(const HeadlessWorld&) = delete;

    engine::World& world() { return world_; }
    double frameSeconds() const { return frame_; }

    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` of unscaled time have passed.
    void Play(double seconds);
    // Steps until the condition holds (checked after each frame); false if maxSeconds ran out first.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 30);
    // Loads a scene and steps one frame, so it is built when this returns.
    void LoadScene(const std::string& name);

    const std::vector<LogLine>& log() const { return log_; }
    std::vector<std::string> Lines(engine::LogType type) const;
    std::vector<std::string> Errors() const { return Lines(engine::LogType::Error); }
    bool Logged(std::string_view text) const;  // some line contains the text
    void ClearLog() { log_.clear(); }

private:
    engine::World world_;
    double frame_;
    int sink_;
    std::vector<LogLine> log_;
};

}  // namespace testing_support
