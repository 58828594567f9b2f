#include "engine/core/Debug.h"

#include <vector>

namespace engine {

namespace {
struct SinkEntry {
    int id;
    Debug::Sink sink;
};
std::vector<SinkEntry>& Sinks() {
    static std::vector<SinkEntry> sinks;
    return sinks;
}
int nextSink = 1;
int mutedScopes = 0;
}  // namespace

Debug::Muted::Muted() { ++mutedScopes; }
Debug::Muted::~Muted() { --mutedScopes; }

int Debug::AddSink(Sink sink) {
    Sinks().push_back({nextSink, std::move(sink)});
    return nextSink++;
}

void Debug::RemoveSink(int id) { std::erase_if(Sinks(), [id](const SinkEntry& e) { return e.id == id; }); }

void Debug::Write(LogType type, std::string_view message) {
    if (mutedScopes > 0) return;
    std::string text(message);
    // A copy, so a sink may add or remove sinks while being told.
    auto sinks = Sinks();
    for (auto& e : sinks) e.sink(type, text);
}

}  // namespace engine
