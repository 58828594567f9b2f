#pragma once
// Small builders for the render tests: cameras, sprites and readable vectors.
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/resources/Assets.h"

namespace engine {
inline std::ostream& operator<<(std::ostream& os, const Vector2& v) { return os << "(" << v.x << ", " << v.y << ")"; }
inline std::ostream& operator<<(std::ostream& os, const Vector3& v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace engine

namespace render_kit {

inline engine::Camera* MainCamera(engine::Vector3 at = {0, 0, -10}, float size = 5) {
    auto* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition(at);
    auto* cam = go->AddComponent<engine::Camera>();
    cam->orthographicSize = size;
    return cam;
}

// A sprite of w x h pixels cut from (x, y) of a bigger image, without a file behind it.
inline std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name, float w, float h, float x = 0, float y = 0) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    s->path = "Art/" + name;
    s->rect = {x, y, w, h};
    s->textureWidth = int(x + w);
    s->textureHeight = int(y + h);
    return s;
}

}  // namespace render_kit

#define EXPECT_VEC2_NEAR(a, b, eps)          \
    do {                                     \
        const engine::Vector2 va_ = (a);     \
        const engine::Vector2 vb_ = (b);     \
        EXPECT_NEAR(va_.x, vb_.x, eps) << #a; \
        EXPECT_NEAR(va_.y, vb_.y, eps) << #a; \
    } while (0)
