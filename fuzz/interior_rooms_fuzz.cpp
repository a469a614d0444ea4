// Feeds arbitrary interior room data to its readers; the first byte chooses what the rest is:
// a remote delivery of the rooms' configuration, applied to the shipped room catalogue as at
// start-up; the saved progress of the rooms; or a room catalogue. Whatever it holds: no crash
// and no exception; what reads writes back to text that reads again to the same; a configured
// room takes the first record of its ID and never a negative cost, a room without one keeps
// its shipped values; and a furniture step set on the saved progress is found again there.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/config/shared_app_config.hpp"
#include "core/facades/interior_room_models.hpp"
#include "core/save/interior_data.hpp"
#include "core/storage/json_file_reader.hpp"
#include "engine/serialization/json_codec.hpp"
#include "engine/serialization/json_fields.hpp"
#include "fuzz/fuzz_input.hpp"
#include "interior/rooms/interior_manager_component.hpp"
#include "interior/rooms/interior_room_save_utility.hpp"

namespace {

using engine::serialization::Json;

template <class T>
std::string Written(const T& record) {
  return engine::serialization::DumpJson(engine::serialization::ToJson(record));
}

// Reads `text` into a fresh record; true when every field read.
template <class T>
bool ReadClean(std::string_view text, T& record) {
  return engine::serialization::OverwriteFromJsonText(text, record).empty();
}

template <class T>
void RoundTrip(std::string_view text) {
  T record{};
  if (!ReadClean(text, record)) return;
  const std::string written = Written(record);
  T again{};
  if (!ReadClean(written, again) || Written(again) != written) std::abort();
}

const yolkrise::InteriorRoomDatabase& ShippedCatalogue() {
  static const yolkrise::InteriorRoomDatabase catalogue = [] {
    yolkrise::InteriorRoomDatabase read;
    if (!ReadClean(vantrel::runtime::JsonFileReader::ReadFile(YOLKRISE_ROOM_CATALOGUE), read) || read.RoomModelList.empty())
      std::abort();  // the shipped catalogue must read
    return read;
  }();
  return catalogue;
}

void ApplyConfiguration(std::string_view text) {
  const auto value = engine::serialization::ParseJson(text);
  if (!value) return;
  yolkrise::SharedAppConfig config;
  if (!config.OverwriteFromJson(Json{{"InteriorRoomsConfig", *value}}).empty()) return;  // dropped whole
  yolkrise::InteriorManagerComponent manager;
  manager.Database() = ShippedCatalogue();
  manager.ApplyRoomConfigs(config);
  const auto& shipped = ShippedCatalogue().RoomModelList;
  const auto& rooms = manager.Database().RoomModelList;
  if (rooms.size() != shipped.size()) std::abort();
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    const auto& room = rooms[i];
    if (room.FurnitureUpgradeCost < 0 || room.RoomID != shipped[i].RoomID) std::abort();
    const yolkrise::InteriorRoomConfig* record = config.GetInteriorRoomConfigWithID(room.RoomID);
    const bool configured = record != nullptr;
    if (room.IsEnabled != (configured ? record->IsEnabled : shipped[i].IsEnabled)) std::abort();
    if (room.LocalizationKey != (configured ? record->LocalizationKey : shipped[i].LocalizationKey)) std::abort();
    const std::int32_t cost = configured && record->UpgradeCost >= 0 ? record->UpgradeCost : shipped[i].FurnitureUpgradeCost;
    if (room.FurnitureUpgradeCost != cost) std::abort();
  }
  yolkrise::SharedAppConfig again;
  if (!again.OverwriteFromJson(config.ToJson()).empty() || again.ToJson() != config.ToJson()) std::abort();
}

void SavedProgress(std::string_view text) {
  RoundTrip<yolkrise::InteriorData>(text);
  yolkrise::InteriorData data;
  if (!ReadClean(text, data)) return;
  for (const auto& room : ShippedCatalogue().RoomModelList)
    for (const auto& furniture : room.FurnitureModelList) {
      const std::size_t rooms = data.RoomDataList.size();
      yolkrise::SetRoomFurnitureProgress(data, room.RoomID, furniture.FurnitureID, furniture.MaxUpgrade);
      if (data.RoomDataList.size() > rooms + 1) std::abort();
      auto& saved = yolkrise::FindRoomData(data, room.RoomID);
      if (yolkrise::FindFurnitureData(saved, furniture.FurnitureID).UpgradeProgress != furniture.MaxUpgrade) std::abort();
    }
  RoundTrip<yolkrise::InteriorData>(Written(data));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = yolkrise::fuzz::InputText(data, size);
  if (text.empty()) return 0;
  const std::string_view rest = text.substr(1);
  switch (static_cast<unsigned char>(text.front()) % 3) {
    case 0: ApplyConfiguration(rest); break;
    case 1: SavedProgress(rest); break;
    default: RoundTrip<yolkrise::InteriorRoomDatabase>(rest); break;
  }
  return 0;
}
