#pragma once

#include "zarn/core/singleton_behaviour.h"

namespace Zarn {

// Shows the store's review prompt. A good moment asks for it, and a quiet one shows it.
class AppRating : public SingletonBehaviour<AppRating> {
public:
    bool Request() const { return m_request; }
    void SetRequest(bool request) { m_request = request; }

    void ShowIfRequested();
    void Show();

private:
    bool m_request = false;
};

} // namespace Zarn
