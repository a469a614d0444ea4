#pragma once

namespace engine {

/// True on the thread that started the program: it runs the static initialisation before
/// `main`, and the game loop runs on it. Code that is main-thread only asserts it, so a call
/// from a worker is caught in debug builds instead of racing.
bool IsMainThread();

}  // namespace engine
