#pragma once

#include <cstdint>

// How many blocks the program has asked of the global operator new so far, on any thread. A program that
// wants it links AllocationCount.cpp, which replaces that operator; nothing else changes.
uint64_t AllocationCount();
