# Precompiled headers for the heavy headers that nearly every file reads and that rarely change:
# the standard library and fmt for the game's libraries, GoogleTest as well for the tests and
# benchmarks. Each set is compiled once, by its first target, and the others reuse it: a
# compiler refuses a precompiled header built with a definition that the file using it lacks,
# so a set's first target must carry no definition the later ones miss. nlohmann/json stays
# out on purpose: which files read it is kept visible in the dependency files.
#
# A precompiled header only saves time: every file still includes what it uses, so a build
# without them (-DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON) compiles the same code.

set(YOLKRISE_PCH_GAME_HEADERS
  <algorithm> <any> <array> <atomic> <charconv> <chrono> <cmath> <cstddef> <cstdint> <filesystem>
  <functional> <limits> <map> <memory> <mutex> <optional> <span> <stdexcept> <string>
  <string_view> <system_error> <type_traits> <typeindex> <unordered_map> <utility> <variant>
  <vector> <fmt/format.h>)
set(YOLKRISE_PCH_ENGINE_HEADERS ${YOLKRISE_PCH_GAME_HEADERS})
set(YOLKRISE_PCH_TEST_HEADERS ${YOLKRISE_PCH_GAME_HEADERS} <fstream> <set> <gtest/gtest.h>)
# The benchmarks read the tests' headers but keep the build's optimisation, which the tests' own
# code does not (tests/CMakeLists.txt), so they compile a copy of their own.
set(YOLKRISE_PCH_BENCH_HEADERS ${YOLKRISE_PCH_TEST_HEADERS})

# yolkrise_precompiled_headers(<target> ENGINE|GAME|TEST|BENCH)
# The first target of a set compiles it; every later one reuses that target's.
function(yolkrise_precompiled_headers target set)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  get_property(owner GLOBAL PROPERTY YOLKRISE_PCH_OWNER_${set})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${YOLKRISE_PCH_${set}_HEADERS})
    set_property(GLOBAL PROPERTY YOLKRISE_PCH_OWNER_${set} ${target})
  endif()
endfunction()
