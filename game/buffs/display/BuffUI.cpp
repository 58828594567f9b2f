/*
 * Registers the component with its picture and label as fields.
 */
#include "game/buffs/display/BuffUI.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

REGISTER_COMPONENT(BuffUI, FIELD(image), FIELD(text))
