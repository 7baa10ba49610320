/*
 * Makes each score window on its first request and keeps it for later ones, handing it the game
 * window and any colours already set.
 */
#include "ScoreWindows.h"

#include "Name_form.h"
#include "Scores_form.h"

namespace tilvora {

ScoreWindows::ScoreWindows(QuandelLogic& logic, const app_state_t& app, Dialogs& dialogs,
                           const QWidget* game_window)
    : logic(logic), app(app), dialogs(dialogs), game_window(game_window) {}

ScoreWindows::~ScoreWindows() = default;

Tf_scores& ScoreWindows::Scores() {
    if (!scores) {
        scores = std::make_unique<Tf_scores>(logic, app, dialogs);
        scores->game_window = game_window;
        if (colors)
            scores->SetColors(colors->first, colors->second);
    }
    return *scores;
}

Tf_name& ScoreWindows::Name() {
    if (!name) {
        // The name window is built on the Top-10 window, so asking for it first also makes the
        // Top-10 window.
        name = std::make_unique<Tf_name>(logic, app, Scores(), dialogs);
        name->game_window = game_window;
        if (colors)
            name->SetColors(colors->first, colors->second);
    }
    return *name;
}

void ScoreWindows::SetColors(int32_t font, int32_t back) {
    // Kept so that a window made later gets the same colours.
    colors.emplace(font, back);
    if (scores)
        scores->SetColors(font, back);
    if (name)
        name->SetColors(font, back);
}

} // namespace tilvora
