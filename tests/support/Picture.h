#pragma once
// The current frame drawn offscreen at 1920x1080 into "<temp>/tickdeck-<name>.png", for a person to
// look at after a change; false when it could not be drawn or written.
#include <filesystem>
#include <string>

#include "engine/render/RenderList.h"
#include "engine/render/RenderListBuilder.h"
#include "platform/sdl/Offscreen.h"

namespace testing_support {

// The current frame's render list made and thrown away: what is made only for a picture is made.
inline void MakePicture() {
    engine::RenderList list;
    engine::BuildRenderList(list);
}

inline bool SavePicture(const std::string& name) {
    engine::RenderList list;
    engine::BuildRenderList(list);
    platform::sdl::OffscreenCanvas canvas(1920, 1080);
    if (!canvas.ok()) return false;
    canvas.Draw(list);
    return canvas.SavePng((std::filesystem::temp_directory_path() / ("tickdeck-" + name + ".png")).string());
}

}  // namespace testing_support
