#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vantrel::analytics {

/// The one backend endpoint a queued log reporter uploads through. The backend's folder
/// already includes this one, so it supplies the implementation (`ServiceLogUpload`, over a
/// `Service`) and the reporters only see the form and the verdict.
class ILogUpload {
 public:
  virtual ~ILogUpload() = default;
  /// Sets the item of that name, or appends it.
  virtual void SetQueryItem(std::string_view name, std::string value) = 0;
  /// Posts the items; `done` hears on the main thread whether the backend took them (no
  /// transport error, no error status, no error line). False when refused at once (one
  /// request already running, or a form that cannot be signed): `done` is then not called.
  virtual bool Send(std::function<void(bool accepted)> done) = 0;
  virtual bool IsRunning() const = 0;
};

}  // namespace vantrel::analytics
