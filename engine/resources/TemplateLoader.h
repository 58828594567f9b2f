#pragma once
// Reading template files (engine/resources/TemplateLoader.cpp); the store calls it, and caches.
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/resources/Template.h"

namespace engine::detail {

// The template in `file`; null, with one error, when the file is not a JSON object at all. Every
// other fault is one error naming the file, the JSON pointer and the reason, and is skipped.
std::shared_ptr<Template> ReadTemplateFile(const std::filesystem::path& file, std::string_view resourcePath,
                                           std::string displayName);

}  // namespace engine::detail
