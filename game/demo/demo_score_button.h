#pragma once
// The demo panel's logic: the add-points button adds 50 to the score shown as
// "Очков N", turns the button's colour once it has been pressed and plays a click.

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace demo {

class DemoScoreButton : public engine::Cloneable<DemoScoreButton> {
  public:
    engine::Ref<engine::Text> scoreText = refField(scoreText);
    engine::Ref<engine::Image> buttonImage = refField(buttonImage);
    engine::Ref<engine::AudioSource> clickSound = refField(clickSound);
    engine::Color pressedColor{0.85f, 0.45f, 0.12f, 1};
    int score = 300;
    int clicks = 0;

    void AddPoints();

  protected:
    void start() override;

  private:
    void showScore();
};

}  // namespace demo
