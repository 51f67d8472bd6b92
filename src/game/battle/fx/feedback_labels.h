#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/template.h"

class Animation;

// A word of praise that removes itself when its animation is over.
class FeedbackLabel : public Component {
public:
    Ref<Animation> m_animation;

protected:
    void OnEnable() override;
    void OnDisable() override { m_tween.Complete(); }

private:
    Tween m_tween;
};

// Praises a volley that destroys many blocks, or clears the field.
class FeedbackLabels : public Component {
public:
    Template<FeedbackLabel> m_labelCleared;
    Template<FeedbackLabel> m_labelGood;
    Template<FeedbackLabel> m_labelGreat;
    Template<FeedbackLabel> m_labelPerfect;
    Ref<Object> m_parent;

protected:
    void OnEnable() override;

private:
    void OnBlockDestroyed();
    void OnCleared();
    void Show(const Template<FeedbackLabel>& label);

    int m_destroyedRound = 0;
    Ref<FeedbackLabel> m_label;
};
