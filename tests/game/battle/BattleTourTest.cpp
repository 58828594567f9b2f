// A tour of a whole fight as a player sees it, played by the pointer alone on the game's own assets,
// with a picture at each moment worth looking at: the deal, a hovered card, the filled queue, a tick
// with its numbers, a buff panel, the monster's queued card looked at, the victory, the reward choice,
// and a second fight lost. The pictures go to "tickdeck-tour/" in the temporary folder (or to
// $TICKDECK_TOUR_DIR), named in order, so a change to the screen can be looked at the same way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/RenderList.h"
#include "engine/render/RenderListBuilder.h"
#include "game/battle/DamageText.h"
#include "game/battle/ScreenPointer.h"
#include "game/battle/ScriptedPlayer.h"
#include "game/combatants/Entity.h"
#include "platform/sdl/Offscreen.h"

namespace {

namespace fs = std::filesystem;
namespace sp = screen_pointer;

fs::path TourDir() {
    const char* dir = std::getenv("TICKDECK_TOUR_DIR");
    fs::path out = dir && *dir ? fs::path(dir) : fs::temp_directory_path() / "tickdeck-tour";
    fs::create_directories(out);
    return out;
}

class Tour {
public:
    Tour() : dir_(TourDir()), canvas_(1920, 1080) {}
    bool ok() const { return canvas_.ok(); }
    void Shoot(const std::string& moment) {
        engine::RenderList list;
        engine::BuildRenderList(list);
        canvas_.Draw(list);
        char name[16];
        std::snprintf(name, sizeof name, "%02d-", ++count_);
        EXPECT_TRUE(canvas_.SavePng((dir_ / (name + moment + ".png")).string())) << moment;
    }
    int count() const { return count_; }

private:
    fs::path dir_;
    platform::sdl::OffscreenCanvas canvas_;
    int count_ = 0;
};

// Queues hand cards from the left by clicking them while the budget takes more.
void QueueByClicks(testing_support::HeadlessWorld& w) {
    for (int tries = 0; tries < 8; ++tries) {
        TimeManager* clock = TimeManager::Instance;
        const auto hand = CardManager::Instance().GetCards();
        if (!clock || clock->curPower >= clock->oneRoundLimit || hand.empty()) return;
        if (!sp::ClickOn(w, hand.front()->gameObject())) return;
        w.Play(0.35);
    }
}

bool Confirm(testing_support::HeadlessWorld& w) {
    engine::GameObject* button = engine::GameObject::Find("btnEnsure");
    return button && sp::ClickOn(w, button);
}

}  // namespace

TEST(BattleTour, AWholeFightByThePointerInPictures) {
    game_test::ResetServices();
    Tour tour;
    ASSERT_TRUE(tour.ok());
    {
        battle_script::Fight fight(1, 4);
        ASSERT_TRUE(fight.Ready());
        auto& w = fight.w;
        w.Play(1.2);
        tour.Shoot("deal");

        const auto hand = CardManager::Instance().GetCards();
        ASSERT_GE(hand.size(), 3u);
        sp::MoveTo(w, *sp::VisiblePointOf(hand[2]->gameObject()));
        w.Play(0.4);
        tour.Shoot("hover");

        QueueByClicks(w);
        sp::MoveTo(w, {960, 1060});
        w.Play(0.4);
        tour.Shoot("queue");

        // The monster's next card, looked at.
        if (engine::GameObject* queued = engine::GameObject::Find("EnemyReadyContainer")) {
            if (queued->transform()->childCount() > 0) {
                engine::GameObject* front = queued->transform()->children().back()->gameObject();  // drawn on top
                if (auto at = sp::VisiblePointOf(front)) {
                    sp::MoveTo(w, *at);
                    w.Play(0.4);
                    tour.Shoot("monster-card");
                    sp::MoveTo(w, {960, 1060});
                    w.Play(0.3);
                }
            }
        }

        ASSERT_TRUE(Confirm(w));
        // A tick with numbers in the air.
        w.RunUntil([&] { return !w.world().FindObjectsOfTypeAll<DamageText>().empty(); }, 7);
        w.Play(0.25);
        tour.Shoot("tick-numbers");

        w.RunUntil([&] { return TimeManager::Instance->planCard || fight.over || fight.died; }, 8);
        w.Play(0.5);
        engine::GameObject* enemy = engine::GameObject::FindWithTag("Enemy");
        if (enemy && sp::ClickOn(w, enemy)) {
            w.Play(0.2);
            tour.Shoot("buff-panel");
            sp::ClickOn(w, enemy);
            w.Play(0.2);
        }

        // The rest of the fight, round by round.
        auto waiting = [] { return TimeManager::Instance->planCard || TimeManager::Instance->isEnemyDie; };
        for (int round = 0; round < 30 && !fight.over && !fight.died; ++round) {
            if (!waiting()) {
                w.Play(0.5);
                continue;
            }
            QueueByClicks(w);
            if (!Confirm(w)) break;
            w.Play(0.1);
            w.RunUntil([&] { return waiting() || fight.over || fight.died; }, 8);
        }
        ASSERT_TRUE(fight.over) << "the first fight is won";
        w.Play(1.0);
        tour.Shoot("victory");
        if (engine::GameObject* choose = engine::GameObject::Find("btnEventChooseCard"); choose && sp::ClickOn(w, choose)) {
            w.Play(0.6);
            tour.Shoot("reward");
        }
        for (const auto& e : w.Errors()) ADD_FAILURE() << e;
    }
    game_test::ResetServices();
    {
        // A fight lost: a player at the end of its strength against group 4.
        battle_script::Fight fight(4, 9);
        ASSERT_TRUE(fight.Ready());
        auto& w = fight.w;
        w.Play(1.2);
        Player* player = fight.player();
        player->SetCurHealth(3);
        for (int round = 0; round < 6 && !fight.died; ++round) {
            if (!TimeManager::Instance->planCard) {
                w.Play(0.5);
                continue;
            }
            Confirm(w);  // nothing queued: the monster has its way
            w.RunUntil([&] { return TimeManager::Instance->planCard || fight.died; }, 8);
        }
        ASSERT_TRUE(fight.died);
        w.Play(0.8);
        tour.Shoot("death");
    }
    EXPECT_GE(tour.count(), 9);
    game_test::ResetServices();
}
