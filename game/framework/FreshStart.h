#pragma once
// The game's services as a fresh start of the program has them: the event center, the per-frame hooks,
// the resource manager's cache, the pool, the music, the run store, the deck, the panel manager and
// the game's speed.
// Made new between worlds (runs of the bot, tests), so nothing of one leaks into the next.
void StartServicesAfresh();
