#pragma once

#include "content/kit/layout.h"

class SignInButton;

// The providers' buttons, which the login dialog and the settings share.
namespace Kit {

SignInButton& AppleSignIn(Node parent);
SignInButton& PlayGamesSignIn(Node parent);

} // namespace Kit
