/*
 * Puts the status bar away each time the object it sits on is enabled.
 */
#include "game/menus/CoverStatusBar.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/framework/UIManager.h"
#include "game/menus/PlayerStatusBar.h"

REGISTER_COMPONENT(CoverStatusBar)

void CoverStatusBar::OnEnable() { UIManager::GetInstance().HidePanel(PlayerStatusBar::kPanelName); }
