/*
 * Maps card classes to the routines that apply them. Register fills a table keyed by class name;
 * looking up a card derives the name from its dynamic type, searches the table and remembers the
 * answer per type. The entry found is then run with the combatant and the card.
 */
#include "game/cards/CardDispatch.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Debug.h"
#include "game/cards/BaseCard.h"
#include "game/combatants/Entity.h"
#include "game/framework/MusicManager.h"

// An entry without a routine is allowed and does nothing.
void CardDispatch::Entry::Run(Entity& self, BaseCard* card, bool isAimed) const {
    if (routine) routine(self, card, isAimed);
}

// A function-local static is built on first use, so registrations during static initialisation
// work in whatever order they run. The transparent comparison lets a string_view be looked up
// without making a string.
std::map<std::string, CardDispatch::Entry, std::less<>>& CardDispatch::Table() {
    static std::map<std::string, Entry, std::less<>> table;
    return table;
}

// The stored pointers lead into Table, whose map nodes do not move when others are added.
std::unordered_map<std::type_index, const CardDispatch::Entry*>& CardDispatch::ByType() {
    static std::unordered_map<std::type_index, const Entry*> byType;
    return byType;
}

bool CardDispatch::Register(std::string className, Routine routine, bool takesAimed, Kind kind) {
    Entry entry{className, routine, takesAimed, kind == Attack};
    // emplace keeps the entry already there, so the first registration of a name wins and a repeat
    // is logged and returns false.
    auto [it, added] = Table().emplace(className, entry);
    if (!added) engine::Debug::LogError("卡牌效果重复注册：{0}", className);
    return added;
}

void CardDispatch::ReportWrongClass(const BaseCard& card, const char* className) {
    engine::Debug::LogError("{0}：卡牌类型不符（{1}）", card.cardName, className);
}

std::string CardDispatch::ClassNameOf(const BaseCard* card) {
    if (!card) return {};
    // Dereferencing makes typeid give the object's real class, not BaseCard.
    const char* mangled = typeid(*card).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Only the class's own name counts: namespaces and enclosing scopes are dropped.
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

const CardDispatch::Entry* CardDispatch::Find(std::string_view className) {
    auto it = Table().find(className);
    return it == Table().end() ? nullptr : &it->second;
}

const CardDispatch::Entry* CardDispatch::Find(const BaseCard* card) {
    if (!card) return nullptr;
    // Registrations all run before main, so a class's answer never changes once looked up.
    const std::type_index type(typeid(*card));
    auto& byType = ByType();
    if (auto it = byType.find(type); it != byType.end()) return it->second;
    const Entry* entry = Find(ClassNameOf(card));
    // A null entry is remembered too, so a class without a routine costs the name lookup only
    // once.
    byType.emplace(type, entry);
    return entry;
}

void CardDispatch::PlayAttackSounds() {
    auto& music = MusicManager::GetInstance();
    // Volume is set per sound through the source handed to the callback: 0.5 for the attack, 0.9
    // for the hit.
    music.PlaySound("Hit/SE_CharacterAttack", false, [](engine::AudioSource* s) { s->SetVolume(0.5f); });
    music.PlaySound("Hit/SE_MonsterHit", false, [](engine::AudioSource* s) { s->SetVolume(0.9f); });
}
