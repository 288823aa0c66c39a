/*
 * Sets up a label from its data and plays its flight and its fade as one sequence, whose end is
 * announced through OnComplete.
 */
#include "screens/floating/FloatingTextWidget.h"

#include "engine/canvas/AlphaGroup.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/tween/Tweens.h"
#include "screens/floating/FloatingTextData.h"

void FloatingTextWidget::Play(const FloatingTextData& data) {
    // A reused widget was left transparent by its last fade.
    _canvasGroup->SetAlpha(1);
    _text->SetText(data.Text);
    _text->SetColor(data.TextColor);
    _text->SetFontSize(data.TextSize);
    Object().SetLocalPosition(data.FromPos);
    Rect().SetSizeDelta(data.Size);

    // For Distance, a start at height 100 and a FlyDistance of 50 give a target at height 150.
    const glm::vec3 target = data.MovementType == FloatingWidgetMovementType::FromPointToPoint
                                 ? data.ToPos
                                 : data.FromPos + Axis::Up * data.FlyDistance;
    // A sequence still running would go on moving the same widget.
    _sequence.Kill();
    _sequence = Tweens::Sequence(*this);
    _sequence.Append(Tweens::MoveLocal(Object(), target, data.FlyTime).SetEase(data.FlyCurve))
        .Insert(data.StartFadeTime,
                Tweens::To(*_canvasGroup, &AlphaGroup::Alpha, &AlphaGroup::SetAlpha, 0, data.FadeTime))
        .OnComplete([this] { OnComplete.Raise(*this); });
}
