/*
 * Exercises the switch between binary and text mode and the special rules of the text form. The
 * mode is shared state that stays set after a test, so the TextMode tests that go through
 * Serializer select it first, while the last one calls its converter directly and needs no mode.
 * TextOf and FromText turn the serializer's bytes into text and back.
 */
#include "formats/Serializer.h"
#include "core/protocol/CommandContainer.h"
#include "core/protocol/JsonConverters.h"
#include "rules/CommandRecords.h"
#include "rules/world/EntityStateFormatter.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StrEq;
using testing::ThrowsMessage;

template <typename T>
std::string TextOf(const T& record) {
    // Copies the text, because the serialized bytes are a temporary that ends with this statement.
    return std::string(AsText(Serializer::Serialize(record)));
}

template <typename T>
T FromText(std::string_view text) {
    return Serializer::Deserialize<T>(AsBytes(text));
}

TEST(Serializer, ASwitchOfModeDoesNotReachAnImplementationThatWasKept) {
    const ResourceInvestData wood{"дерево", 3};
    // Taken before the first switch together with the binary bytes, so the test counts on binary
    // mode at its start.
    const auto kept = Serializer::Implementation();
    const Bytes binary = Serializer::Serialize(wood);

    Serializer::SetTextMode();
    EXPECT_EQ(TextOf(wood), "{\n  \"ItemId\": \"дерево\",\n  \"Count\": 3\n}");
    EXPECT_EQ(kept->Serialize(wood), binary);
    EXPECT_THROW(Serializer::Deserialize<ResourceInvestData>(binary), JsonError);

    Serializer::SetBinaryMode();
    // This overload gets the type as a run-time value and returns the record in a std::any, which
    // must be cast to exactly that type.
    const std::any untyped = Serializer::Deserialize(RecordTypeOf<ResourceInvestData>, binary);
    EXPECT_EQ(std::any_cast<ResourceInvestData>(untyped), wood);
}

TEST(TextMode, NamesATypeOnlyWhereItIsNotDeclaredAndTrustsNoOther) {
    Serializer::SetTextMode();
    BuildingState tower;
    tower.GuidId = "t";
    tower.Level = 2;
    EXPECT_THAT(TextOf(tower), Not(HasSubstr("$type")));

    // The declared type does not tell which state is inside, so the text has to, and an empty one
    // must survive too.
    for (const AnyEntityState& entity :
         {AnyEntityState(tower), AnyEntityState(BreakableObjectState()), AnyEntityState()})
        EXPECT_EQ(FromText<AnyEntityState>(TextOf(entity)), entity);
    // Here the name is of a record that is no entity state. In the next line it contradicts the
    // declared type.
    EXPECT_THROW(FromText<AnyEntityState>(R"({"$type": "UserProfile"})"), JsonError);
    EXPECT_THROW(FromText<BreakableObjectState>(R"({"$type": "BuildingState"})"), JsonError);
}

TEST(TextMode, ShowsCommandDataInPlace) {
    Serializer::SetTextMode();
    // In text mode the inner Serialize gives JSON too, which is what allows the arguments to
    // appear as a nested object.
    const S::CommandContainer container{
        .CommandId = 7, .CommandData = Serializer::Serialize(S::StorageModule_CreateStorage{"s1", 30})};
    EXPECT_THAT(TextOf(container), HasSubstr("\"CommandData\": {\n    \"storageId\": \"s1\""));
    // Reading yields the arguments in compact form, without the indentation they were shown with.
    EXPECT_EQ(FromText<S::CommandContainer>(TextOf(container)).CommandData,
              ToBytes(R"({"storageId":"s1","capacity":30})"));
    EXPECT_THAT([] { FromText<S::CommandContainer>(R"({"CommandData": "AAAA"})"); },
                ThrowsMessage<JsonError>(StrEq("Unexpected token!")));
}

TEST(TextMode, ModuleStatesAreObjectsAndNothingElse) {
    namespace Converter = S::UserProfileModulesConverter;
    const auto read = [](std::string_view text) {
        return Converter::ReadJson(JsonDocument(text, "test").Root());
    };
    // B comes before A and the numbers differ in form, so sorting the keys or rewriting the values
    // would change the text.
    const std::string text = R"({"B":{"x":[1,2.5,true,null]},"A":{}})";
    JsonWriter writer;
    Converter::WriteJson(writer, read(text).value());
    EXPECT_EQ(writer.Text(), text);

    // Null means no dictionary at all, while an empty array is accepted as an empty dictionary.
    EXPECT_FALSE(read("null"));
    EXPECT_EQ(read("[]"), ModuleStates());
    EXPECT_THAT([&] { read("[1]"); }, ThrowsMessage<JsonError>(HasSubstr("Non-empty JSON array")));
    EXPECT_THAT([&] { read(R"({"A": 1})"); }, ThrowsMessage<JsonError>(StrEq("Unexpected token!")));
}

} // namespace
