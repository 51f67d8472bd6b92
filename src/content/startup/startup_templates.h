/*
 * Declares the four startup screens' templates; forward declarations keep the component headers
 * out of the files that include this.
 */
#pragma once

#include "engine/scene/template.h"

class ConnectingView;
class ConnectionErrorDialog;
class LoginDialog;
class LogoSequence;

extern const Template<LogoSequence> LogoTemplate;
extern const Template<LoginDialog> LoginDialogTemplate;
extern const Template<ConnectingView> ConnectingViewTemplate;
extern const Template<ConnectionErrorDialog> ConnectionErrorDialogTemplate;
