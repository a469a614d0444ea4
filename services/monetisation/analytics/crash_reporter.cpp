/*
 * Turns the first error that passes the filters into a crash report and hands it to the upload
 * queue. The log listener stores error texts under a lock; DeliverPending takes them out later,
 * and LogCrash filters them, fills a CrashInfo and enqueues it. PrepareRequest writes an item as
 * text into the upload's query. The atomic m_hasReported ends both the collecting and the
 * reporting after that one report.
 */
#include "services/monetisation/analytics/crash_reporter.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>

#include "core/device/device_utility.hpp"
#include "core/facades/app_info.hpp"
#include "core/facades/device_info.hpp"
#include "core/storage/storage_paths.hpp"
#include "engine/log/log.hpp"
#include "engine/loop/world.hpp"

namespace vantrel::crash_logger {

namespace {

// A burst of errors must not grow memory without bound; only the first is ever reported.
constexpr std::size_t kMostHeard = 64;

std::string FormatFloat(float value) {
  char text[32];
  // The %g format keeps six significant digits, so 1234.567 becomes "1234.57".
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

}  // namespace

std::string FormatCrashDate(std::int64_t ticks) {
  using namespace std::chrono;
  const std::int64_t unixTicks = ticks - analytics::kUnixEpochTicks;
  // Integer division rounds toward zero, so a time before 1970 with a part second left over is
  // moved one second down: one tick before the epoch gives 31/12/1969 11:59:59 PM.
  const sys_seconds at{seconds{unixTicks / analytics::kTicksPerSecond - (unixTicks % analytics::kTicksPerSecond < 0 ? 1 : 0)}};
  const sys_days day = floor<days>(at);
  const year_month_day date{day};
  const hh_mm_ss<seconds> time{at - day};
  const int hour24 = static_cast<int>(time.hours().count());
  // Hours 0 and 12 both show as 12: 00:05:00 becomes 12:05:00 AM, and 13:05:00 becomes 01:05:00
  // PM.
  const int hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
  char text[40];
  std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d %s", static_cast<unsigned>(date.day()),
                static_cast<unsigned>(date.month()), static_cast<int>(date.year()), hour12,
                static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()),
                hour24 < 12 ? "AM" : "PM");
  return text;
}

std::string CrashInfo::ToString() const {
  return "date = " + FormatCrashDate(Date) + "\nbuildVersion = " + BuildVersion +
         "\nversionCode = " + std::to_string(VersionCode) + "\nmodel = " + DeviceModel + "\nsystem = " + SystemName +
         "\nsystemVersion = " + SystemVersion + "\ntimeSpent = " + FormatFloat(TimeSinceSessionStart) +
         "\nudid = " + DeviceID + "\nreason = " + ErrorDescription + "\nstrackTrace = " + StackTrace;
}

CrashReporter::CrashReporter(std::unique_ptr<analytics::ILogUpload> upload, bool sendEnabled,
                             std::vector<std::string> ignoreList)
    : QueuedLogReporter(std::move(upload), sendEnabled, kName, std::string(runtime::StoragePaths::CrashDirectoryCacheName)),
      m_ignoreList(std::move(ignoreList)) {
  Upload().SetQueryItem("appName", AppInfo::AppName());
  m_listener = engine::Log::AddMessageListener(
      [this](engine::LogLevel level, std::string_view message, std::string_view stackTrace) {
        if (level != engine::LogLevel::Error && level != engine::LogLevel::Exception) return;
        if (m_hasReported.load()) return;
        std::lock_guard lock(m_heardLock);
        // Once 64 errors wait, later ones are dropped until DeliverPending empties the list.
        if (m_heard.size() < kMostHeard) m_heard.push_back({std::string(message), std::string(stackTrace)});
      });
  Start();
}

// The listener captures this, so it must be removed before the members it uses are destroyed.
CrashReporter::~CrashReporter() { engine::Log::RemoveMessageListener(m_listener); }

void CrashReporter::DeliverPending() {
  // Asked every frame: with nothing heard no list is made (even an empty one allocates).
  {
    std::lock_guard lock(m_heardLock);
    if (m_heard.empty()) return;
  }
  std::deque<Heard> heard;
  {
    std::lock_guard lock(m_heardLock);
    // Swapping keeps the lock short: a thread that logs an error need not wait while a report is
    // built.
    heard.swap(m_heard);
  }
  for (const Heard& h : heard) LogCrash(h.message, h.stackTrace);
}

bool CrashReporter::Ignored(const std::string& message, const std::string& stackTrace) const {
  // An empty entry would occur in every text and silence every crash: it matches nothing.
  return std::any_of(m_ignoreList.begin(), m_ignoreList.end(), [&](const std::string& entry) {
    // One match in either text is enough, and upper and lower case count as different.
    return !entry.empty() && (stackTrace.find(entry) != std::string::npos || message.find(entry) != std::string::npos);
  });
}

void CrashReporter::LogCrash(const std::string& message, const std::string& stackTrace) {
  // A cheap early exit; the exchange further down is what decides who reports.
  if (m_hasReported.load()) return;
  // A trace of nothing but white space drops the error, while an empty trace lets it through.
  // Neither this test nor the ignore list uses up the one report, so a later error can still be
  // sent.
  if (!stackTrace.empty() &&
      std::all_of(stackTrace.begin(), stackTrace.end(), [](unsigned char c) { return std::isspace(c) != 0; }))
    return;
  if (Ignored(message, stackTrace)) return;
  // Taken before the report is built: what fails while reporting starts no second report.
  if (m_hasReported.exchange(true)) return;
  const std::int64_t ticks = analytics::UtcTicksNow();
  CrashInfo info;
  info.ID = ticks;
  info.ErrorDescription = message;
  info.StackTrace = stackTrace;
  info.BuildVersion = AppInfo::Version();
  info.Date = ticks;
  info.DeviceID = AppInfo::Udid();
  info.DeviceModel = yolkrise::DeviceInfo::GetDeviceName();
  info.SystemName = info.DeviceModel;
  info.SystemVersion = device::DeviceUtility::SystemVersion();
  info.VersionCode = AppInfo::VersionCode();
  const engine::World* world = engine::World::TryCurrent();
  // Without a current world the session time is given as 0.
  info.TimeSinceSessionStart = world ? static_cast<float>(world->GetTime().RealtimeSinceStartup()) : 0.0f;
  EnqueueAndSend(std::move(info));
}

void CrashReporter::PrepareRequest(const CrashInfo& item) { Upload().SetQueryItem("crashLog", item.ToString()); }

}  // namespace vantrel::crash_logger
