#pragma once

#include <string>
#include <typeinfo>

// A class's name as the compiler spells it. It is for messages, never for data.
std::string ClassName(const std::type_info& type);
