/*
 * Records the id of the thread running static initialisation and compares each caller's with it.
 */
#include "engine/threading/main_thread.hpp"

#include <thread>

namespace engine {
namespace {

const std::thread::id g_mainThread = std::this_thread::get_id();

}  // namespace

bool IsMainThread() { return std::this_thread::get_id() == g_mainThread; }

}  // namespace engine
