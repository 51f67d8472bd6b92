/*
 * Drives one tutorial at a time through its steps. A trigger first gets the chance to advance the
 * running tutorial; if none runs after that, an enter trigger may start the first row that fits.
 * Entering a step passes over those whose skip condition holds, lifts the objects that a
 * registered function finds, and shows the label and pointer that the step names. Leaving a step
 * clears the screen again, and running past the last one ends the tutorial. Functions are looked
 * up by name when needed, so they must be registered before a trigger reaches them.
 */
#include "game/tutorial/tutorial_manager.h"

#include "base/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/data/game_data.h"
#include "game/data/rows/card_rows.h"
#include "game/data/rows/config_rows.h"
#include "game/data/rows/guild_rows.h"
#include "game/systems/badges/notification_badges.h"
#include "game/systems/seen_level_blocks.h"
#include "game/systems/tutorials.h"
#include "game/tutorial/tutorial_widgets.h"
#include "game/ui/common/ask.h"
#include "game/ui/common/scrolling/snapping_scroller.h"
#include "game/ui/common/selectors/tab_navigator.h"
#include "game/ui/developer/debug_view.h"
#include "protocol/guilds.h"
#include "zarn/core/utils/random_picks.h"
#include "zarn/debug/debug_menu.h"

namespace {

// Goes by the name of the widget's object, and the first match wins. A missing name throws, so
// callers can use the reference without a test.
template <class T>
T& Named(const std::vector<T*>& widgets, const std::string& name) {
    const auto found = std::ranges::find(widgets, name, [](const T* widget) { return widget->Owner().Name(); });
    if (found == widgets.end()) {
        throw std::runtime_error(fmt::format("There is no {} named {}", TypeName(typeid(T)), name));
    }
    return **found;
}

template <class Row, class Matches>
Ptr<const Row> PickAmong(Zarn::Table<Row> rows, Matches matches) {
    std::erase_if(rows, [&](Ptr<const Row> row) { return !matches(*row); });
    return Zarn::Extensions::GetRandom(rows);
}

void ShowBadges(bool show) {
    if (NotificationBadges::Instance) {
        NotificationBadges::Instance->SetBadgesEnabled(show);
    }
}

} // namespace

void TutorialManager::OnTrigger(Trigger trigger, bool isEnterTrigger) {
    if (!Instance) {
        return;
    }
    TutorialManager& self = *Instance;
    // The step is still -1 while StartTutorial raises its event, and CurrentStep would then index
    // before the first step.
    if (self.m_active && self.m_currentStep >= 0 && self.CurrentStep().ExitTrigger == trigger) {
        self.AdvanceStep();
    }
    // m_active is read afresh: if the advance above ended the tutorial, the same enter trigger can
    // go on to start another.
    if (self.m_active || !isEnterTrigger || Tutorials::Instance->IsAllCompleted()) {
        return;
    }
    // The order of the table decides between several that could start, and one trigger starts at
    // most one here.
    for (const Ptr<const TutorialRow> row : GameData::Tutorials) {
        if (self.CanStart(*row, trigger)) {
            self.StartTutorial(row);
            return;
        }
    }
}

std::string TutorialManager::RandomName() {
    const auto word = [](int section) {
        return PickAmong(GameData::Names, [&](const NameRow& row) { return row.Section == section; })->Name;
    };
    // Section 0 supplies the first word and section 1 the second. A statement of its own fixes the
    // order of the two random draws, which the operands of + would leave open.
    const std::string first = word(0);
    return first + " " + word(1);
}

// Registering a name again replaces the earlier function, so repeated registration is harmless.
void TutorialManager::AddHighlightFunc(std::string name, HighlightFunc function) {
    m_highlightFuncs[std::move(name)] = std::move(function);
}

void TutorialManager::AddConditionFunc(std::string name, ConditionFunc function) {
    m_conditionFuncs[std::move(name)] = std::move(function);
}

bool TutorialManager::CanStart(const TutorialRow& row, Trigger trigger) const {
    const auto isCompleted = [](Ptr<const TutorialRow> tutorial) {
        return Tutorials::Instance->IsCompleted(tutorial->ID);
    };
    // The test for empty steps protects front() below. The test of m_starting matters when, say,
    // both steps of a tutorial are skipped: it ends inside StartTutorial, the end event raises
    // OnTutorialEnd, and that trigger arrives here while the row is still listed and not
    // completed.
    if (isCompleted(&row) || !std::ranges::all_of(row.Prerequisites, isCompleted) || row.Steps.empty() ||
        std::ranges::count(m_starting, Ptr(&row)) > 0) {
        return false;
    }
    const TutorialStepRow& first = *row.Steps.front();
    // One matching trigger is enough, but all the conditions must hold. An empty list of
    // conditions holds.
    return std::ranges::count(first.EnterTrigger, trigger) > 0 &&
           std::ranges::all_of(first.EnterCondition, [this](const std::string& name) { return Holds(name); });
}

// An unknown name throws and does not count as false, so a misspelled condition cannot silently
// block a tutorial.
bool TutorialManager::Holds(const std::string& condition) const {
    const auto found = m_conditionFuncs.find(condition);
    if (found == m_conditionFuncs.end()) {
        throw std::runtime_error("Can not find TriggerConditionFunc: " + condition);
    }
    return found->second();
}

void TutorialManager::StartTutorial(Ptr<const TutorialRow> data) {
    if (Tutorials::Instance->IsCompleted(data->ID)) {
        return;
    }
    // A tutorial that is still running is replaced: its highlights go, but it is neither completed
    // nor reported as ended.
    Clear();
    m_active = data;
    m_currentStep = -1;
    m_starting.push_back(data);
    // The entry must come off on both ways out, or CanStart would refuse this row from then on.
    // Starts nested inside this one push and pop in pairs, so the last entry is this row again.
    try {
        ShowBadges(false);
        OnStartTutorial.Raise();
        ActivateStep(0);
    } catch (...) {
        m_starting.pop_back();
        throw;
    }
    m_starting.pop_back();
}

void TutorialManager::ActivateStep(int index) {
    if (m_currentStep >= 0) {
        // Completion is recorded before the tutorial can end below, so the search for a following
        // tutorial that the end event sets off already sees it.
        if (CurrentStep().CompleteOnExit) {
            Tutorials::Instance->CompleteTutorial(m_active->ID);
        }
        Clear();
    }
    const Zarn::RowRefs<TutorialStepRow>& steps = m_active->Steps;
    // If the skip conditions of steps 1 and 2 hold, a call with 1 moves to 3 and shows that step.
    // Skipped steps never become current, so their CompleteOnExit has no effect.
    while (index < std::ssize(steps) && !steps[index]->SkipCondition.empty() && Holds(steps[index]->SkipCondition)) {
        ++index;
    }
    if (index >= std::ssize(steps)) {
        EndTutorial();
        return;
    }
    m_currentStep = index;
    Highlight(CurrentStep());
}

void TutorialManager::Highlight(const TutorialStepRow& step) {
    // Only an interruption is handled here; other exceptions, such as the one for an unknown
    // function, go on to the caller. Ending the tutorial can start another through the end event,
    // which the check below also covers.
    try {
        Lift(step);
    } catch (const TutorialInterruptedException& interruption) {
        Log::Warning("{}", interruption.what());
        EndTutorial();
    }
    // The highlight function may have opened a view whose trigger moved the tutorial on.
    if (!m_active || &CurrentStep() != &step) {
        return;
    }
    m_dimming->Owner().SetActive(step.Dim);
    if (!step.Label.empty()) {
        TutorialLabel& label = Named(m_labels, step.Label);
        label.Prepare(step);
        label.Show();
    }
}

void TutorialManager::Lift(const TutorialStepRow& step) {
    if (step.HighlightFunc.empty()) {
        return;
    }
    const auto function = m_highlightFuncs.find(step.HighlightFunc);
    if (function == m_highlightFuncs.end()) {
        throw std::runtime_error("Can not find HighlightFunc: " + step.HighlightFunc);
    }
    std::vector<Ref<Object>> found;
    function->second(step.HighlightParam.Elements(), found);
    for (const Ref<Object>& object : found) {
        // A step that leaves the input setting out gets the highlight without clicks.
        if (step.HighlightInput.value_or(false)) {
            object->Add<TutorialHighlightInput>();
        } else {
            object->Add<TutorialHighlightNoInput>();
        }
        m_highlightedObjects.push_back(object);
        // The dimming would keep the player from turning to its page, or to its tab there.
        if (auto* page = object->FindInParents<SnappingScrollerElement>()) {
            page->BringIn();
        }
        if (auto* tab = object->FindInParents<Tab>(); tab && tab->m_navigator) {
            tab->m_navigator->SetActiveView(*tab);
        }
    }
    // The pointer follows the first object found, and a step that finds nothing shows none.
    if (!found.empty() && !step.Pointer.empty()) {
        TutorialIndicator& pointer = Named(m_pointers, step.Pointer);
        pointer.Position = found.front();
        // The handle lets DropHighlights stop a pointer that is still waiting for its delay, which
        // would otherwise appear during a later step.
        m_pointerEnableCoroutine = StartRoutine(ShowPointer(pointer, step.PointerDelay));
    }
}

Routine TutorialManager::ShowPointer(Ref<TutorialIndicator> pointer, std::optional<float> delay) {
    if (delay) {
        co_await WaitSeconds(*delay);
    }
    pointer->Owner().SetActive(true);
}

void TutorialManager::DropHighlights() {
    m_pointerEnableCoroutine.Stop();
    // The list is already empty while the loop runs. Objects destroyed in the meantime test as
    // null and are passed over.
    for (const Ref<Object>& object : std::exchange(m_highlightedObjects, {})) {
        if (auto* highlight = object ? object->Find<TutorialHighlightBase>() : nullptr) {
            // Deactivate takes off the canvas and raycaster that the highlight added, so it must
            // come before the highlight itself goes. Both happen at once because OnFrame may lift
            // the same object again straight afterwards.
            highlight->Deactivate();
            highlight->RemoveNow();
        }
    }
}

// Resets only what is on screen. The callers look after m_active and m_currentStep.
void TutorialManager::Clear() {
    m_dimming->Owner().SetActive(false);
    DropHighlights();
    for (const TutorialIndicator* pointer : m_pointers) {
        pointer->Owner().SetActive(false);
    }
    for (const TutorialLabel* label : m_labels) {
        label->Owner().SetActive(false);
    }
}

void TutorialManager::EndTutorial() {
    if (!m_active) {
        return;
    }
    Clear();
    // The state is reset and the badges are back before the event is raised, because a listener
    // may start the next tutorial from it. With m_active still set OnTrigger would refuse, and
    // badges shown afterwards would undo the hiding by the new tutorial.
    m_active = nullptr;
    m_currentStep = -1;
    ShowBadges(true);
    OnEndTutorial.Raise();
}

void TutorialManager::OnBackgroundClicked() {
    if (WaitsForAnyTap()) {
        AdvanceStep();
    }
}

void TutorialManager::CompleteAllTutorials() {
    for (const Ptr<const LevelBlockRow> block : GameData::LevelBlocks) {
        if (block->Introduction) {
            SeenLevelBlocks::Instance->SetSeen(block->Introduction->ID);
        }
    }
    // Completing comes before ending, so the trigger that follows the end finds nothing left to
    // start.
    Tutorials::Instance->DebugCompleteAllTutorials();
    EndTutorial();
}

void TutorialManager::CompleteAllTutorialsAndGiveMinimums() {
    CompleteAllTutorials();
    DebugProgressView::SetMinimums();
}

void TutorialManager::CompleteCurrentTutorial() {
    if (m_active) {
        Tutorials::Instance->CompleteTutorial(m_active->ID);
        EndTutorial();
    }
}

void TutorialManager::CreateGuild() {
    // Rows without an order are left out of the draw.
    const auto offered = [](const auto& row) { return row.Order.has_value(); };
    const auto settings = MakeShared<Protocol::Guilds::Settings>();
    settings->Name = RandomName();
    settings->Description = RandomName();
    settings->Message = RandomName();
    settings->IconID = PickAmong(GameData::GuildIcons, offered)->ID;
    settings->IconColorID = PickAmong(GameData::GuildIconColors, offered)->ID;
    settings->BackgroundColorID = PickAmong(GameData::GuildBackgroundColors, offered)->ID;
    Tell(Protocol::Guilds::CreateGuild{settings});
}

void TutorialManager::OnCreate() {
    SingletonBehaviour::OnCreate();
    // Inactive objects are included because labels and pointers are switched off while no step
    // needs them.
    m_labels = Owner().FindAllInChildren<TutorialLabel>(Inactive::Include);
    m_pointers = Owner().FindAllInChildren<TutorialIndicator>(Inactive::Include);
    Zarn::DebugMenu::AddButton(this, "Complete all tutorials", [this] { CompleteAllTutorials(); });
    Zarn::DebugMenu::AddButton(this, "Complete current tutorial", [this] { CompleteCurrentTutorial(); });
    Zarn::DebugMenu::AddButton(this, "Complete all tutorials and give minimums",
                               [this] { CompleteAllTutorialsAndGiveMinimums(); });
    // Like the level editor, it leaves the menu, which would otherwise cover it.
    Zarn::DebugMenu::AddButton(this, "Debug view", [] {
        Zarn::DebugMenu::Instance->Hide();
        Zarn::View::Open<DebugView>();
    });
}

// A list that was rebuilt has new objects to lift.
void TutorialManager::OnFrame() {
    // One lost object is enough to lift all of them again. An empty list gives false, so a frame
    // without highlights stops before CurrentStep is read.
    if (std::ranges::any_of(m_highlightedObjects, [](const Ref<Object>& object) { return !object; })) {
        DropHighlights();
        // Bypasses ActivateStep, so the step is neither completed nor skipped, but its highlight
        // function does run again.
        Highlight(CurrentStep());
    }
}
