#pragma once

namespace engine {

/// The keys the game reads. Escape is also the phone's back button.
enum class KeyCode { Space, Escape, Return, Backspace, Count };

}  // namespace engine
