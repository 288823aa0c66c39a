# Only headers that never change are precompiled, so that an edit rebuilds no more than it must.
set(STANDARD_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
    <memory> <optional> <set> <span> <stdexcept> <string> <string_view> <tuple> <typeindex>
    <unordered_map> <variant> <vector> <fmt/core.h>)
set(MATHS_HEADERS <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Sets `result` to every .cpp file in the given folders and below them.
function(sources_in result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${result} ${files} PARENT_SCOPE)
endfunction()
