#include "engine/render/picture_maker.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

#include "support/eventually.h"
#include "support/logged_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

using PictureMakerTest = LoggedTest;

TEST_F(PictureMakerTest, GoingFinishesTheRunningJobAndDropsTheWaitingOnes) {
    // Kept by the waiting jobs alone, so that it goes when they are dropped.
    struct DropNotice {
        std::promise<void>& dropped;
        ~DropNotice() { dropped.set_value(); }
    };
    std::promise<void> dropped;
    std::future<void> droppedSeen = dropped.get_future();
    std::atomic<bool> firstStarted = false;
    std::vector<int> ran;  // Written by the maker's thread, read once it has ended.

    auto maker = std::make_unique<PictureMaker>();
    maker->Start(1, [&] {
        firstStarted = true;
        // The maker goes while this runs. The limit only ends a maker that never drops the rest.
        droppedSeen.wait_for(std::chrono::seconds(60));
        ran.push_back(1);
        return std::optional<Bitmap>();
    });
    ASSERT_TRUE(Eventually([&] { return firstStarted.load(); }));
    {
        const auto notice = std::make_shared<DropNotice>(dropped);
        for (const int key : {2, 3}) {
            maker->Start(key, [&ran, key, notice] {
                ran.push_back(key);
                return std::optional<Bitmap>();
            });
        }
    }
    maker.reset();
    EXPECT_THAT(ran, ElementsAre(1));
}

}  // namespace
}  // namespace engine
