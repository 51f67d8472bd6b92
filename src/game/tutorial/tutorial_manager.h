#pragma once

#include "game/data/rows/tutorial_rows.h"
#include "zarn/core/singleton_behaviour.h"

#include <map>

class Image;
class TutorialIndicator;
class TutorialLabel;

// A highlight function throws this to abandon the tutorial.
struct TutorialInterruptedException : std::runtime_error {
    using runtime_error::runtime_error;
};

// Runs the tutorials of the game data, one at a time. Its text boxes and pointers are its descendants.
class TutorialManager : public SingletonBehaviour<TutorialManager> {
public:
    using Trigger = TutorialRow::TutorialTrigger;
    // Adds the objects to lift above the dimming.
    using HighlightFunc =
        std::function<void(const std::vector<std::string>& parameters, std::vector<Ref<Object>>& found)>;
    using ConditionFunc = std::function<bool()>;

    static inline Signal<> OnStartTutorial;
    static inline Signal<> OnEndTutorial;

    Ref<Image> m_dimming;

    // Any trigger can advance the running tutorial, but only an enter trigger can start one. Throws for a function, a
    // text box or a pointer that the data names and the scene lacks.
    static void OnTrigger(Trigger trigger, bool isEnterTrigger);
    static bool InTutorial() { return Instance && Instance->m_active; }
    static bool HasHighlight() { return Instance && !Instance->m_highlightedObjects.empty(); }
    // The running step lifts nothing, and a tap anywhere on the dimming moves it on.
    static bool WaitsForAnyTap() { return InTutorial() && Instance->CurrentStep().HighlightFunc.empty(); }
    // A name of two words from the game data.
    static std::string RandomName();

    void AddHighlightFunc(std::string name, HighlightFunc function);
    void AddConditionFunc(std::string name, ConditionFunc function);

    void StartTutorial(Ptr<const TutorialRow> data);
    void AdvanceStep() { ActivateStep(m_currentStep + 1); }
    // Does not complete it: only leaving a step with CompleteOnExit does.
    void EndTutorial();
    void OnBackgroundClicked();

    // For developers.
    void CompleteAllTutorials();
    // The same, and then the developer's minimums for the account.
    void CompleteAllTutorialsAndGiveMinimums();
    void CompleteCurrentTutorial();
    static void CreateGuild();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    const TutorialStepRow& CurrentStep() const { return *m_active->Steps[m_currentStep]; }
    bool CanStart(const TutorialRow& row, Trigger trigger) const;
    bool Holds(const std::string& condition) const;
    void ActivateStep(int index);
    void Highlight(const TutorialStepRow& step);
    void Lift(const TutorialStepRow& step);
    Routine ShowPointer(Ref<TutorialIndicator> pointer, std::optional<float> delay);
    void DropHighlights();
    void Clear();

    std::vector<TutorialLabel*> m_labels;
    std::vector<TutorialIndicator*> m_pointers;
    std::map<std::string, HighlightFunc> m_highlightFuncs;
    std::map<std::string, ConditionFunc> m_conditionFuncs;

    Ptr<const TutorialRow> m_active;
    int m_currentStep = -1;
    // Those whose start is on the call stack. One that ends at once must not be started again by its own end.
    std::vector<Ptr<const TutorialRow>> m_starting;
    std::vector<Ref<Object>> m_highlightedObjects;
    RoutineHandle m_pointerEnableCoroutine;
};
