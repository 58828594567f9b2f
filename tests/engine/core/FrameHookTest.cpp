// Frame hooks that change the hook list while the hooks run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "support/HeadlessWorld.h"

using namespace engine;

namespace {

struct HookState {
    World* world = nullptr;
    std::vector<std::string> log;
    int self = 0, later = 0;
};

}  // namespace

TEST(FrameHooks, HooksAddedOrRemovedWhileRunningWaitOrStop) {
    testing_support::HeadlessWorld w;
    HookState st;
    st.world = &World::Current();
    // One pointer of captures, so the hook lives inside the list's storage: growing the list while it
    // runs must not pull the running hook out from under itself.
    st.self = st.world->AddFrameHook(FramePhase::Late, [s = &st] {
        s->log.push_back("first");
        for (int i = 0; i < 64; ++i)
            s->world->AddFrameHook(FramePhase::Late, [s, i] {
                if (i == 63) s->log.push_back("added");
            });
        s->world->RemoveFrameHook(s->later);
        s->world->RemoveFrameHook(s->self);
        s->log.push_back("first done");
    });
    st.later = st.world->AddFrameHook(FramePhase::Late, [s = &st] { s->log.push_back("later"); });
    st.world->AddFrameHook(FramePhase::Late, [s = &st] { s->log.push_back("kept"); });

    w.Step();  // the removed ones are not called, the added ones wait for the next frame
    EXPECT_EQ(st.log, (std::vector<std::string>{"first", "first done", "kept"}));
    st.log.clear();
    w.Step();
    EXPECT_EQ(st.log, (std::vector<std::string>{"kept", "added"}));
}
