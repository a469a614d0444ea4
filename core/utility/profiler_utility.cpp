/*
 * Forwards profiling markers to the engine's profiler, with a compile-time build check around the
 * sample calls and the thread start. Samples must be closed by the caller, one end for each begin.
 */
#include "core/utility/profiler_utility.hpp"

#include <string>

#include "core/logging/build_info.hpp"
#include "engine/profile/profiler.hpp"

namespace vantrel::runtime {

void ProfilerUtility::BeginSample(std::string_view name) {
  if constexpr (BuildInfo::IsDebugBuild()) engine::Profiler::BeginSample(name);
}

// The context object is not passed on; this is the plain named sample.
void ProfilerUtility::BeginSample(std::string_view name, const engine::Object* /*context*/) { BeginSample(name); }

void ProfilerUtility::BeginSample(std::string_view tag, std::string_view name, const engine::Object* /*context*/) {
  // The joined string is built inside the compile-time branch, so release builds don't pay for the
  // allocation.
  if constexpr (BuildInfo::IsDebugBuild()) engine::Profiler::BeginSample(std::string(tag) + "." + std::string(name));
}

void ProfilerUtility::EndSample() {
  if constexpr (BuildInfo::IsDebugBuild()) engine::Profiler::EndSample();
}

void ProfilerUtility::BeginThreadProfiling(std::string_view group, std::string_view thread) {
  if constexpr (BuildInfo::IsDebugBuild()) engine::Profiler::BeginThreadProfiling(group, thread);
}

void ProfilerUtility::EndThreadProfiling() { engine::Profiler::EndThreadProfiling(); }

}  // namespace vantrel::runtime
