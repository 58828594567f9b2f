#pragma once
// The rest site of the shop room: pay to heal a third of the maximum health, or all of it. A heal is
// refused (its button greyed) at full health and when the money does not exceed its price.
#include "game/framework/BasePanel.h"

namespace engine {
class Text;
}

class RestPanel : public BasePanel {
public:
    int EconomicImpactCoefficient = 1;  // price multiplier
    int SomeHpPrice = 30;
    int MaxHpPrice = 100;
    int HpImpactCoefficient = 1;  // heal multiplier
    int SomeHp = 0;  // a third of the maximum health when the panel is made; kept while it is open

    // The status labels, the prices, and which heals can be bought now.
    void Refresh();

protected:
    void Awake() override;
    void Start() override { Refresh(); }
    void OnClick(const std::string& btnName) override;

private:
    // The price test compares money with price x heal multiplier, strictly, as the heals have always
    // been priced; what is paid is price x price multiplier.
    bool CanHeal(int price) const;
    void Heal(int amount, int price);
};
