#pragma once
// Scenes made in code for the length of a test: every load builds what the test says, so scene
// behaviour can be tested without any scene asset. The previous scene hooks come back afterwards.
#include <functional>
#include <string>

#include "engine/core/SceneManager.h"

class CodeScenes {
public:
    explicit CodeScenes(std::function<void(const std::string&)> build = {})
        : oldExists_(engine::SceneManager::exists), oldBuilder_(engine::SceneManager::builder) {
        engine::SceneManager::exists = [](const std::string&) { return true; };
        engine::SceneManager::builder = [build](const std::string& name) {
            if (build) build(name);
            return true;
        };
    }
    ~CodeScenes() {
        engine::SceneManager::exists = oldExists_;
        engine::SceneManager::builder = oldBuilder_;
    }
    CodeScenes(const CodeScenes&) = delete;
    CodeScenes& operator=(const CodeScenes&) = delete;

private:
    std::function<bool(const std::string&)> oldExists_, oldBuilder_;
};
