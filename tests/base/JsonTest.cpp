#include "base/JsonFields.h"

#include <gmock/gmock.h>

namespace {

enum class Gait { Walk, Run };

constexpr auto EnumNames(Gait) {
    using enum Gait;
    return NameTable<Gait>({{Walk, "Walk"}, {Run, "Run"}});
}

struct Beast {
    std::optional<std::string> Name;
    uint8_t Legs = 4;
    float Speed = 0;
    ::Gait Gait = ::Gait::Walk;
    OrderedMap<std::string, std::vector<int>> Loot;

    static constexpr auto Fields(auto field) {
        using S = Beast;
        return std::tuple{field("Name", &S::Name), field("Legs", &S::Legs), field("Speed", &S::Speed),
                          field("Gait", &S::Gait), field("Loot", &S::Loot)};
    }
};

Beast Parse(std::string_view text) {
    return FromJson<Beast>(JsonDocument(text, "Beast.json").Root());
}

TEST(JsonTest, ARecordKeepsItsDefaultsAndTheOrderOfItsMaps) {
    const Beast beast =
        Parse(R"({"Speed": 0.1, "Gait": "Run", /* rich */ "Loot": {"z\"": [1, 2], "a": []}})");
    EXPECT_EQ(ToJson(beast), R"({"Name":null,"Legs":4,"Speed":0.1,"Gait":1,"Loot":{"z\"":[1,2],"a":[]}})");
    EXPECT_EQ(ToJson(beast.Loot.At("z\""), JsonWriter::Layout::Indented), "[\n  1,\n  2\n]");
}

TEST(JsonTest, AnErrorNamesTheFileAndThePlace) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"Wings": 2})", "Beast.json at /Wings: unknown field"},
        {R"({"Legs": 256})", "Beast.json at /Legs: expected a number from 0 to 255"},
        {R"({"Gait": "Fly"})", "Beast.json at /Gait: Fly is not"},
        {R"({"Loot": {"a": [1, "2"]}})", "Beast.json at /Loot/a/1: expected a whole number"},
        {"{\n,}", "line 2"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { Parse(entry.first); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(entry.second)));
    }
}

TEST(OrderedMapTest, RemovingKeepsTheOrderAndTheLookUpOfTheRest) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    EXPECT_TRUE(map.Remove("c"));
    EXPECT_FALSE(map.TryAdd("a", 9));
    map["c"] = 4;
    map["b"] += 2;
    EXPECT_EQ(ToJson(map), R"({"a":2,"b":5,"c":4})");
}

} // namespace
