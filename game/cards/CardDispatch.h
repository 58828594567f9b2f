#pragma once
// The dispatch table: card class -> (effect routine of Entity, whether it takes isAimed, whether it
// is an attack that starts the player's attack animation). Either side's dispatchers look a finished
// card up here and run its routine on the combatant that played it. Card classes never derive from
// each other, so a card matches exactly one entry, found by its class name.
//
// Each catalogue file registers its routines next to their definitions:
//
//   void Entity::HandleCard_Normal_Atk_A_001(BaseCard* card) { ... }
//   REGISTER_CARD_EFFECT(Card_Normal_Atk_A_001, HandleCard_Normal_Atk_A_001, CardDispatch::Attack)
//
// The registration is a member of CardDispatch, which Entity befriends, so the routines stay protected.
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

class Entity;
class BaseCard;

class CardDispatch {
public:
    enum Kind : bool { NotAttack = false, Attack = true };

    struct Entry {
        std::string className;
        void (Entity::*plain)(BaseCard*) = nullptr;        // a routine without isAimed
        void (Entity::*aimed)(BaseCard*, bool) = nullptr;  // a routine with isAimed
        bool isAttack = false;

        bool takesAimed() const { return aimed != nullptr; }
        // Runs the routine on self; a routine without the parameter runs its only form.
        void Run(Entity& self, BaseCard* card, bool isAimed) const;
    };

    static bool Register(std::string className, void (Entity::*routine)(BaseCard*), Kind kind);
    static bool Register(std::string className, void (Entity::*routine)(BaseCard*, bool), Kind kind);

    // The entry of the card's class, or null (a card without an effect, or no card).
    static const Entry* Find(const BaseCard* card);
    static const Entry* Find(std::string_view className);
    // The card's class name without namespaces ("Card_Normal_Atk_A_001").
    static std::string ClassNameOf(const BaseCard* card);

    // The two sounds of an attack card taking effect, on either side and in either dispatcher.
    static void PlayAttackSounds();

    // One specialisation per registration; see REGISTER_CARD_EFFECT.
    template <class Tag>
    static const bool registered;

private:
    static std::map<std::string, Entry, std::less<>>& Table();
    static std::unordered_map<std::type_index, const Entry*>& ByType();
};

#define REGISTER_CARD_EFFECT(CardClass, Routine, kind)              \
    struct CardClass##_EffectRegistration;                          \
    template <>                                                     \
    const bool CardDispatch::registered<CardClass##_EffectRegistration> = \
        CardDispatch::Register(#CardClass, &Entity::Routine, kind);
