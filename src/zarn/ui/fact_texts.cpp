/*
 * Fills two texts as their components are enabled, so a later change shows only after the next
 * enabling.
 */
#include "zarn/ui/fact_texts.h"

#include "platform/device.h"
#include "zarn/data/text_localizer.h"
#include "zarn/net/base_account.h"

namespace Zarn {

void ApplicationVersionText::OnEnable() {
    m_textVersion->SetText(std::string("v") + Device::AppVersion);
}

void PlayerIDText::OnEnable() {
    m_textPlayerID->SetArguments(BaseAccount::UserID());
}

} // namespace Zarn
