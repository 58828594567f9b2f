#pragma once
// The dispatch table: card class -> (its effect routine, whether the routine takes isAimed, whether the
// card is an attack that starts the player's attack animation). Either side's dispatchers look a
// finished card up here and run its routine on the combatant that played it. Card classes never derive
// from each other, so a card matches exactly one entry, found by its class name.
//
// An effect routine is a free function of the playing combatant and the card as its own class, with
// or without the aimed form; each family file defines and registers it beside the class:
//
//   void HandleCard_Normal_Atk_A_001(Entity& self, Card_Normal_Atk_A_001& card) { self.PlayerStrike(card.atk); }
//   REGISTER_CARD(Card_Normal_Atk_A_001, HandleCard_Normal_Atk_A_001, CardDispatch::Attack)
//
// REGISTER_CARD registers the class as a component too; a card without an effect registers only that.
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/resources/ComponentRegistry.h"
#include "game/cards/BaseCard.h"

class Entity;

class CardDispatch {
public:
    enum Kind : bool { NotAttack = false, Attack = true };
    // The registered routine behind its card class's cast.
    using Routine = void (*)(Entity& self, BaseCard* card, bool isAimed);

    struct Entry {
        std::string className;
        Routine routine = nullptr;
        bool aimed = false;  // the routine has an aimed form
        bool isAttack = false;

        bool takesAimed() const { return aimed; }
        // Runs the routine on self; a routine without the aimed form runs its only form. Without a card
        // the routine reads the class's own constants.
        void Run(Entity& self, BaseCard* card, bool isAimed) const;
    };

    static bool Register(std::string className, Routine routine, bool takesAimed, Kind kind);

    // The entry of the card's class, or null (a card without an effect, or no card).
    static const Entry* Find(const BaseCard* card);
    static const Entry* Find(std::string_view className);
    // The card's class name without namespaces ("Card_Normal_Atk_A_001").
    static std::string ClassNameOf(const BaseCard* card);

    // The two sounds of an attack card taking effect, on either side and in either dispatcher.
    static void PlayAttackSounds();

    // The card given to a routine is always of the routine's class (the table is keyed by it); a card
    // that is not is a wiring fault, reported and not run.
    static void ReportWrongClass(const BaseCard& card, const char* className);

    // One specialisation per registration; see REGISTER_CARD_EFFECT.
    template <class Tag>
    static const bool registered;

private:
    static std::map<std::string, Entry, std::less<>>& Table();
    static std::unordered_map<std::type_index, const Entry*>& ByType();
};

namespace card_dispatch_detail {

template <class C, auto Fn>
constexpr bool kTakesAimed = std::is_invocable_v<decltype(Fn), Entity&, C&, bool>;

template <class C, auto Fn>
void Run(Entity& self, BaseCard* card, bool isAimed) {
    static C defaults;
    C* typed = card ? dynamic_cast<C*>(card) : &defaults;
    if (!typed) {
        CardDispatch::ReportWrongClass(*card, typeid(C).name());
        return;
    }
    if constexpr (kTakesAimed<C, Fn>) Fn(self, *typed, isAimed);
    else Fn(self, *typed);
}

}  // namespace card_dispatch_detail

#define REGISTER_CARD_EFFECT(CardClass, Routine, kind)                                                      \
    struct CardClass##_EffectRegistration;                                                                 \
    template <>                                                                                            \
    const bool CardDispatch::registered<CardClass##_EffectRegistration> = CardDispatch::Register(          \
        #CardClass, &card_dispatch_detail::Run<CardClass, &Routine>,                                       \
        card_dispatch_detail::kTakesAimed<CardClass, &Routine>, kind);

// A card class with an effect: its component, which templates name, and its routine.
#define REGISTER_CARD(CardClass, Routine, kind)     \
    REGISTER_COMPONENT_DERIVED(CardClass, BaseCard) \
    REGISTER_CARD_EFFECT(CardClass, Routine, kind)
