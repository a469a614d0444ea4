#pragma once

namespace yolkrise {

/// Registers the asset kinds of skin content delivered after shipping, each read from JSON
/// through its field table: "PlayerSkin" (a product skin, `YolkriseSkinnableObject`),
/// "SkinnableObject" (the maker's plain skin, which the product cannot use) and
/// "SkinUnlockRule". Skins of both kinds are handed out as `SkinnableObject`s.
void RegisterSkinContentKinds();

}  // namespace yolkrise
