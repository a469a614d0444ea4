#pragma once

#include <string_view>

namespace yolkrise {

/// Whether `value` equals one entry of the comma-separated `list`, entries lower-cased and
/// not trimmed. An unset list is empty; an empty entry ("", a trailing comma, ",,") never
/// matches, so an empty value matches nothing.
bool CommaListContains(std::string_view list, std::string_view value);

/// The country rule of event logging to Localytics: with the enabled-list check on, only
/// the listed countries log; with it off, every country but the listed disabled ones.
bool IsEventLoggingEnabledForCountry(std::string_view country, bool useEnabledCheck, std::string_view enabledList,
                                     std::string_view disabledList);

}  // namespace yolkrise
