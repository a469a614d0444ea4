#pragma once

namespace engine {

/// The keys the game reads. Escape is also the phone's back button. The function keys open
/// the developer tools on the desktop, and the arrows and Delete edit their text fields.
enum class KeyCode { Space, Escape, Return, Backspace, F1, F2, Left, Right, Delete, Count };

}  // namespace engine
