/*
 * Covers small helpers of the protocol shared with the server: localized messages, store receipts,
 * the split into test groups, the flattening of nested errors and the reading of streams. The
 * tests do not depend on each other, and each pins exact output or the kind of failure.
 */
#include "base/Json.h"
#include "core/protocol/calls/StoreCalls.h"
#include "core/protocol/messages/LocalizedMessage.h"
#include "core/protocol/utilities/AbTesting.h"
#include "core/protocol/utilities/ExceptionExtensions.h"
#include "core/protocol/utilities/StreamExtensions.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace {

TEST(LocalizedMessage, TravelsAsJsonInAServerMessage) {
    LocalizedMessage message{.Id = 5, .DeliveryDate = DateTime(2024, 5, 1)};
    message.Message = {{EngineSystemLanguage::Russian, "Привет", std::nullopt}};
    message.CustomRewards = {{"coins", 3}};

    const ServerMessage sent = LocalizedMessageHelper::ToServerMessage(message);
    EXPECT_EQ(sent.MessageType, "LocalizedMessage");
    // The order of the fields is part of the check, as is writing unset values as null and leaving
    // none out. The language travels as its number.
    EXPECT_EQ(AsText(*sent.Data),
              R"({"Id":5,"DeliveryDate":"2024-05-01T00:00:00Z","WelcomeMessage":false,)"
              R"("Message":[{"Locale":30,"Title":"Привет","Text":null}],"ChestRewards":null,)"
              R"("CustomRewards":[{"Id":"coins","Amount":3}]})");
    EXPECT_EQ(LocalizedMessageHelper::ToServerMessage(LocalizedMessageHelper::FromServerMessage(sent)).Data,
              sent.Data);
    // An unknown field is skipped and the missing ones keep their defaults, so the result has the
    // same Id but is not equal to the full message.
    EXPECT_EQ(LocalizedMessageHelper::FromServerMessage({ToBytes(R"({"Id": 5, "Newer": 1})")}), message);
    // A message without data is an error and does not turn into an empty one.
    EXPECT_THROW(LocalizedMessageHelper::FromServerMessage({}), JsonError);
}

TEST(StorePurchaseReceipt, ReadsWhatItKnowsOfAStoresJson) {
    const auto receipt =
        StorePurchaseReceipt::FromString(R"({"Store": "s", "TransactionID": "7", "Region": 1})");
    EXPECT_EQ(receipt.TransactionID, "7");
    // Region is ignored although the receipt has no such field, and the absent Payload stays
    // empty.
    EXPECT_FALSE(receipt.Payload);
}

TEST(AbTesting, SplitsByTheEndOfTheFirstGroup) {
    // All other bytes of this id are 01, so a split that read the wrong byte would not see the 02.
    EXPECT_TRUE(AbTesting::IsInExperimentGroup(Guid::Parse("01010102-0101-0101-0101-010101010101")));
    EXPECT_FALSE(AbTesting::IsInExperimentGroup(Guid::Parse("00000003-0000-0000-0000-000000000000")));
}

TEST(ExceptionExtensions, PutTheInnerErrorStraightAfterTheOuter) {
    try {
        try {
            throw std::out_of_range("inner");
        } catch (...) {
            std::throw_with_nested(std::runtime_error("outer"));
        }
    } catch (...) {
        // Only the end is compared, because throw_with_nested throws a type of the library's own,
        // whose name varies. Nothing separates "outer" from the inner type name.
        EXPECT_THAT(ExceptionExtensions::Flatten(std::current_exception()),
                    testing::EndsWith(": outerstd::out_of_range: inner"));
    }
    // No exception at all gives an empty text.
    EXPECT_EQ(ExceptionExtensions::Flatten(nullptr), "");
}

TEST(StreamExtensions, ReadExactlyWhatIsThereOrFail) {
    // Nothing, a little, exactly 1024 bytes and one more, so that a reader working in blocks can
    // neither lose the last byte nor add any.
    for (const size_t size : {0, 10, 1024, 1025}) {
        std::istringstream stream(std::string(size, 'x'));
        EXPECT_EQ(StreamExtensions::ReadAll(stream), Bytes(size, 'x'));
    }
    std::ifstream unopened("");
    // A stream that never opened must throw, or it would look just like the empty one above.
    EXPECT_THROW(StreamExtensions::ReadAll(unopened), std::ios_base::failure);
}

} // namespace
