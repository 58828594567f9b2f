/*
 * Gives the special buff its event, which writes one log line.
 */
#include "game/rundata/Buff_Base.h"

#include "engine/core/Debug.h"

void Buff_Special::SpecialEvent() { engine::Debug::Log("特殊事件发生"); }
