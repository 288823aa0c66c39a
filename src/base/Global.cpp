#include "base/Global.h"

#include <utility>

namespace {

GlobalSlot* youngest = nullptr;

} // namespace

void GlobalSlot::Fill(void* value, Deleter deleter) {
    _value = value;
    _deleter = deleter;
    _older = std::exchange(youngest, this);
}

void ResetGlobals() {
    // A destructor may bring another global back to life; that one is then simply the youngest.
    while (GlobalSlot* slot = youngest) {
        youngest = slot->_older;
        slot->_deleter(std::exchange(slot->_value, nullptr));
    }
}
