#include "engine/assets/asset_readers.hpp"

#include <map>

namespace engine {

namespace {
std::map<std::string, AssetReaders::Reader, std::less<>>& Readers() {
  static std::map<std::string, AssetReaders::Reader, std::less<>> readers;
  return readers;
}
}  // namespace

void AssetReaders::Register(std::string kind, Reader reader) { Readers()[std::move(kind)] = std::move(reader); }

const AssetReaders::Reader* AssetReaders::Find(std::string_view kind) {
  const auto it = Readers().find(kind);
  return it == Readers().end() ? nullptr : &it->second;
}

void AssetReaders::Reset() { Readers().clear(); }

}  // namespace engine
