#include "game/ui/common/country_flag.h"

#include "base/strings.h"
#include "engine/ui/image.h"
#include "platform/files.h"
#include "zarn/data/loadable_assets.h"

void CountryFlag::Prepare(const std::optional<std::string>& countryCode) {
    // The code comes from the server and becomes part of a path.
    const bool given = countryCode && Files::IsPlainName(*countryCode);
    const auto flag = given ? Zarn::LoadableAssets::Get<Sprite>("Flags/" + Strings::ToLower(*countryCode)) : nullptr;
    m_flagIcon->SetSprite(flag);
    // An image without a sprite would be a white box.
    m_flagIcon->Owner().SetActive(flag != nullptr);
}
