/*
 * Builds the rules that the scheduler later matches against components. After, Before and their
 * group forms all come down to Add, with a target name for messages, a matcher and two flags. No
 * component is looked up here; GatherDependencies calls the matchers once it has the whole list.
 */
#include "zarn/core/initializable_behaviour.h"

#include "engine/scene/object.h"

namespace Zarn {
namespace {

// Holds a Ref rather than a plain reference, since the rule may outlive its target.
auto IsSame(Ref<InitializableBehaviour> target) {
    return [target](const InitializableBehaviour& component, const auto&) { return target == &component; };
}

auto IsInGroup(std::string group) {
    return [group](const InitializableBehaviour&, const auto& groups) { return groups.contains(group); };
}

} // namespace

InitRules& InitRules::After(InitializableBehaviour& component, Need need) {
    // The object's name serves the error message only; matching is by identity, so objects that
    // share a name are not confused.
    return Add(component.Owner().Name(), IsSame(component), need, false);
}

InitRules& InitRules::Before(InitializableBehaviour& component, Need need) {
    return Add(component.Owner().Name(), IsSame(component), need, true);
}

InitRules& InitRules::AfterGroup(const std::string& group, Need need) {
    return Add(group, IsInGroup(group), need, false);
}

InitRules& InitRules::BeforeGroup(const std::string& group, Need need) {
    return Add(group, IsInGroup(group), need, true);
}

InitRules& InitRules::InGroup(std::string group) {
    m_groups.insert(std::move(group));
    return *this;
}

InitRules& InitRules::Named(std::string name) {
    m_name = std::move(name);
    return *this;
}

InitRules& InitRules::Add(std::string target, Matcher matches, Need need, bool reverse) {
    // A required Before is stored with Optional false and Reverse true, an optional After the
    // other way round.
    m_dependencies.push_back({std::move(target), std::move(matches), need == Need::Optional, reverse});
    return *this;
}

// A name in `other` replaces this one, while groups and dependencies add up. A group in both is
// kept once, but a repeated dependency stays twice, which the scheduler allows for.
void InitRules::Append(const InitRules& other) {
    if (!other.m_name.empty()) {
        m_name = other.m_name;
    }
    m_groups.insert(other.m_groups.begin(), other.m_groups.end());
    m_dependencies.insert(m_dependencies.end(), other.m_dependencies.begin(), other.m_dependencies.end());
}

} // namespace Zarn
