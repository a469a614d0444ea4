#pragma once

#include <stdexcept>

namespace vantrel::runtime {

/// A call made in a state that does not allow it (a future completed twice, the
/// dispatcher used before it was set up).
class InvalidOperationException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace vantrel::runtime
