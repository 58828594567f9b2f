#pragma once
// The kind of a floating number: it fixes the sign in front of the value and the colour.
enum class E_Type_NumColor { resume = 0, hurt = 1, addPower = 2, def = 3, charging = 4, drawCard = 5, poisoning = 6, losecoins = 7 };
