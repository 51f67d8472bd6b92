#pragma once

#include "engine/scene/component.h"

#include <optional>
#include <string>

class Image;

// A country's flag, hidden when there is none to show.
class CountryFlag : public Component {
public:
    Ref<Image> m_flagIcon;

    // Takes a two-letter code in either case.
    void Prepare(const std::optional<std::string>& countryCode);
};
