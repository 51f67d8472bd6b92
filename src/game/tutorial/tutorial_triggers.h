#pragma once

#include "engine/scene/object.h"

class Button;
class ScrollView;
class SnappingScrollerElement;
class TutorialManager;
struct InventoryItem;

// Turns the game's events into tutorial triggers, provides the functions that tutorial steps name, and keeps the
// player on the path while a tutorial runs.
class TutorialTriggers : public Component {
public:
    Ref<TutorialManager> m_tutorialManager;
    Ref<ScrollView> m_mainViewScroll;
    Ref<Button> m_buttonPractice;
    Ref<SnappingScrollerElement> m_attackView;
    Ref<SnappingScrollerElement> m_defenseView;
    Ref<Object> m_heroTab;

protected:
    void OnEnable() override;
    void OnDisable() override { AllowBackKey(true); }

private:
    static void AllowBackKey(bool allow);
    static void OnMove(const Shared<InventoryItem>& item);

    void AddHighlightFuncs();
    void AddConditionFuncs();
    void ObserveEvents();
    void SetLocked(bool locked);
};
