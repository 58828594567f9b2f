#pragma once
// The hand's arch: every fixed step the hand's cards are laid along a flat bridge whose width and
// height grow with the number of cards, fanned by rotation, the ends drooping below the curve. When a
// hand is dealt the spacing widens from its minimum to its maximum over one second, so the hand
// visibly spreads. It also deals the counter-attack card "B_029_1" into the hand.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class BaseCard;

class AdaptiveCardBridgeLayout : public engine::Behaviour {
public:
    // The layout made last; every layout claims this when created.
    static inline engine::Ref<AdaptiveCardBridgeLayout> Instance;

    engine::GameObject* HandCardArea = nullptr;  // where added cards go
    float maxBridgeWidth = 1200;                 // the arch's width at more than ten cards
    float maxBridgeHeight = 50;                  // its height then; also the scale of the droop
    float minCardSpacing = 0;                    // the spread starts here
    float maxCardSpacing = 0;                    // the current cap; the spread raises it
    float maxMaxCardSpacing = 80;                // where the spread ends
    float maxRotateAngle = 30;                   // degrees of the outermost cards
    engine::Transform* bridgeParent = nullptr;   // kept for the template; cards keep their own parents
    float droopFactor = 0.3f;
    float droopCurve = 2;
    bool enableAsymmetricDroop = false;
    float leftDroopFactor = 0.2f;
    float rightDroopFactor = 0.4f;
    float leftDroopCurve = 2;
    float rightDroopCurve = 2.5f;
    bool isLayoutPaused = false;

    // Spreads the hand from the minimum spacing to the maximum over one second (from the start again
    // if a spread is already running).
    void StartCardShow();
    // The hand's cards that still exist and are not queued, in hand order. The deck's hand list is
    // replaced by them, so it sheds played, queued and destroyed cards. The list is the layout's own,
    // good until the next call.
    const std::vector<BaseCard*>& GetAvailableCards();
    void ArrangeCards();
    // Puts a counter-attack card into the hand; it joins the arch at the next fixed step.
    void AddSpecificCard();

    float CalculateBridgeWidth(int cardCount) const;
    float CalculateBridgeHeight(int cardCount) const;
    float CalculateCardSpacing(int cardCount, float bridgeWidth) const;
    // The droop below the arch at u, the card's place from -1 (left end) to 1 (right end).
    float CalculateDroopEffect(float u) const;
    // The fan angle of card i of n: +maxRotateAngle at the left end; cards turn by its negative.
    float CalculateCardRotation(int index, int cardCount) const;

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine Spread();
    engine::RoutineHandle spread_;

    // Everything the places along the arch are worked out from. The hand lies still for most fixed
    // steps, so its places are kept until one of these changes, compared bit for bit (a spacing of -0
    // lays the cards otherwise than one of +0).
    struct ArchKey {
        int cardCount = 0;
        int asymmetric = 0;
        float width = 0, height = 0, spacing = 0, rotateAngle = 0, droopScale = 0;
        float droopFactor = 0, droopCurve = 0, leftFactor = 0, rightFactor = 0, leftCurve = 0, rightCurve = 0;
        bool SameAs(const ArchKey& other) const;
    };
    struct ArchPlace {
        engine::Vector2 at;
        engine::Quaternion turn;
    };
    ArchKey KeyFor(int cardCount) const;
    void PlaceAlongArch(const ArchKey& key);

    std::vector<BaseCard*> available_;
    ArchKey archKey_;
    std::vector<ArchPlace> archPlaces_;
    // The fan's turns depend on the number of cards and the angle alone, not on the spacing a spread
    // widens each step: they are worked out again only when one of those two changes (the angle
    // compared bit for bit).
    int turnsCount_ = 0;
    std::uint32_t turnsAngleBits_ = 0;
};
