#pragma once
// The kinds of asset the store holds.
#include <memory>
#include <type_traits>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class AssetKind { Any, Template, Sprite, AudioClip, TextAsset, Font };

class Asset {
public:
    virtual ~Asset() = default;
    std::string path;  // the resource path it was loaded from
    std::string name;  // the last part of the path (a sheet's sprites: their own names)
};

class Template;  // engine/resources/Template.h

class Sprite : public Asset {
public:
    std::string file;  // the image file, absolute
    int textureWidth = 0, textureHeight = 0;
    Rect rect;                  // pixels from the image's top-left corner (a sheet frame, or the whole image)
    Vector2 pivot{0.5f, 0.5f};  // normalised
};

class AudioClip : public Asset {
public:
    std::string file;
    float length = 0;  // seconds
    int frequency = 0;
    int channels = 0;
};

class TextAsset : public Asset {
public:
    std::string text;
};

// A .font file is a JSON alias: {"files": ["/usr/share/fonts/.../X.ttc", ...], "index": 0}: the first
// file that exists is used (relative names are beside the alias); index picks a face of a collection.
class Font : public Asset {
public:
    std::string file;  // an installed font file the alias points at; empty if none is installed
    int faceIndex = 0;
};

template <class T> constexpr AssetKind AssetKindOf() {
    if constexpr (std::is_same_v<T, Template>) return AssetKind::Template;
    else if constexpr (std::is_same_v<T, Sprite>) return AssetKind::Sprite;
    else if constexpr (std::is_same_v<T, AudioClip>) return AssetKind::AudioClip;
    else if constexpr (std::is_same_v<T, TextAsset>) return AssetKind::TextAsset;
    else if constexpr (std::is_same_v<T, Font>) return AssetKind::Font;
    else return AssetKind::Any;
}

}  // namespace engine
