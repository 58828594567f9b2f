/*
 * Registers the mask as a component that exposes no fields.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/resources/ComponentRegistry.h"

using engine::RectMask2D;
REGISTER_COMPONENT(RectMask2D)
