/*
 * Places a tooltip inside the scene's tooltip area and takes it away again. Show positions it and
 * starts the animation, while Remove only asks the animator to hide it. Once the animator
 * deactivates the object, OnDisable destroys it, so a tooltip cannot be shown a second time.
 */
#include "game/ui/common/popups/tooltip.h"

#include "engine/animation/animator.h"
#include "engine/async/time.h"
#include "engine/input/input.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/scenes.h"
#include "zarn/data/loadable_assets.h"
#include "zarn/data/text_localizer.h"
#include "zarn/ui/view_manager.h"

namespace {

// The first root with such a child wins. A scene without one is a setup error and throws.
Object& FindArea() {
    for (const Object* canvas : Scenes::Roots()) {
        if (Object* area = canvas->FindChild("Tooltips")) {
            return *area;
        }
    }
    throw std::logic_error("No canvas of the scene has a child named 'Tooltips'");
}

// The right and top edges win when the box is the larger.
Vec2 ShiftInto(const Rect& area, Vec2 corner, Vec2 size) {
    // In an area from 0 to 100, a box of 30 at 80 would end at 110 and is moved by -10; one at -5
    // is moved by 5.
    return glm::min(glm::max(area.Min - corner, 0.0f), area.Max - (corner + size));
}

void ShowUnlessEmpty(Zarn::TextLocalizer& text, std::string textID) {
    text.Owner().SetActive(!textID.empty());
    text.SetTextID(std::move(textID));
}

} // namespace

void Tooltip::Show(Vec3 position) {
    Object& area = FindArea();
    Owner().SetParent(&area);
    // The size read below depends on the texts just set, so the layout cannot wait for its usual
    // update.
    Layout::RebuildNow(Owner());

    const Vec2 target(area.ToLocal(position));
    const Vec2 size = m_rectTransform->Size();
    // The pivot is a fraction of the size, so this is the lower left corner of the box when its
    // pivot sits on the target.
    const Vec2 corner = target - size * m_rectTransform->Pivot();
    m_rectTransform->SetAnchoredPosition(target + ShiftInto(area.GetRect().LocalRect(), corner, size));

    m_shownInFrame = Time::FrameCount();
    m_animator->SetBool("Show", true);
}

void Tooltip::Show(const PointerEvent& eventData) {
    Show(Vec3(eventData.Position, 0));
}

void Tooltip::Remove() {
    m_animator->SetBool("Show", false);
}

void Tooltip::OnEnable() {
    Observe(Zarn::ViewManager::OnPush, &Tooltip::Remove);
    Observe(Zarn::ViewManager::OnPop, &Tooltip::Remove);
}

void Tooltip::OnFrame() {
    // A tap may begin and end within one frame, and must not close what it has just opened.
    if (Time::FrameCount() != m_shownInFrame && Input::WasPressed(PointerButton::Left) &&
        !m_rectTransform->ContainsScreenPoint(Input::PointerPosition())) {
        Remove();
    }
}

GenericTooltip& GenericTooltip::Create(std::string title, std::string body, Object& parent) {
    GenericTooltip& tooltip = Zarn::LoadableAssets::Get<GenericTooltip>("UI/Generic Tooltip").Instantiate(parent);
    ShowUnlessEmpty(*tooltip.m_textTitle, std::move(title));
    ShowUnlessEmpty(*tooltip.m_textBody, std::move(body));
    return tooltip;
}

void TextTooltip::Prepare(std::string text) {
    m_text->SetTextID(std::move(text));
}
