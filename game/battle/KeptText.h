#pragma once
// A label's text made from a few numbers: the battle screen writes its labels every frame, but their
// numbers change a few times a fight, so the text is made again only when the numbers do. The label
// itself is still set every time it does not read so already.
#include <cstring>
#include <string>
#include <type_traits>

#include "engine/ui/Graphic.h"

template <class Key>
class KeptText {
    // The numbers are compared bit for bit (a shield of -0 writes "x-0"), so they may hold no padding.
    static_assert(std::is_trivially_copyable_v<Key> &&
                  (std::has_unique_object_representations_v<Key> || std::is_floating_point_v<Key>));

public:
    // label.text becomes make(), which is called only when key differs from the last call's.
    template <class Make>
    void Show(engine::Text& label, const Key& key, Make&& make) {
        if (!made_ || std::memcmp(&key, &key_, sizeof(Key)) != 0) {
            text_ = make();
            key_ = key;
            made_ = true;
        }
        if (label.text != text_) label.text = text_;
    }

private:
    Key key_{};
    std::string text_;
    bool made_ = false;
};
