#pragma once

#include <string_view>

namespace engine {
class Object;
}

namespace vantrel::runtime {

/// Markers around costly steps for the engine's profiler. Development builds only: in a
/// release build the sample and begin-thread operations cost nothing, while
/// `EndThreadProfiling` still ends the calling thread's profiling.
class ProfilerUtility final {
 public:
  ProfilerUtility() = delete;

  static void BeginSample(std::string_view name);
  /// The object names the context of the sample in the caller; samples are summed by name.
  static void BeginSample(std::string_view name, const engine::Object* context);
  /// Sampled as "tag.name".
  static void BeginSample(std::string_view tag, std::string_view name, const engine::Object* context);
  static void EndSample();
  static void BeginThreadProfiling(std::string_view group, std::string_view thread);
  static void EndThreadProfiling();
};

}  // namespace vantrel::runtime
