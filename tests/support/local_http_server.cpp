#include "tests/support/local_http_server.hpp"

#include <stdexcept>

namespace yolkrise::testing {

LocalHttpServer::LocalHttpServer() : m_server(std::make_unique<httplib::Server>()) {}

LocalHttpServer::~LocalHttpServer() {
  if (!m_thread.joinable()) return;
  // A stop before the accept loop has begun would be missed and leave the loop running.
  while (!m_server->is_running() && !m_loopEnded) std::this_thread::yield();
  m_server->stop();
  m_thread.join();
}

void LocalHttpServer::Start() {
  // Once bound the socket listens, so clients may connect before the accept loop runs.
  m_port = m_server->bind_to_any_port("127.0.0.1");
  if (m_port <= 0) throw std::runtime_error("no free port on 127.0.0.1");
  m_thread = std::thread([this] {
    m_server->listen_after_bind();
    m_loopEnded = true;
  });
}

std::string LocalHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

}  // namespace yolkrise::testing
