#include "engine/core/Debug.h"

#include <memory>
#include <vector>

namespace engine {

namespace {
struct SinkEntry {
    int id;
    Debug::Sink sink;
};
using SinkList = std::vector<SinkEntry>;
// The sinks as one list that is never changed in place: adding or removing makes a new one, so a
// message goes to the list it found, and a sink may add or remove sinks while being told, without a
// copy of the list for every message.
std::shared_ptr<const SinkList>& Sinks() {
    static std::shared_ptr<const SinkList> sinks = std::make_shared<SinkList>();
    return sinks;
}
int nextSink = 1;
int mutedScopes = 0;
}  // namespace

Debug::Muted::Muted() { ++mutedScopes; }
Debug::Muted::~Muted() { --mutedScopes; }

int Debug::AddSink(Sink sink) {
    auto changed = std::make_shared<SinkList>(*Sinks());
    changed->push_back({nextSink, std::move(sink)});
    Sinks() = std::move(changed);
    return nextSink++;
}

void Debug::RemoveSink(int id) {
    auto changed = std::make_shared<SinkList>(*Sinks());
    std::erase_if(*changed, [id](const SinkEntry& e) { return e.id == id; });
    Sinks() = std::move(changed);
}

void Debug::Write(LogType type, std::string_view message) {
    if (mutedScopes > 0) return;
    const std::string text(message);
    const std::shared_ptr<const SinkList> sinks = Sinks();
    for (const SinkEntry& e : *sinks) e.sink(type, text);
}

}  // namespace engine
