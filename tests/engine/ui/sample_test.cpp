#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/ui_batch.h"
#include "engine/ui/ui_system.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// The sample menu screen: a panel, a main button, a toggle, a slider, two more buttons and a scroll list.
TEST(UiSampleTest, MenuScreenDrawsInFewCalls) {
  const char* content = std::getenv("HAULYARD_CONTENT");
  ASSERT_NE(content, nullptr);
  LogCapture log;
  {
    World world(WorldServices{.contentDir = content});
    UiSystem::Of(world).SetScreenSize({1280, 720});
    ASSERT_TRUE(world.LoadScene("samples/UiSample"));
    for (int i = 0; i < 3; ++i) world.Frame(1.0 / 60);
    UiBatch batch;
    UiSystem::Of(world).Draw(batch, {1280, 720});
    EXPECT_GT(batch.commands.size(), 0u);
    EXPECT_LE(batch.commands.size(), 30u);
    EXPECT_EQ(UiSystem::Of(world).lastDrawCalls(), static_cast<int>(batch.commands.size()));
    // Every index points at a vertex of the batch, and every command's range lies inside the indices.
    for (uint32_t index : batch.indices) ASSERT_LT(index, batch.vertices.size());
    for (const UiCommand& command : batch.commands) {
      EXPECT_LE(command.firstIndex + command.indexCount, batch.indices.size());
    }
  }
  EXPECT_EQ(log.Count("", LogLevel::Error), 0);
}

}  // namespace
}  // namespace engine::testing
