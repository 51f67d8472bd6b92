#pragma once

#include "engine/scene/component.h"
#include "platform/device.h"

class Button;

// Signs in with one provider. It hides itself on a platform that does not have that provider.
class SignInButton : public Component {
public:
    Ref<Button> m_button;
    Ref<Object> m_contentSignedOut;
    Ref<Object> m_contentSignedIn;
    std::vector<Device::Platform> m_platform;

    void Prepare(bool signedIn, Action onPress);
    void SignIn() const;

protected:
    void OnEnable() override;

private:
    Action m_onPress;
};
