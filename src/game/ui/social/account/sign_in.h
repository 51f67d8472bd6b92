#pragma once

#include "base/ref.h"

namespace Zarn::Protocol {
struct AccountCredentials;
}

// Signs in with a provider, and wraps its answer in the credentials that the server takes.
namespace SignInWith {

using OnCredentials = std::function<void(Shared<Zarn::Protocol::AccountCredentials>)>;

void Apple(OnCredentials onSuccess, Action onFailure);
void GooglePlayGames(OnCredentials onSuccess, Action onFailure);

} // namespace SignInWith
