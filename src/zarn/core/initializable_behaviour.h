#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"

#include <set>
#include <string>
#include <vector>

namespace Zarn {

class InitializableBehaviour;

// Where a component stands in the start-up: its groups, whom it waits for (After) and who waits for it (Before).
class InitRules {
public:
    // A required rule that matches no component fails the start-up.
    enum class Need { Required, Optional };

    // Each of these matches every component that is a T, including the one that has the rule.
    template <class... T>
    InitRules& After(Need need = Need::Required) {
        (Add(TypeName(typeid(T)), Is<T>, need, false), ...);
        return *this;
    }
    template <class... T>
    InitRules& Before(Need need = Need::Required) {
        (Add(TypeName(typeid(T)), Is<T>, need, true), ...);
        return *this;
    }

    InitRules& After(InitializableBehaviour& component, Need need = Need::Required);
    InitRules& Before(InitializableBehaviour& component, Need need = Need::Required);
    InitRules& AfterGroup(const std::string& group, Need need = Need::Required);
    InitRules& BeforeGroup(const std::string& group, Need need = Need::Required);
    InitRules& InGroup(std::string group);

    // What the scheduler's messages call the component, in place of its class name.
    InitRules& Named(std::string name);

private:
    friend class InitScheduler;

    using Groups = std::set<std::string>;
    using Matcher = std::function<bool(const InitializableBehaviour&, const Groups&)>;

    struct Dependency {
        std::string Target;
        Matcher Matches;
        bool Optional = false;
        bool Reverse = false;
    };

    template <class T>
    static bool Is(const InitializableBehaviour& component, const Groups&) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }

    InitRules& Add(std::string target, Matcher matches, Need need, bool reverse);
    void Append(const InitRules& other);

    std::string m_name;
    Groups m_groups;
    std::vector<Dependency> m_dependencies;
};

// A component with asynchronous work to finish before others may use it. The InitScheduler runs that work.
class InitializableBehaviour : public Component {
public:
    // The rules of this one object, which add to those of its class.
    InitRules m_initConfig;

    bool Initialized() const { return m_initialized; }

protected:
    // The rules of the class, such as rules.After<EnvSelector, InitGameData>().
    virtual void DeclareInitRules([[maybe_unused]] InitRules& rules) const {}
    // The token is cancelled when the client restarts or ends.
    virtual Task<> InitAsync(CancellationToken token) = 0;
    // Just after Initialized has become true.
    virtual void OnInitCompleted() {}

private:
    friend class InitScheduler;

    std::atomic<bool> m_initialized = false;
};

} // namespace Zarn
