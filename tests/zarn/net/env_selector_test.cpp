/*
 * Tests a start-up that has no backend address yet: the client asks an environment service for a
 * list, shows an entry as a button and waits for a click before it connects. The fixture makes the
 * test server that service and reads the picker's state back as one string of button labels. The
 * cases follow the list from its first answer to the pick, and through answers that cannot be
 * used.
 */
#include "engine/frame_loop.h"
#include "engine/ui/text.h"
#include "zarn/core/configs.h"
#include "zarn/debug/debug_button.h"
#include "zarn/net/net_test.h"

namespace Zarn {
namespace {

const Template<DebugButton> ButtonTemplate("Button",
                                           [](Object& root) { root.Add<DebugButton>().m_text = root.Add<Text>(); });

const Template<EnvSelectorUI> PickerTemplate("Env Selector", [](Object& root) {
    auto& picker = root.Add<EnvSelectorUI>();
    picker.m_buttonTemplate = ButtonTemplate;
    picker.m_buttonParent = root;
});

class EnvSelectorTest : public NetTest {
protected:
    void StartWithoutEnvironment() {
        BackendConfig& config = BackendConfig::Instance();
        config.Env = config.Url = "";
        config.EnvServiceUrl = m_server->Url();
        config.EnvServiceKey = "letters0and0digits";
        StartClient();
        EnvSelector::SetPickerTemplate(PickerTemplate);
    }

    static std::string Labels() {
        std::string labels;
        for (const DebugButton* button : Scenes::FindAll<DebugButton>()) {
            // The semicolon ends a label, so two buttons read "old;older;".
            labels += button->m_text->GetText() + ";";
        }
        return labels;
    }
};

TEST_F(EnvSelectorTest, KeepsTheListFreshUntilOneIsPicked) {
    GiveAccount();
    m_server->AnswerNextRequest({.body = R"([{"env": "old", "url": "a"}, {"env": "older", "url": "b"}])"});
    StartWithoutEnvironment();
    Await([] { return Labels() == "old;older;"; });
    // The queued answer serves one request, so this label can only come from a later one, made
    // while the picker is open.
    Await([] { return Labels() == "local;"; });
    EXPECT_EQ(Requests("/env/" + GameConfig::Instance().ProductID).at(0).Header("Authorization"), "letters0and0digits");
    EXPECT_TRUE(Requests("/ws").empty());

    Scenes::Find<DebugButton>()->OnClick();
    Await(&IsStarted);
    EXPECT_EQ(BackendConfig::Instance().Url, m_server->Url());
    EXPECT_FALSE(Scenes::Find<EnvSelectorUI>());
}

TEST_F(EnvSelectorTest, ABadAnswerFailsTheStartUpAndLeavesThePicker) {
    // A refused status with a valid list, an object in place of an array, and an entry with a
    // numeric name.
    for (const Server::Response& answer :
         {Server::Response{403, {}, "[]"}, {.body = "{}"}, {.body = R"([{"env": 1}])"}}) {
        m_server->AnswerNextRequest(answer);
        StartWithoutEnvironment();
        Await([&] { return !m_log.TakeErrors().empty(); });
        EXPECT_TRUE(Scenes::Find<EnvSelectorUI>());
        EXPECT_FALSE(IsStarted());
        // Ends this client so that the next answer meets a new start-up.
        FrameLoop::Shutdown();
    }
}

} // namespace
} // namespace Zarn
