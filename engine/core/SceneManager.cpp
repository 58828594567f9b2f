/*
 * Passes scene requests to the current world and existence checks to the installed callback.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/World.h"

namespace engine {

void SceneManager::LoadScene(const std::string& name) { World::Current().RequestSceneLoad(name); }
Scene SceneManager::GetActiveScene() { return {World::Current().activeSceneName()}; }
// Until exists is set, every name counts as missing.
bool SceneManager::SceneExists(const std::string& name) { return exists && exists(name); }

}  // namespace engine
