#include "engine/frame_loop.h"
#include "engine/render/text/font.h"
#include "engine/ui/canvas_group.h"
#include "platform/services/phone.h"
#include "zarn/data/data_loader.h"
#include "zarn/data/framework_rows.h"
#include "zarn/data/text_localizer.h"
#include "zarn/net/account_store.h"
#include "zarn/net/cache_with_expiration.h"
#include "zarn/net/net_test.h"
#include "zarn/net/services/gaming_services.h"
#include "zarn/net/services/init_push_services.h"
#include "zarn/net/services/notifications.h"
#include "zarn/net/services/settings.h"
#include "zarn/net/services/store_purchases.h"
#include "zarn/protocol/purchases.h"
#include "zarn/protocol/remote_notifications.h"
#include "zarn/protocol/settings.h"
#include "zarn/ui/settings/settings_multi_toggle.h"
#include "zarn/ui/settings/settings_slider.h"
#include "zarn/ui/settings/settings_toggle.h"

namespace Zarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Change = std::pair<int, int64_t>;
using Permission = NotificationService::Permission;
using Status = Protocol::PurchaseProductResponse::PurchaseStatus;
using State = StorePurchases::State;
using Reason = StorePurchases::FailureReason;
using Progress = std::pair<State, std::optional<Reason>>;

// The three rows cover a switch, a range from 1 to 10 and a choice between two named values. A
// default is a value and not an index, hence 60 for "Fast".
const SettingsRow Alerts{.ID = 1, .IDText = "ALERTS", .DefaultValue = 1};
const SettingsRow Volume{.ID = 2, .IDText = "VOLUME", .Values = {1, 10}, .DefaultValue = 3};
const SettingsRow Speed{
    .ID = 3, .IDText = "SPEED", .ValueNames = {"Slow", "Fast"}, .Values = {30, 60}, .DefaultValue = 60};
const IAPRow Gems{.ID = 1, .IDText = "gems", .Price = 4.99f};

// Puts the rows above in place of the shipped ones.
class TestRows : public InitializableBehaviour {
    void DeclareInitRules(InitRules& rules) const override {
        // Runs after the game data, whose rows it replaces, and before the two services that use
        // them.
        rules.After<InitGameData>().Before<Settings, StorePurchases>();
    }
    Task<> InitAsync(CancellationToken) override {
        // The loader gets addresses, which stay valid because the rows live as long as the
        // program.
        DataLoader::Provide<SettingsRow>({&Alerts, &Volume, &Speed});
        DataLoader::Provide<IAPRow>({&Gems});
        co_return;
    }
};

// Purchases are answered by hand with no frame in between, so the stand-in's own answers never interfere.
class Services : public NetTest {
protected:
    Services() {
        using Config = BootstrapConfig;
        m_moreServices = {Config::Add<TestRows>,          Config::Add<Settings>,         Config::Add<Notifications>,
                          Config::Add<StorePurchases>,    Config::Add<InitPushServices>, Config::Add<AnalyticsReporter>,
                          Config::Add<InitGamingServices>};
        Settings::OnChange.Subscribe(&m_listener, [this](int id, int64_t value) { m_changes.emplace_back(id, value); });
        StorePurchases::OnProgress.Subscribe(&m_listener, [this](auto, State state, std::optional<Reason> error) {
            m_progress.emplace_back(state, error);
        });
    }

    std::vector<Change> TakeChanges() { return std::exchange(m_changes, {}); }
    std::vector<Progress> TakeProgress() { return std::exchange(m_progress, {}); }

    // What the settings announce at a start, before the server has a say.
    std::vector<Change> ChangesAtStart(size_t count) {
        TakeChanges();
        Reboot();
        // Cuts off what the server's settings added later. Should fewer changes have come, the
        // list is padded with pairs of zeros and the comparison fails.
        m_changes.resize(count);
        return TakeChanges();
    }

    void Answer(Status status) {
        // Answers the latest purchase sent, so repeated calls answer the same transaction again.
        const auto transaction = Sent<Protocol::PurchaseProduct>().back().TransactionID;
        Connection::Deliver(Message(Protocol::PurchaseProductResponse{transaction, status}));
    }

    // A control that is ready for its fields; Show activates and binds it.
    template <class T>
    static T& MakeControl() {
        // Created inactive, so that the control does not become active before the test has filled
        // in its fields.
        Object& object = Object::Create("Control", false);
        T& control = object.Add<T>();
        control.m_canvasGroup = object.Add<CanvasGroup>();
        return control;
    }
    static void Show(SettingsControl& control, const SettingsRow& row, SettingsControl* parent = nullptr) {
        control.Owner().SetActive(true);
        control.Prepare(&row, parent);
    }

    Phone& m_phone = Phone::Services();
    std::vector<Change> m_changes;
    std::vector<Progress> m_progress;
};

TEST_F(Services, SettingsStartFromTheFileOrElseTheDefaults) {
    Files::Write(Settings::LocalPath(), R"({"99": 5000000000, "2": 7})");
    // The file's entries come first and in its order, then the defaults of the rows it lacks. An
    // ID without a row is kept, and a value may exceed 32 bits.
    EXPECT_THAT(ChangesAtStart(4), ElementsAre(Change(99, 5'000'000'000), Change(2, 7), Change(1, 1), Change(3, 60)));
    // Nested deeply enough to exhaust the stack of a parser that recurses without a limit.
    const std::string deep = R"({"1": )" + std::string(100'000, '[') + std::string(100'000, ']') + R"(, "2": 7})";
    // One bad entry discards the whole file: with "x" beside it, the 7 for ID 2 is lost and the
    // default 3 applies.
    for (const char* damaged : {"", "[1]", R"({"2": 7, "x": 1})", R"({"2": "7"})", deep.c_str()}) {
        Files::Write(Settings::LocalPath(), damaged);
        EXPECT_THAT(ChangesAtStart(3), ElementsAre(Change(1, 1), Change(2, 3), Change(3, 60))) << damaged;
    }
}

TEST_F(Services, ASavedSettingGoesToTheServerAndTheFileAndTheServersSetReplacesAll) {
    Boot();
    TakeChanges();
    Settings& settings = *Settings::Instance;
    // Neither the value already held nor an ID without a row has any effect, so just the third
    // call is announced and sent.
    settings.Set("VOLUME", 3);
    settings.Set(42, 1);
    settings.Set("ALERTS", false);
    EXPECT_THAT(TakeChanges(), ElementsAre(Change(1, 0)));
    EXPECT_THAT(Sent<Protocol::SetSetting>(), ElementsAre(testing::FieldsAre(1, 0)));
    EXPECT_EQ(Files::Read(Settings::LocalPath()), R"({"1":0,"2":3,"3":60})");
    EXPECT_THROW(settings.Get(42), std::out_of_range);

    // An ID that occurs twice makes the whole set unusable: neither 8 nor 9 is announced.
    Connection::Deliver(Message(Protocol::Settings{{{2, 8}, {2, 9}}}));
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("twice")));
    // The set replaces everything, so ALERTS goes back to its default 1 although 0 was saved
    // before.
    Connection::Deliver(Message(Protocol::Settings{{{2, 9}}}));
    EXPECT_THAT(TakeChanges(), ElementsAre(Change(2, 9), Change(1, 1), Change(3, 60)));
    EXPECT_EQ(Files::Read(Settings::LocalPath()), R"({"2":9,"1":1,"3":60})");
}

TEST_F(Services, ASliderPreviewsItsDragAndSavesWhenThatEnds) {
    Boot();
    TakeChanges();
    auto& control = MakeControl<SettingsSlider>();
    Slider& slider = control.Owner().Add<Slider>();
    control.m_slider = slider;
    Show(control, Volume);
    EXPECT_EQ(slider.Value(), 3);

    PointerEvent pointer;
    // The qualified name calls the base class's version directly; the test then moves the slider
    // itself.
    slider.Control::OnPointerDown(pointer);
    // Fractions are cut off, so 5.9 previews 5 and 3.2 previews 3. As 3 is also the stored value,
    // this drag sends nothing.
    slider.SetValue(5.9f);
    slider.SetValue(3.2f);
    slider.OnPointerUp(pointer);
    EXPECT_THAT(TakeChanges(), ElementsAre(Change(2, 5), Change(2, 3))) << "listeners return to the stored value";

    slider.Control::OnPointerDown(pointer);
    slider.SetValue(7.5f);
    EXPECT_EQ(Settings::Instance->Get("VOLUME"), 3);
    // Deactivating the control in the middle of a drag ends it like a release and saves 7, cut
    // from 7.5.
    control.Owner().SetActive(false);
    EXPECT_THAT(Sent<Protocol::SetSetting>(), ElementsAre(testing::FieldsAre(2, 7)));
}

TEST_F(Services, ChoicesStoreTheirValuesAndAreGreyedOutByTheirParent) {
    Boot();
    Settings::Instance->Set("ALERTS", false);
    auto& parent = MakeControl<SettingsToggle>();
    parent.m_toggle = parent.Owner().Add<Toggle>();
    Show(parent, Alerts);

    auto& choices = MakeControl<SettingsMultiToggle>();
    choices.m_container = choices.Owner();
    choices.m_toggleGroup = choices.Owner().Add<ToggleGroup>();
    choices.m_buttonTemplate = Template<SettingsMultiToggleButton>("Choice", [](Object& root) {
        root.Add<Text>();
        auto& button = root.Add<SettingsMultiToggleButton>();
        button.m_toggle = root.Add<Toggle>();
        button.m_text = root.Add<TextLocalizer>();
    });
    Show(choices, Speed, &parent);
    // A second Prepare must not double the buttons; two toggles are expected below, one for each
    // value.
    choices.Prepare(&Speed, &parent);
    EXPECT_EQ(choices.m_canvasGroup->Alpha(), 0.4f);
    parent.m_toggle->SetIsOn(true);
    EXPECT_TRUE(choices.m_canvasGroup->IsInteractable());

    Step();
    const std::vector<Toggle*> toggles = choices.Owner().FindAllInChildren<Toggle>();
    ASSERT_EQ(toggles.size(), 2u);
    EXPECT_TRUE(!toggles[0]->IsOn() && toggles[1]->IsOn());
    // Stores the value 30 that belongs to the first button, not its index.
    toggles[0]->SetIsOn(true);
    EXPECT_EQ(Settings::Instance->Get("SPEED"), 30);
    // A change made elsewhere moves the toggles as well.
    Settings::Instance->Set("SPEED", 60);
    EXPECT_TRUE(!toggles[0]->IsOn() && toggles[1]->IsOn());
}

TEST_F(Services, OnlyARefusalThatThePlayerAskedForIsReported) {
    int denials = 0;
    Notifications::OnDeny.Subscribe(&m_listener, [&] { ++denials; });
    m_phone.Notifications.Answer = Permission::Refused;
    Boot();
    auto& control = MakeControl<SettingsNotificationsToggle>();
    control.m_toggle = control.Owner().Add<Toggle>();
    Show(control, Alerts);
    // The toggle shows what is both stored and permitted.
    EXPECT_FALSE(control.m_toggle->IsOn()) << "stored as on, but not allowed";

    control.m_toggle->SetIsOn(true);
    EXPECT_FALSE(control.m_toggle->IsOn());
    // The boot was refused too, but only the player's own attempt counts.
    EXPECT_EQ(denials, 1);
    EXPECT_THAT(Sent<Protocol::RemoteNotificationToken>(), IsEmpty());

    // While the permission is pending the toggle waits over several frames; once it is granted,
    // the setting turns on and the push token is sent.
    m_phone.Notifications.Status = Permission::Pending;
    control.m_toggle->SetIsOn(true);
    Step(2);
    m_phone.Notifications.Status = Permission::Granted;
    Step();
    EXPECT_EQ(control.Value(), 1);
    EXPECT_THAT(Sent<Protocol::RemoteNotificationToken>(), ElementsAre(testing::FieldsAre(m_phone.Push.Token)));
}

TEST_F(Services, StartUpReachesThePhonesServicesAndOutlastsAMissingPushToken) {
    m_phone.Push.Token.reset();
    // Left over from before the start, which has to clear it.
    m_phone.Notifications.Post({});
    Boot();
    EXPECT_THAT(m_phone.Notifications.Posted, IsEmpty());
    EXPECT_THAT(Sent<Protocol::RemoteNotificationToken>(), IsEmpty());
    EXPECT_EQ(m_phone.Gaming.Environment, "local");
    EXPECT_EQ(m_phone.Analytics.CrashReportMetadata["user_id"], std::to_string(AccountStore::UserID()));

    Notifications::Instance->Schedule("Title", "Text", {});
    // A scheduled notification is with the phone while the game is paused, and is withdrawn on
    // return.
    FrameLoop::NotifyPause(true);
    EXPECT_EQ(m_phone.Notifications.Posted.size(), 1u);
    FrameLoop::NotifyPause(false);
    EXPECT_THAT(m_phone.Notifications.Posted, IsEmpty());
}

TEST_F(Services, MissingPushServicesHoldBackOnlyTheNotifications) {
    m_phone.Push.DependencyStatus = "Outdated";
    GiveAccount();
    StartClient();
    // The start-up as a whole does not finish here, so the test waits for a service that does not
    // depend on push.
    Await([] { return StorePurchases::Instance->Initialized(); });
    EXPECT_FALSE(Notifications::Instance->Initialized() || IsStarted());
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("Outdated")));
}

TEST_F(Services, EachAnswerFinishesAPurchaseOrLeavesItOpen) {
    // The last column tells whether the store's transaction is closed. A duplicate counts as a
    // success. The status made from 40 is treated like Error: the reason is unknown and the
    // transaction stays open.
    const std::tuple<Status, std::optional<Reason>, bool> cases[] = {
        {Status::Success, std::nullopt, true},
        {Status::Duplicate, std::nullopt, true},
        {Status::Invalid, Reason::SignatureInvalid, true},
        {Status::Cancelled, Reason::UserCancelled, true},
        {Status::Error, Reason::Unknown, false},
        {Status::ProductNotFound, Reason::ProductUnavailable, false},
        {Status::Pending, Reason::Pending, false},
        {static_cast<Status>(40), Reason::Unknown, false},
    };
    Boot();
    for (const auto& [status, error, finished] : cases) {
        SCOPED_TRACE(static_cast<int>(status));
        StorePurchases::Instance->Purchase(&Gems);
        Answer(status);
        EXPECT_THAT(TakeProgress(), ElementsAre(Progress(State::Processing, {}), Progress(State::Validating, {}),
                                                Progress(State::Completed, error)));
        EXPECT_EQ(m_phone.Store.OpenTransactions().empty(), finished);

        Answer(Status::Success);
        Answer(Status::Success);
        // If the transaction was still open, the first late success completes it and the second
        // finds nothing to do. If it was closed, both are ignored.
        EXPECT_EQ(TakeProgress(), std::vector(finished ? 0 : 1, Progress(State::Completed, {})));
    }
}

TEST_F(Services, APurchaseThatWasCutOffIsDeliveredAgainAtTheNextStart) {
    Boot();
    StopServer();
    StorePurchases::Instance->Purchase(&Gems);
    // The first purchase still waits for the stopped server, so the second one of the same product
    // is refused.
    StorePurchases::Instance->Purchase(&Gems);
    EXPECT_EQ(TakeProgress().back(), Progress(State::Completed, Reason::ExistingPurchasePending));
    // Noted now because the store object is replaced below; the same ID has to arrive after the
    // restart.
    const std::string id = m_phone.Store.OpenTransactions().at(0).ID;

    FrameLoop::Shutdown();
    m_phone.Store = AppStore();
    StartServer();
    Boot();
    EXPECT_THAT(Arrived<Protocol::PurchaseProduct>(),
                ElementsAre(testing::FieldsAre(R"({"productId":"gems", "transactionId":")" + id + "\"}",
                                               Protocol::PurchaseProduct::StoreType::Fake, id)));
}

TEST_F(Services, AStoreThatIsNotReadyRefusesAndShowsReferencePrices) {
    m_phone.Store.m_kind = AppStore::Kind::GooglePlay;
    m_phone.Store.m_prices["gems"] = {"5,5 \U0010FFFD", 5.499, "XTS"};
    m_phone.Store.m_initializeError = "NoBilling";
    Boot();
    // Without a row nothing is reported, so the single progress entry belongs to the next call.
    StorePurchases::Instance->Purchase(nullptr);
    StorePurchases::Instance->Purchase(&Gems);
    EXPECT_THAT(TakeProgress(), ElementsAre(Progress(State::Completed, Reason::PurchasingUnavailable)));
    // Without a store the price comes from the row, 4.99 in dollars.
    EXPECT_EQ(StorePurchases::Instance->GetLocalizedPrice(Gems), "$4.99");

    m_phone.Store.m_initializeError.reset();
    Reboot();
    EXPECT_EQ(StorePurchases::Instance->GetLocalizedPrice(Gems), "5,5 \U0010FFFD");
    // Given a font, the store's text with its private-use character gives way to the amount and
    // currency code, with 5.499 rounded to 5.50.
    EXPECT_EQ(StorePurchases::Instance->GetLocalizedPrice(Gems, Font::All().front()), "5.50XTS");
}

TEST_F(Services, ACachedValueHoldsUpToItsTime) {
    const DateTime deadline = *DateTime::From(2026, 3, 9);
    CacheWithExpiration<int, std::string> cache;
    cache.Set(1, "one", deadline);
    Clock::Set(deadline);
    EXPECT_EQ(cache.TryGet(1), "one");
    // The deadline itself still counts as valid; one unit later the value is gone.
    Clock::Set(deadline + TimeSpan{1});
    EXPECT_EQ(cache.TryGet(1), std::nullopt);
}

} // namespace
} // namespace Zarn
