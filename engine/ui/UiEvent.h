#pragma once
// A control's callback list (a button's onClick, a slider's onValueChanged):
//
//   int id = button->onClick.AddListener([this] { Close(); });
//   slider->onValueChanged.AddListener([](float v) { ... });
//   button->onClick.RemoveListener(id);
//
// Invoke calls the listeners present when it starts, in the order they were added. A listener may add
// or remove listeners (itself included) while it runs: one added then waits for the next Invoke, one
// removed and not yet reached is skipped.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener; an empty function is refused (id 0).
    int AddListener(Listener fn) {
        if (!fn) return 0;
        listeners_.push_back({nextId_, std::make_shared<Entry>(Entry{std::move(fn), true})});
        return nextId_++;
    }
    // Removing an unknown id does nothing.
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Slot& s) {
            if (s.id != id) return false;
            s.entry->live = false;
            return true;
        });
    }
    void RemoveAllListeners() {
        for (Slot& s : listeners_) s.entry->live = false;
        listeners_.clear();
    }
    size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (const Slot& s : snapshot)
            if (s.entry->live) s.entry->fn(args...);
    }

private:
    struct Entry {
        Listener fn;
        bool live;
    };
    struct Slot {
        int id;
        std::shared_ptr<Entry> entry;
    };
    std::vector<Slot> listeners_;
    int nextId_ = 1;
};

// The name the interface layer's callers use for the same thing.
template <class... Args>
using Event = UiEvent<Args...>;

}  // namespace engine
