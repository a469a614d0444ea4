#include "core/save/player_data.hpp"

#include "core/facades/forbidden_words_utility.hpp"

namespace yolkrise {

const std::string& PlayerData::PlayerName() {
  if (!_DidCheckForProfanity) {
    // Set first: the check reads the name itself.
    _DidCheckForProfanity = true;
    ForbiddenWordsUtility::CheckForProfanity();
  }
  return _PlayerName;
}

}  // namespace yolkrise
