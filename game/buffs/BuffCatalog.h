#pragma once
// The icon and the description of every buff name the detail panel can show, in one table. Icons are
// sprites under "Art/UI/sprites/icon_buff/".
//
//   auto sprite = engine::Resources::Load<engine::Sprite>(BuffCatalog::GetIconResourcePath(name));
//   label->SetText(BuffCatalog::GetDescription(name));
#include <string>
#include <unordered_map>
#include <vector>

struct BuffCatalogEntry {
    std::string name;
    std::string icon;  // file name in the icon folder, without extension
    std::string desc;
};

class BuffCatalog {
public:
    static constexpr const char* IconFolder = "Art/UI/sprites/icon_buff/";

    // The 45 entries in catalogue order; built once, on first use.
    static const std::vector<BuffCatalogEntry>& Entries();
    static const std::unordered_map<std::string, std::string>& NameToIcon();
    static const std::unordered_map<std::string, std::string>& NameToDesc();

    // The catalogue's icon in the icon folder; a name outside it gets "icon_" + the name there.
    static std::string GetIconResourcePath(const std::string& buffName);
    // The catalogue's description, or the empty text for a name outside it.
    static std::string GetDescription(const std::string& buffName);
};
