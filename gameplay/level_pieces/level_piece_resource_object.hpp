#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/runtime/vantrel_config_asset.hpp"
#include "engine/scene/prefab.hpp"

namespace yolkrise {

/// The template of one level piece, kept among the named resources at "LevelPieces/<ID>".
class LevelPieceResourceObject : public vantrel::runtime::VantrelConfigAsset {
 public:
  static constexpr std::string_view kResourceFolder = "LevelPieces";

  /// The piece of that ID; none for an ID that cannot name a resource file (it comes from
  /// the configuration, which a remote delivery may change) or that has no resource.
  static std::unique_ptr<LevelPieceResourceObject> Load(std::string_view pieceId);

  std::shared_ptr<const engine::Prefab> PieceTemplate() const { return m_pieceTemplate; }
  void SetPieceTemplate(std::shared_ptr<const engine::Prefab> piece) { m_pieceTemplate = std::move(piece); }
  const std::string& PieceID() const { return m_pieceId; }
  void SetPieceID(std::string pieceId) { m_pieceId = std::move(pieceId); }

 private:
  std::shared_ptr<const engine::Prefab> m_pieceTemplate;
  std::string m_pieceId;
};

}  // namespace yolkrise
