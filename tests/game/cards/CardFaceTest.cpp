// Every card face of the game as a player sees it: each card template made and started (its texts
// filled in), every label measured by the front end's own fonts at the sizes a card is shown at (hand,
// hover, play queue, monster queue, reward), and nothing may run out of its box; each card has a
// picture of its own. The faces are also drawn, seven to a row, into "tickdeck-cards-<n>.png" in the
// temporary folder, to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderListBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "game/cards/BaseCard.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SdlRenderer.h"
#include "support/HeadlessWorld.h"
#include "tests/game/GameServices.h"

namespace {

namespace fs = std::filesystem;

// Every card template under Prefabs/Card, as resource paths, in name order.
std::vector<std::string> CardTemplates() {
    std::vector<std::string> paths;
    const fs::path root = engine::Resources::root();
    for (const auto& e : fs::recursive_directory_iterator(root / "Prefabs/Card")) {
        if (e.path().extension() != ".json" || e.path().stem() == "CardBase") continue;
        paths.push_back(fs::relative(e.path(), root).replace_extension().generic_string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The scale of a named object of the battle screen relative to the screen itself.
float ScaleIn(engine::GameObject* screen, const char* path) {
    engine::Transform* t = screen->transform()->Find(path);
    return t ? t->lossyScale().x / screen->transform()->lossyScale().x : 0;
}

struct Shown {
    const char* where;
    float scale;
};

}  // namespace

TEST(CardFaces, EveryLabelOfEveryCardFitsItsBoxAtEverySizeACardIsShown) {
    game_test::ResetServices();
    engine::Random::InitState(5);
    testing_support::HeadlessWorld w;
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->ReplaceTransform(std::make_unique<engine::RectTransform>());
    canvas->AddComponent<engine::Canvas>();

    // The sizes come from the battle screen's own layout.
    engine::GameObject* screen = engine::Instantiate(engine::Resources::Load<engine::Template>("UI/GameScene/GamePanel"),
                                                     canvas->transform(), false);
    ASSERT_NE(screen, nullptr);
    const float hand = ScaleIn(screen, "CardContainer");
    const std::vector<Shown> sizes = {
        {"hand", hand},
        {"hover", hand * 1.5f},
        {"play queue", ScaleIn(screen, "readyAreaParent/readyArea/CardReadyStack")},
        {"monster queue", ScaleIn(screen, "EnemyReadyContainer")},
        {"reward", 1},
    };
    for (const Shown& s : sizes) ASSERT_GT(s.scale, 0.2f) << s.where;
    engine::Destroy(screen);

    const std::vector<std::string> paths = CardTemplates();
    ASSERT_GT(paths.size(), 40u);
    std::vector<BaseCard*> cards;
    for (size_t i = 0; i < paths.size(); ++i) {
        engine::GameObject* obj = engine::Instantiate(engine::Resources::Load<engine::Template>(paths[i]), canvas->transform(), false);
        ASSERT_NE(obj, nullptr) << paths[i];
        auto* card = obj->GetComponent<BaseCard>();
        ASSERT_NE(card, nullptr) << paths[i];
        (paths[i].find("/Monster/") != std::string::npos ? card->isEnemy : card->isPlayer) = true;
        cards.push_back(card);
    }
    w.Step(1);  // every card starts and fills in its texts

    platform::sdl::OffscreenCanvas out(1920, 1080);
    ASSERT_TRUE(out.ok());
    platform::sdl::TextRenderer& text = out.renderer().text();
    std::set<std::string> pictures;
    for (size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(paths[i]);
        auto* face = dynamic_cast<engine::RectTransform*>(cards[i]->transform());
        ASSERT_NE(face, nullptr);
        const engine::Rect card = face->rect();
        std::map<std::string, engine::Rect> boxes;  // the labels' boxes in the card's own space
        for (engine::Text* label : cards[i]->gameObject()->GetComponentsInChildren<engine::Text>(true)) {
            auto* rt = label->rectTransform();
            if (label->text.empty() || !rt) continue;
            engine::Vector3 corners[4];
            rt->GetWorldCorners(corners);
            const engine::Vector3 lo = face->InverseTransformPoint(corners[0]), hi = face->InverseTransformPoint(corners[2]);
            const engine::Rect box{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
            boxes[label->gameObject()->name] = box;
            EXPECT_TRUE(box.x >= card.x && box.y >= card.y && box.x + box.width <= card.x + card.width &&
                        box.y + box.height <= card.y + card.height)
                << label->gameObject()->name << " lies inside the card";
            for (const Shown& s : sizes) {
                platform::sdl::LabelRequest r;
                r.text = label->text;
                r.font = label->font.get();
                r.fontSize = label->fontSize;
                r.scale = s.scale;
                r.width = box.width;
                r.height = box.height;
                r.wrap = label->wrap;
                r.richText = label->richText;
                r.lineSpacing = label->lineSpacing;
                r.bestFit = label->bestFit;
                r.minFontSize = label->minFontSize;
                const engine::TextLayout laid = text.Layout(r);
                EXPECT_FALSE(laid.missingFont);
                EXPECT_LE(laid.width, box.width * s.scale + 0.5f)
                    << label->gameObject()->name << " \"" << label->text << "\" is too wide at " << s.where << " size";
                EXPECT_LE(laid.height, box.height * s.scale + 0.5f)
                    << label->gameObject()->name << " \"" << label->text << "\" is too tall at " << s.where << " size";
            }
        }
        // A picture of its own in the art window.
        engine::Transform* art = face->Find("image/Art");
        ASSERT_NE(art, nullptr);
        const auto* picture = art->gameObject()->GetComponent<engine::Image>();
        ASSERT_TRUE(picture && picture->sprite) << "no picture";
        EXPECT_TRUE(pictures.insert(picture->sprite->path).second) << picture->sprite->path << " is another card's";
        for (const char* needed : {"Name", "Category", "Introduction"})
            EXPECT_TRUE(boxes.count(needed)) << "the card shows its " << needed;
        // The name keeps clear of the cost badge, the kind of the description.
        auto apart = [](const engine::Rect& a, const engine::Rect& b) {
            return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
        };
        if (boxes.count("Name") && boxes.count("PowerOverflow")) {
            EXPECT_TRUE(apart(boxes["Name"], boxes["PowerOverflow"]));
        }
        if (boxes.count("Category") && boxes.count("Introduction")) {
            EXPECT_TRUE(apart(boxes["Category"], boxes["Introduction"]));
        }
    }

    // The contact sheets: seven faces a row, three rows a sheet.
    for (size_t first = 0, sheet = 1; first < cards.size(); first += 21, ++sheet) {
        for (size_t i = 0; i < cards.size(); ++i) {
            const bool on = i >= first && i < first + 21;
            cards[i]->gameObject()->SetActive(on);
            if (!on) continue;
            auto* rt = dynamic_cast<engine::RectTransform*>(cards[i]->transform());
            const size_t k = i - first;
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({0, 0});
            rt->SetAnchoredPosition({140.f + 272.f * static_cast<float>(k % 7), 900.f - 360.f * static_cast<float>(k / 7)});
        }
        engine::RenderList list;
        engine::BuildRenderList(list);
        out.Draw(list);
        EXPECT_TRUE(out.SavePng((fs::temp_directory_path() / ("tickdeck-cards-" + std::to_string(sheet) + ".png")).string()));
    }
    for (const auto& e : w.Errors()) ADD_FAILURE() << e;
    game_test::ResetServices();
}
