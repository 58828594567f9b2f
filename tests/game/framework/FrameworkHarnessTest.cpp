// The framework's demonstration scene from the real asset tree, played to its own end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "tests/game/framework/FrameworkFixture.h"

// Steps the scene until it asks to quit by itself, then holds the clock and the complete log
// against fixed expectations, so a missing, extra or reordered line fails the test.
TEST_F(FrameworkTest, TheHarnessTicksPoolsRaisesAndQuitsByItself) {
    engine::Resources::SetRoot(TICKDECK_ASSET_DIR);
    engine::Application::ResetQuit();
    w.LoadScene("FrameworkHarness");
    ASSERT_TRUE(w.RunUntil([] { return engine::Application::quitRequested(); }, 10));
    // The request is static state that outlives this world; left set, it would end a later wait
    // for quitting at once.
    engine::Application::ResetQuit();
    EXPECT_NEAR(engine::Time::unscaledTime, 3.0, 0.05) << "three ticks one second apart, then the end";

    std::vector<std::string> lines;
    for (const auto& l : w.log()) lines.push_back(l.text);
    const std::vector<std::string> expected = {
        "从缓存池取出 TestPrefab/Cube", "计时 1", "缓存池\"TestPrefab/Cube\"中有 1 个物体", "再次取出的是同一个物体",
        "收到事件 Message3_4: 34",        "计时 2", "计时 3",                                 "框架演示结束",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(w.Errors().empty());
}
