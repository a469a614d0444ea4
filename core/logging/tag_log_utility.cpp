/*
 * Turns a tag, a message and a colour into one marked-up line for the engine log. The public calls
 * end in one shared helper, which holds the debug-build check.
 */
#include "core/logging/tag_log_utility.hpp"

#include "core/logging/build_info.hpp"
#include "core/logging/composite_format.hpp"
#include "engine/log/log.hpp"

namespace vantrel {

namespace {
void WriteTagged(engine::LogLevel level, std::string_view tag, std::string_view message, std::string_view colour) {
  if (!runtime::BuildInfo::IsDebugBuild()) return;
  // The format picks its arguments by index, so their order here is fixed: colour is passed last
  // but fills {2}, the first placeholder.
  engine::Log::Write(level, runtime::FormatComposite(LogUtility::kLineFormat, tag, message, colour));
}
}  // namespace

void LogUtility::Verbose(std::string_view tag, std::string_view message, std::string_view colour) {
  WriteTagged(engine::LogLevel::Info, tag, message, colour);
}

void LogUtility::Warning(std::string_view tag, std::string_view message, std::string_view colour) {
  WriteTagged(engine::LogLevel::Warning, tag, message, colour);
}

void LogUtility::Error(std::string_view tag, std::string_view message, std::string_view colour) {
  WriteTagged(engine::LogLevel::Info, tag, message, colour);
}

void LogUtility::Exception(const std::exception& error) { Verbose("Exception", error.what()); }

}  // namespace vantrel
