#include "drive/commands/commands.h"
#include "engine/async/random.h"
#include "engine/scene/screen.h"
#include "zarn/ui/view_manager.h"

#include <map>
#include <random>
#include <set>

namespace Drive {
namespace {

// A player without a plan or any patience, who also acts in the middle of transitions.
class Monkey {
public:
    // Its numbers are its own, so that what the game draws does not change its choices.
    explicit Monkey(Driver& driver) : m_driver(driver), m_random(Random::Range(0, 1 << 24)) {}

    void Act() {
        const float choice = Value();
        if (choice < 0.55f) {
            TapAt(SomeControl());
        } else if (choice < 0.67f) {
            TapAt(SomePoint());
        } else if (choice < 0.88f) {
            const Vec2 from = SomePoint();
            m_driver.Drag(from, SomePoint(), Below(12) + 1);
        } else if (choice < 0.99f) {
            m_driver.PressKey(Key::Escape);
        } else {
            SwitchAway();
        }
        m_driver.StepSeconds(Value() < 0.05f ? 2 : Value() * 0.3f);
    }

private:
    float Value() { return static_cast<float>(Below(1000)) / 1000; }
    int Below(size_t end) { return static_cast<int>(m_random() % end); }

    Vec2 SomePoint() {
        const float x = Value();
        return Vec2(x, Value()) * Screen::Size;
    }

    // Of a few controls, the one that it has tapped least, which takes it into the far corners of the game.
    Vec2 SomeControl() {
        const std::vector<const Object*> controls = Driver::ReachableControls();
        if (controls.empty()) {
            return SomePoint();
        }
        const auto any = [&] { return controls[Below(controls.size())]; };
        const Object* control =
            std::ranges::min({any(), any(), any()}, {}, [this](const Object* each) { return m_taps[each->Path()]; });
        ++m_taps[control->Path()];
        return Driver::CenterOf(*control);
    }

    void TapAt(Vec2 point) {
        m_driver.Press(point);
        m_driver.Release(point);
    }

    void SwitchAway() {
        for (const auto type : {HostEvent::Type::Pause, HostEvent::Type::Resume}) {
            m_driver.GetClient().Feed({.type = type});
            m_driver.Step();
        }
    }

    Driver& m_driver;
    std::mt19937 m_random;
    std::map<std::string, int> m_taps;
};

} // namespace

void RunMonkey(Driver& driver, Arguments& arguments) {
    // Checking means waiting for the screen to settle, so it is not done after every action.
    constexpr int ActionsPerCheck = 10;
    constexpr float SettleTimeout = 30;

    const int count = Math::Saturate(arguments.Number());
    std::set<std::string> visited;
    Tracked listener;
    Zarn::ViewManager::OnPush.Subscribe(&listener, [&](Zarn::View& view) { visited.insert(TypeName(typeid(view))); });

    Monkey monkey(driver);
    for (int done = 1; done <= count; ++done) {
        monkey.Act();
        const bool check = done % ActionsPerCheck == 0 || done == count;
        if (check && !driver.StepUntil([] { return !Driver::InputObstacle(); }, SettleTimeout)) {
            throw std::runtime_error(fmt::format("After {} actions, {}. The views are: {}", done,
                                                 *Driver::InputObstacle(), Driver::ViewStacks()));
        }
    }
    fmt::print("the monkey opened {}\n", fmt::join(visited, ", "));
}

} // namespace Drive
