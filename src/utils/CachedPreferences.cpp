/*
 * Keeps integer preferences in a map in front of the store. A miss fills the map, and a write goes
 * to both.
 */
#include "utils/CachedPreferences.h"

#include "base/Global.h"
#include "engine/platform/Preferences.h"

#include <unordered_map>

namespace {

Global<std::unordered_map<std::string, int>> intCache;

} // namespace

int CachedPreferences::GetInt(const std::string& key, int defaultValue) {
    if (!intCache->contains(key))
        intCache->emplace(key, Preferences::GetInt(key, defaultValue));
    return intCache->at(key);
}

// Also spares a later GetInt the store, as the key is now cached.
void CachedPreferences::SetInt(const std::string& key, int value) {
    (*intCache)[key] = value;
    Preferences::SetInt(key, value);
}
