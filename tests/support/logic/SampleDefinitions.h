#pragma once

#include "core/sharedlogic/definitions/Definitions.h"

// A small game with a little of everything that the rules read. Any page can be given another text.
std::shared_ptr<Definitions> SampleDefinitions(const DefinitionPages& replacements = {});
