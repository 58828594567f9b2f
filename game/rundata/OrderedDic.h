#pragma once
// A small text-keyed dictionary that enumerates in the order keys were first added, so the card
// collection reads back (deck building, removal panels, the debug print) in the order the run gained
// its cards, buffs show in the order a combatant gained them, and the discard pile replays in the order
// cards reached it. A removed key that comes back goes to the end. Lookups are linear: these tables hold a
// few dozen entries.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <class V>
class OrderedDic {
public:
    using Entry = std::pair<std::string, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedDic() = default;
    // Entries in the order given; a repeated key keeps its first place and its last value.
    OrderedDic(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries) (*this)[e.first] = e.second;
    }

    // Looked up by view, so a name constant is looked up without making a string of it.
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }

    V* Find(std::string_view key) {
        auto it = Position(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    const V* Find(std::string_view key) const { return const_cast<OrderedDic*>(this)->Find(key); }

    // The key's value, added at the end with V{} when absent.
    V& operator[](const std::string& key) {
        if (V* v = Find(key)) return *v;
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }

    bool Remove(std::string_view key) {
        auto it = Position(key);
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }

    // Removes every entry the predicate holds for, keeping the order of the rest; returns how many went.
    template <class Pred>
    std::size_t RemoveIf(Pred pred) {
        return static_cast<std::size_t>(std::erase_if(entries_, [&](const Entry& e) { return pred(e.first, e.second); }));
    }

    void Clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    // Equal entries in the same order.
    friend bool operator==(const OrderedDic& a, const OrderedDic& b) { return a.entries_ == b.entries_; }

private:
    typename std::vector<Entry>::iterator Position(std::string_view key) {
        return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    }

    std::vector<Entry> entries_;
};
