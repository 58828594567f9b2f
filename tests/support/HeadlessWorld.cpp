/*
 * Steps an engine world by fixed-length frames and collects what is logged meanwhile. Timed runs
 * are measured on the engine's unscaled clock, so Play returns only if stepping advances it. The
 * log queries scan the lines kept since the last clear.
 */
#include "support/HeadlessWorld.h"

#include <cmath>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace testing_support {

HeadlessWorld::HeadlessWorld(double frameSeconds) : frame_(frameSeconds) {
    sink_ = engine::Debug::AddSink([this](engine::LogType t, const std::string& s) { log_.push_back({t, s}); });
}

// Members die in reverse order, log_ before world_, so a sink still registered during world
// teardown could push into a destroyed vector.
HeadlessWorld::~HeadlessWorld() { engine::Debug::RemoveSink(sink_); }

void HeadlessWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_.Step(frame_);
}

void HeadlessWorld::Play(double seconds) {
    // The slack absorbs rounding: 60 steps of 1/60 may sum to just under 1.0, which would cost a
    // 61st frame.
    double end = engine::Time::unscaledTimeAsDouble + seconds - 1e-9;
    while (engine::Time::unscaledTimeAsDouble < end) world_.Step(frame_);
}

bool HeadlessWorld::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    double end = engine::Time::unscaledTimeAsDouble + maxSeconds;
    while (engine::Time::unscaledTimeAsDouble < end) {
        world_.Step(frame_);
        // Tested only after a step, so a condition that already holds still costs one frame.
        if (condition()) return true;
    }
    return false;
}

void HeadlessWorld::LoadScene(const std::string& name) {
    engine::SceneManager::LoadScene(name);
    Step();
}

std::vector<std::string> HeadlessWorld::Lines(engine::LogType type) const {
    std::vector<std::string> out;
    for (auto& l : log_)
        if (l.type == type) out.push_back(l.text);
    return out;
}

bool HeadlessWorld::Logged(std::string_view text) const {
    for (auto& l : log_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace testing_support
