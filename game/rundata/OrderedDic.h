#pragma once
// A small text-keyed dictionary that enumerates in the order keys were first added, so the card
// collection reads back (deck building, removal panels, the debug print) in the order the run gained
// its cards, buffs show in the order a combatant gained them, and the discard pile replays in the order
// cards reached it. A removed key that comes back goes to the end. Lookups are linear: these tables hold a
// few dozen entries.
#include <algorithm>
#include <cstddef>
#include <cstdint>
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
    // A copy is another table: it has a stamp of its own, and one assigned over takes a new one.
    OrderedDic(const OrderedDic& other) : entries_(other.entries_) {}
    OrderedDic(OrderedDic&& other) noexcept : entries_(std::move(other.entries_)) { other.Touch(); }
    OrderedDic& operator=(const OrderedDic& other) {
        entries_ = other.entries_;
        Touch();
        return *this;
    }
    OrderedDic& operator=(OrderedDic&& other) noexcept {
        entries_ = std::move(other.entries_);
        Touch();
        other.Touch();
        return *this;
    }

    // A number that is new whenever an entry may have changed, unique among all tables of its kind, so
    // a reader that kept what it read under a stamp need not read it again while the stamp holds. Every
    // call that may change an entry takes a new one: the changes themselves and the lookups that hand
    // out a writable value ([] and Find on a table that is not const). A value handed out so is
    // written then and there, not kept to be written later.
    std::uint64_t stamp() const { return stamp_; }

    // Looked up by view, so a name constant is looked up without making a string of it.
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }

    V* Find(std::string_view key) {
        Touch();
        return const_cast<V*>(std::as_const(*this).Find(key));
    }
    const V* Find(std::string_view key) const {
        auto it = Position(key);
        return it == entries_.end() ? nullptr : &it->second;
    }

    // The key's value, added at the end with V{} when absent.
    V& operator[](const std::string& key) {
        if (V* v = Find(key)) return *v;  // a new stamp either way
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }

    bool Remove(std::string_view key) {
        auto it = Position(key);
        if (it == entries_.end()) return false;
        entries_.erase(it);
        Touch();
        return true;
    }

    // Removes every entry the predicate holds for, keeping the order of the rest; returns how many went.
    template <class Pred>
    std::size_t RemoveIf(Pred pred) {
        const auto gone = std::erase_if(entries_, [&](const Entry& e) { return pred(e.first, e.second); });
        if (gone) Touch();
        return static_cast<std::size_t>(gone);
    }

    void Clear() {
        entries_.clear();
        Touch();
    }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    // Equal entries in the same order.
    friend bool operator==(const OrderedDic& a, const OrderedDic& b) { return a.entries_ == b.entries_; }

private:
    const_iterator Position(std::string_view key) const {
        return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    }

    static std::uint64_t NewStamp() {
        static std::uint64_t last = 0;
        return ++last;
    }
    void Touch() { stamp_ = NewStamp(); }

    std::vector<Entry> entries_;
    std::uint64_t stamp_ = NewStamp();
};
