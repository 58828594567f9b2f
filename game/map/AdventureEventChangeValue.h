#pragma once
// What an adventure event's options can do: thin calls into the run store (which plays the sounds and
// keeps the bounds), three gambles and the free card removal. Each action of an event's option is one
// of these with one argument.
class AdventureEventChangeValue {
public:
    static void SetMaxHp(int value);
    static void SetInitialHp(int value);
    static void AddMaxHp(int value);
    static void AddInitialHp(int value);  // up to the maximum
    static void ReduceMaxHp(int value);
    static void ReduceInitialHp(int value);
    static void SetMoney(int value);
    static void AddMoney(int value);  // and logs "Add Money: " with the value
    static void ReduceMoney(int value);
    static void AddLevel();

    // Pays 200 when the roll is above probability: the chance to win is (100 - probability) %.
    static void ProduceWinOrLose(float probability);
    // Pays value, then heals half the maximum health (rounded down).
    static void TakeHotSpring(int value);
    // Pays 100 when the roll is at most probability: the chance to win is probability %.
    static void TakeSmoke(float probability);
    // Opens the free removal, "DeleteCardsPanelOther", on the middle layer.
    static void ShowDeletePanel();

    // A uniform number in [0, 100) from a freshly seeded source, the roll of both gambles. Its seed is
    // drawn from the shared random source, so a seeded game rolls the same.
    static float Roll();
};
