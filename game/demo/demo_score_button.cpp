/*
 * Keeps the score as a number and rewrites the whole text from it at start and after each press;
 * an empty reference skips just its own effect.
 */
#include "game/demo/demo_score_button.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace demo {

void DemoScoreButton::start() {
    showScore();
}

void DemoScoreButton::AddPoints() {
    score += 50;
    ++clicks;
    showScore();
    if (auto* image = buttonImage.get()) image->color = pressedColor;
    if (auto* sound = clickSound.get()) sound->play();
}

void DemoScoreButton::showScore() {
    if (auto* text = scoreText.get()) text->text = "Очков " + std::to_string(score);
}

}  // namespace demo
