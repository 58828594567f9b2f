#pragma once
// A new run, as the character choice begins it: an emptied offer stream and collection, 80 of 80
// health, 100 money and the twelve starter cards; the run's story starts empty from there.
void BeginNewRun();
