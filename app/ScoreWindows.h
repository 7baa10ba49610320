// The Top-10 and name windows, made when first needed: most sessions never open them, and a
// window that is never made costs neither start-up time nor memory.
#pragma once

#include "AppFolder.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

class QWidget;

namespace tilvora {

class Dialogs;
class QuandelLogic;
class Tf_name;
class Tf_scores;

class ScoreWindows {
  public:
    // Both windows show over the game window.
    ScoreWindows(QuandelLogic& logic, const app_state_t& app, Dialogs& dialogs,
                 const QWidget* game_window);
    ~ScoreWindows();

    Tf_scores& Scores();
    Tf_name& Name();
    // The theme's Top-10 colours, for the windows made and to be made.
    void SetColors(int32_t font_color, int32_t back_color);

  private:
    QuandelLogic& logic;
    const app_state_t& app;
    Dialogs& dialogs;
    const QWidget* game_window;
    std::optional<std::pair<int32_t, int32_t>> colors; // font and back, once a theme gave them
    std::unique_ptr<Tf_scores> scores;
    std::unique_ptr<Tf_name> name; // released before the Top-10 window it refers to
};

} // namespace tilvora
