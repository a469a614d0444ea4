/*
 * Turns a reply body into a ClaimableCredits value through a chain of checks that leave through
 * Refuse on failure. The records gather in a local reply, so an entry refused late also discards
 * those read before it.
 */
#include "services/online/credits/credits_info.hpp"

#include "engine/log/log.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"

namespace vantrel::redeem_credits {

namespace {

// A player's credits are a handful of short records; anything this long is not a reply.
constexpr std::size_t kMaxReplyBytes = 256 * 1024;

std::optional<ClaimableCredits> Refuse(std::string_view why) {
  engine::Log::Warning("Credits reply refused: " + std::string(why));
  return std::nullopt;
}

}  // namespace

std::optional<ClaimableCredits> ReadClaimableCredits(std::string_view body) {
  // Measured before parsing, so an oversized body costs no parse; one of exactly 262144 bytes
  // still passes.
  if (body.size() > kMaxReplyBytes) return Refuse("longer than " + std::to_string(kMaxReplyBytes) + " bytes");
  std::string parseError;
  const auto json = engine::serialization::ParseJson(body, &parseError);
  if (!json) return Refuse("not JSON (" + parseError + ")");
  if (!json->is_object()) return Refuse("not a JSON object");
  ClaimableCredits reply;
  if (!ReadServerError(*json, reply.error)) return Refuse("the error record is not of the expected shape");
  const auto result = json->find("result");
  // A missing or null "result" is still a valid reply: the caller gets the error record if there
  // was one, and an empty list.
  if (result == json->end() || result->is_null()) return reply;
  if (!result->is_array()) return Refuse("\"result\" is not a list");
  for (const auto& entry : *result) {
    if (!entry.is_object()) return Refuse("a credit is not a record");
    CreditsInfo info;
    const auto errors = engine::serialization::OverwriteFromJson(entry, info);
    if (!errors.empty()) return Refuse("a credit has a field of the wrong kind: " + errors.front());
    reply.result.push_back(std::move(info));
  }
  return reply;
}

}  // namespace vantrel::redeem_credits
