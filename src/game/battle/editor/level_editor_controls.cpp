/*
 * Turns each frame's mouse and keyboard input into edits of the layout. The held block is chosen
 * first, then moved to the cell under the mouse, and only then placed, so a click puts it down
 * where it is in this frame. It stays outside m_blocks until Place hands it to AddBlock. The view
 * glides towards m_cameraYTarget, which dragging and the wheel shift.
 */
#include "base/log.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/render/world/camera.h"
#include "game/battle/blocks/level_block.h"
#include "game/battle/editor/level_editor.h"
#include "game/data/game_data.h"

namespace {

constexpr float DragFactor = -0.25f;
constexpr float RowsPerNotch = 1;
// The share of the way to its target that the view covers in a frame.
constexpr float Glide = 0.2f;

} // namespace

void LevelEditor::OnStart() {
    // Starts at the camera's own height; otherwise the view would glide towards 0 at once.
    m_cameraYTarget = m_cameraTransform->Position().y;
    m_blockCatalog = GameData::LevelBlocks.Rows();
}

void LevelEditor::OnFrame() {
    // What is done over a panel must not reach the blocks behind it.
    const bool overField = !EventSystem::HitTest(Input::PointerPosition());
    const float scroll = overField ? Input::WheelDelta().y : 0;
    Select(scroll);
    Hover();
    if (overField) {
        Place();
        Delete();
    }
    Pan(scroll);
}

Shared<LevelEditor::BlockObject> LevelEditor::TryGetBlock() const {
    const auto [x, y] = GetCoordinatesFromMouse();
    const GridRect cell{x, y, 1, 1};
    const auto found =
        std::ranges::find_if(m_blocks, [&](const auto& placed) { return placed->Block->Rect().Overlaps(cell); });
    return found != m_blocks.end() ? *found : nullptr;
}

GridCell LevelEditor::GetCoordinatesFromMouse() const {
    const Vec3 local = m_blockParent->ToLocal(MouseToWorldPos());
    // Rows run downwards. With a RowOffset of 12, the local point (2.3, 4.6) lies in column 2 and
    // row 12 - 5 = 7.
    return {Math::FloorToInt(local.x), RowOffset() - Math::CeilToInt(local.y)};
}

Vec3 LevelEditor::MouseToWorldPos() {
    if (const Camera* camera = Camera::Main()) {
        return camera->ScreenToWorld(Input::PointerPosition());
    }
    Log::Error("Unable to get mouse pos as world pos");
    return Vec3(0);
}

LevelBlock& LevelEditor::Hold(int catalogIndex) {
    const int count = static_cast<int>(m_blockCatalog.size());
    // A step past either end wraps around: with 8 rows, -1 gives 7 and 8 gives 0.
    m_currentBlockIndex = catalogIndex < 0 ? count - 1 : catalogIndex < count ? catalogIndex : 0;
    m_currentBlock = InstantiateBlock(*m_blockCatalog.at(m_currentBlockIndex), true);
    return *m_currentBlock;
}

void LevelEditor::DropHeldBlock() {
    if (m_currentBlock) {
        std::exchange(m_currentBlock, nullptr)->Destroy();
        OnBlockSelect.Raise(nullptr);
    }
}

void LevelEditor::Select(float scroll) {
    const bool control = Input::IsHeld(Key::Control);
    // With Control held the wheel steps through the catalog and the keys here do nothing; Pan
    // ignores the wheel at that time.
    if (control ? scroll > 0 : Input::WasPressed(Key::Up)) {
        OnBlockSelect.Raise(&NextBlock());
    } else if (control ? scroll < 0 : Input::WasPressed(Key::Down)) {
        OnBlockSelect.Raise(&PreviousBlock());
    } else if (!control && Input::WasPressed(Key::P)) {
        if (const Shared<BlockObject> picked = TryGetBlock()) {
            const auto row = std::ranges::find(m_blockCatalog, picked->Block->Data().ID, [](auto r) { return r->ID; });
            Hold(static_cast<int>(row - m_blockCatalog.begin()));
        }
        OnBlockSelect.Raise(m_currentBlock.Get());
    }
}

void LevelEditor::Hover() {
    if (Input::WasPressed(Key::Escape) || Input::WasPressed(Key::Delete)) {
        DropHeldBlock();
    } else if (m_currentBlock) {
        Put(*m_currentBlock, GetCoordinatesFromMouse());
    }
}

void LevelEditor::Place() {
    if (!m_currentBlock || !Input::WasPressed(PointerButton::Left)) {
        return;
    }
    // Cleared so that Hold below does not destroy the block just placed.
    LevelBlock& block = *std::exchange(m_currentBlock, nullptr);
    for (const Shared<BlockObject>& covered : OverlappingBlocks(block, true)) {
        RemoveBlock(covered);
    }
    AddBlock(block);
    CheckForCoordinateChanges();
    // Takes another block of the same type in hand. Its cell is worked out anew because the rows
    // may have been renumbered. Hold also leads to OnBlock, after the placed block was added, so
    // Place need not raise it.
    Put(Hold(m_currentBlockIndex), GetCoordinatesFromMouse());
}

void LevelEditor::Delete() {
    if (const Shared<BlockObject> block = Input::WasPressed(Key::Delete) ? TryGetBlock() : nullptr) {
        RemoveBlock(block);
        CheckForCoordinateChanges();
        // Nothing is instantiated here, so the panels hear of the removal only from this.
        OnBlock.Raise();
    }
}

void LevelEditor::Pan(float scroll) {
    const Vec2 mouse = Input::PointerPosition();
    if (Input::IsHeld(PointerButton::Right) && !Input::WasPressed(PointerButton::Right)) {
        // Counted from the last frame: a move of 40 at a pan speed of 0.1 shifts the target by 40
        // * 0.1 * -0.25 = -1.
        m_cameraYTarget += (mouse.y - m_panInputPos.y) * m_panSpeed * DragFactor;
    }
    m_panInputPos = mouse;
    if (!Input::IsHeld(Key::Control)) {
        m_cameraYTarget += scroll * RowsPerNotch;
    }
    const Vec3 position = m_cameraTransform->Position();
    m_cameraTransform->SetPosition(Vec2(position.x, Math::Lerp(position.y, m_cameraYTarget, Glide)));
}
