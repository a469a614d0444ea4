#pragma once

namespace engine {

/// True in a development build (assertions on), false in a release build. Diagnostic
/// output of the game is switched by this flag, so it is fixed when the code is compiled.
#ifdef NDEBUG
inline constexpr bool kIsDebugBuild = false;
#else
inline constexpr bool kIsDebugBuild = true;
#endif

}  // namespace engine
