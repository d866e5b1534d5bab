/*
 * Checks which listeners a multicast calls when its list changes or an owner dies, and which texts
 * count as dates.
 */
#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "engine/core/multicast.h"

namespace engine {
namespace {

struct Scribe : Tracked {
    std::string* page = nullptr;

    void A() { *page += 'a'; }
    void B() { *page += 'b'; }
};

TEST(Multicast, RemovesTheLatestCopyRunsASnapshotAndSkipsTheDead) {
    std::string page;
    auto scribe = std::make_unique<Scribe>();
    scribe->page = &page;
    Multicast<> list;
    for (const auto method : {&Scribe::A, &Scribe::B, &Scribe::A}) list.Add(scribe.get(), method);
    list.Remove(scribe.get(), &Scribe::A);
    // Declared ahead of the lambda, which needs it to remove itself.
    Multicast<>::Listener once;
    once = list.Add([&] {
        page += '1';
        list.Remove(once);
        list.Add([&] { page += '2'; });
    });

    // The first call writes "ab1", as the listener added during it has to wait. The second writes
    // "ab2", and with the scribe dead the third writes just "2".
    list();
    list();
    scribe.reset();
    list();
    EXPECT_EQ(page,
              "ab1"
              "ab2"
              "2");
}

TEST(DateTime, ReadsOnlyRealDatesInItsOneFormat) {
    const DateTime leapEve = DateTime::Parse("2032-02-28 23:59:30").value();
    EXPECT_EQ(leapEve.PlusSeconds(45).ToString(), "2032-02-29 00:00:15");
    EXPECT_EQ(leapEve.Midnight().PlusDays(2).PlusHours(5).ToString(), "2032-03-01 05:00:00");
    // 2031 is no leap year, and hour 24 does not exist.
    for (const char* bad : {"", "2031-02-29 00:00:00", "2030-01-01 24:00:00", "1/1/2030 12:00:00", "2030-01-01"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

}  // namespace
}  // namespace engine
