#pragma once

#include "engine/scene/template.h"
#include "game/data/rows/forward.h"
#include "zarn/core/singleton_behaviour.h"
#include "zarn/ui/view.h"

#include <map>

class CanvasGroup;
class CurrencyLabel;
class CurrencySlider;

// One part of the top bar.
class HUDLabel : public Component {
public:
    enum class Behaviour { EnableAsInteractable, EnableAsNonInteractable, Disable, Ignore };

    Ref<Object> m_root;
    Ref<CanvasGroup> m_canvasGroup;

    void Set(Behaviour behaviour, bool forceDisable = false);
};

// The top bar above all views. Each of its parts follows the newest request that does not ignore that part.
class HUD : public SingletonBehaviour<HUD> {
public:
    struct Options {
        // Only compared, to find the request again.
        const void* Context = nullptr;
        HUDLabel::Behaviour XP = HUDLabel::Behaviour::Disable;
        HUDLabel::Behaviour Currencies = HUDLabel::Behaviour::Disable;
        std::vector<Ptr<const ItemRow>> Items;
    };

    Ref<Object> m_background;
    Template<CurrencyLabel> m_currencyLabelPrefab;
    Ref<Object> m_currencyLabelParent;
    Ref<HUDLabel> m_xpContent;
    // Optional.
    Ref<HUDLabel> m_buttonChat;
    Ref<HUDLabel> m_currencies;
    Ref<CurrencySlider> m_actionPointSlider;

    static bool Show(HUDLabel::Behaviour behaviour);

    void PrepareLayout(Options options);
    void PrepareLayout() { PrepareLayout(Options()); }
    void Remove(const void* context);

private:
    void OnEnable() override;
    void OnStart() override;

    void Evaluate();
    void ShowCounters(const std::vector<Ptr<const ItemRow>>& items);
    void OnSettingChange(int id, int64_t value);
    void RefreshChatButton();
    void SetChatButton(bool onPlayPage);

    // The oldest first.
    std::vector<Options> m_options;
    // By item ID, which is also the order in which they stand.
    std::map<int, Ref<CurrencyLabel>> m_currencyLabels;
};

// Asks for parts of the top bar for as long as its view is on the stack.
class ShowOverlay : public Zarn::ViewAttachment {
public:
    HUDLabel::Behaviour m_xp = HUDLabel::Behaviour::Disable;
    HUDLabel::Behaviour m_currencies = HUDLabel::Behaviour::Disable;
    bool m_showGold = false;
    bool m_showGems = false;

    void OnPushed() override;
    void OnPopped() override;
};
