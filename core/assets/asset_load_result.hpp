#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace vantrel::assets {

/// Why a load of runtime assets failed.
enum class AssetLoadErrorCode : std::int32_t {
  None = 0,
  StorageFullError = 1,
  NetworkAvailabilityError = 2,
  RuntimeAssetsError = 3,
  KeyException = 4,
};

/// The outcome of one load of an asset group.
class AssetLoadResult {
 public:
  AssetLoadResult(bool isSuccess, AssetLoadErrorCode errorCode, std::string message)
      : ErrorCode(errorCode), IsSuccess(isSuccess), Message(std::move(message)) {}

  static AssetLoadResult Success() { return {true, AssetLoadErrorCode::None, "No error"}; }

  AssetLoadErrorCode ErrorCode;
  bool IsSuccess;
  std::string Message;
};

}  // namespace vantrel::assets
