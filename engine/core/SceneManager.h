#pragma once
// Scenes are templates under "Scenes/": loading one (at the end of the frame) destroys every root
// object not kept with DontDestroyOnLoad and builds the scene's top-level children as new roots.
#include <functional>
#include <string>

namespace engine {

struct Scene {
    std::string name;
};

class SceneManager {
public:
    static void LoadScene(const std::string& name);
    static Scene GetActiveScene();
    static bool SceneExists(const std::string& name);

    // Called after a scene has been built, with its name.
    static inline std::function<void(const std::string&)> sceneLoaded;

    // The resource layer installs the builder: it makes the scene's roots and returns false if the
    // scene does not exist (the current scene then stays).
    static inline std::function<bool(const std::string&)> builder;
    static inline std::function<bool(const std::string&)> exists;
};

}  // namespace engine
