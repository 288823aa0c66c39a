/*
 * Parses a store's JSON receipt into a record that owns its strings.
 */
#include "core/protocol/calls/StoreCalls.h"

#include "base/JsonFields.h"

StorePurchaseReceipt StorePurchaseReceipt::FromString(std::string_view receipt) {
    return FromJson<StorePurchaseReceipt>(JsonDocument(receipt, "purchase receipt").Root());
}
