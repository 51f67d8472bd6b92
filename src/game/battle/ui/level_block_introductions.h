#pragma once

#include "game/data/rows/forward.h"
#include "zarn/ui/view.h"

class CardVisuals;
class Image;
class LevelBlock;

namespace Zarn {
class TextLocalizer;
}

// Presents a kind of block that the player has not met before, with one of them lit up on the field.
class LevelBlockIntroductionView : public Zarn::View {
public:
    Ref<Zarn::TextLocalizer> m_textName;
    Ref<Zarn::TextLocalizer> m_textDesc;
    Ref<CardVisuals> m_cardVisuals;

    void Prepare(LevelBlock& block);
    void Continue();

protected:
    void Pushed() override;
    void Popped() override;
    void OnEnable() override { SetHighlighted(true); }
    void OnDisable() override { SetHighlighted(false); }

private:
    void SetHighlighted(bool highlighted);

    Ref<LevelBlock> m_block;
    int m_typeID = 0;
};

// Opens an introduction for every new kind of block that is in sight when a turn starts. While the state is streamed
// anew, the seen kinds are not yet known, so a turn that starts meanwhile waits for the join to end.
class LevelBlockIntroductions : public Component {
protected:
    void OnEnable() override;

private:
    void OnTurnStart();
    void OnInstanceJoined();
    void Introduce();

    bool m_waitsForJoin = false;
};

// A block card's picture.
class LevelBlockAvatar : public Component {
public:
    Ref<Image> m_icon;

    void Prepare(const LevelBlockItemRow& data);
};
