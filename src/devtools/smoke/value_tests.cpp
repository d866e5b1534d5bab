/*
 * Tries out JSON, the clock, random numbers and the copying of a list, logging each result. The
 * JSON trial runs at start: it writes a record to text, fills a fresh record from that text and
 * logs its 64-bit number to show the round trip.
 */
#include "devtools/smoke/value_tests.h"

#include "engine/assets/json.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/register_component.h"

namespace Quorvan::Test {
namespace {

constexpr const char* kSampleName = "Sam Sample";

Node SampleMap() {
    Node map = Node::Make(Node::Kind::Map);
    // The first pair is spelled out to fix the element type; the bare braces after it are
    // converted to that.
    for (const auto& [key, value] : {std::pair{"lev", "1"}, {"name", kSampleName}, {"age", "man"}}) {
        map.Set(key, Node::Make(Node::Kind::Text, value));
    }
    return map;
}

}  // namespace

DESCRIBE_RECORD(SdkTest::TestClass, id, name, age, bInt)
REGISTER_COMPONENT(SdkTest, Component);
REGISTER_COMPONENT(DateTimeTest, Component, DateTime2String);
REGISTER_COMPONENT(RandomRateTest, Component, Test);
REGISTER_COMPONENT(RandomWeightTest, Component, list_doors, list_doors_copy, Test);

void SdkTest::OnStart() {
    const Node first = SampleMap();
    const Node second = SampleMap();
    Log::Debug("{}", WriteJson(first));
    Log::Debug("{}", WriteJson(second));
    // Compares addresses, not contents: the two maps are separate objects, so this logs false.
    Log::Debug("{}", &first == &second);
    Log::Debug("jsonData1:{}", WriteJson(second));

    TestClass record;
    record.id = 10001;
    record.name = kSampleName;
    record.age = "18";
    record.bInt = 947181101;
    const std::string json = ToJson(record);
    record.Dispose();
    Log::Debug("classTest:{}", json);
    Log::Debug("jsonData************:{}", json);

    TestClass readBack;
    FromJson(json, readBack);
    Log::Debug("{}", readBack.bInt);
}

void DateTimeTest::OnStart() {
    Log::Debug("{}", DateTime::Now().Hour());
}

void DateTimeTest::DateTime2String() {
    const DateTime now = DateTime::Now();
    // At 13:05:09 this is 47109: dividing by 60 gives 785 minutes, whose remainder by 60 is 5, and
    // the seconds left over are 9.
    const int seconds = static_cast<int>(now.SecondsSince(now.Midnight()));
    Log::Debug("{:02}: {:02}:{:02}", now.Hour(), seconds / 60 % 60, seconds % 60);
}

void RandomRateTest::Test() {
    constexpr int kDraws = 100;
    constexpr int kHighest = 10;
    // The upper bound itself is not drawn, so 11 is passed to let 10 come up.
    for (int i = 0; i < kDraws; ++i) Log::Debug("{}", Random::Int(1, kHighest + 1));
}

void RandomWeightTest::Test() {
    constexpr int kLines = 3;
    // Replaces the old copy instead of adding to it, so calling this again does not make the count
    // grow.
    list_doors_copy = list_doors;
    for (int i = 0; i < kLines; ++i) Log::Debug("count:{}", list_doors_copy.size());
}

}  // namespace Quorvan::Test
