#pragma once
// A floating number over a combatant: it pops up where the combatant stands, drifts upward with a
// small random sideways offset, settles, fades out and destroys itself (about 1.1 s in all). Its kind
// gives the sign in front of the value and the colour.
//
//   GameObject* number = engine::Instantiate(damageTextPrefab, canvas->transform());
//   number->GetComponent<DamageText>()->ShowDamage(12, target->transform()->position(), E_Type_NumColor::hurt);
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "game/battle/E_Type_NumColor.h"

namespace engine {
class Text;
}

class DamageText : public engine::Behaviour {
public:
    engine::Text* damageText = nullptr;
    float moveDistance = 200;
    float duration = 0.5f;
    float fadeStartTime = 0.2f;
    float randomOffsetRange = 50;

    struct Look {
        const char* prefix;
        engine::Color color;
    };
    // The sign and colour of a kind; false for a value outside the kinds.
    static bool LookOf(E_Type_NumColor numColor, Look& out);

    void ShowDamage(int damage, engine::Vector3 worldPosition, E_Type_NumColor numColor);

protected:
    void Awake() override;

private:
    void PlaceAt(engine::Vector3 worldPosition);
};
