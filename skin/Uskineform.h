// The skinned window: a frameless window whose shape, background and buttons come from the
// current theme. It sees every mouse event before the window's own handlers, so it changes a
// button's look at once, plays the button sounds, records which button was released and lets
// the player drag the window by its background.
#pragma once

#include "Dialogs.h"
#include "FaceSurface.h"
#include "SoundEffect.h"
#include "ThemePackage.h"
#include "WindowDrag.h"
#include "WindowSystem.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilvora {

// Codes of the last button event, as the main window reads them.
inline constexpr int32_t mouse_msg_hovered = 512;
inline constexpr int32_t mouse_msg_pressed = 513;
inline constexpr int32_t mouse_msg_released = 514;
inline constexpr int32_t mouse_msg_deactivated = -1;

class TSkineForm : public QWidget {
  public:
    explicit TSkineForm(Dialogs& dialogs, QWidget* parent = nullptr);

    // Reads the package at path and makes it the current theme: geometry, pictures, buttons,
    // sounds, the window's size and shape. A package that cannot be read leaves the current
    // theme as it is; the player is told why, and false is returned.
    bool LoadTheme(const std::string& path);
    // The next LoadTheme reads only what the window's first frame draws, so the window shows
    // sooner; until CompleteTheme has read the rest, the buttons keep their normal look and
    // explosions and sounds are missing.
    void SplitNextThemeLoad() { split_next_load = true; }
    // Reads and applies the rest of a split load; true when there is none. A rest that cannot
    // be read is reported as LoadTheme reports a package, and false is returned: the window
    // keeps the theme without it.
    bool CompleteTheme();
    // Drops the buttons with the looks recorded for them, the names and the pending button
    // state; the pictures go with the next theme.
    void UnloadTheme();

    // The skin's handling of the left button and of pointer moves, in window pixels.
    void SkinMouseDown(int32_t x, int32_t y);
    void SkinMouseUp(int32_t x, int32_t y);
    void SkinMouseMove(int32_t x, int32_t y);
    // Called at every timer tick: a pointer found outside the window restores the normal
    // looks and keeps the next move over the background from starting a drag.
    void TrackPointerOutside();
    // The background with each button in its current look, dimmed buttons under a veil.
    void PaintSkin(QPainter& painter) const;
    // A dimmed button is drawn under a veil of the board's colour in every look; it still
    // reacts as before, and the window decides what its command does.
    void SetButtonDimmed(std::string_view name, bool dimmed);

    // All four edges belong to the rectangle.
    static bool PointInRect(int32_t x, int32_t y, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    bool InBoard(int32_t x, int32_t y) const;
    // The index of the first button that contains the point, or -1.
    int64_t ButtonAt(int32_t x, int32_t y) const;
    bool InClient(int32_t x, int32_t y) const;

    // Paints the whole face now and shows it.
    void RepaintFace();

    void SetEffectPlayer(EffectPlayer* player) { effects = player; }
    void PlaySoundEffect(SoundEffect effect);
    // Silences the looping move sound.
    void StopMoveSound();

    // Alpha blending: while it is on the window shows with the opacity value (10 to 255, 255
    // opaque); off, it is opaque whatever the value.
    void SetAlphaBlend(bool on);
    void SetAlphaBlendValue(int32_t value);
    bool AlphaBlend() const { return alpha_blend; }
    int32_t AlphaBlendValue() const { return alpha_blend_value; }

    // The current theme without its over, pressed and mask pictures: the window keeps only the
    // buttons' parts of the looks and the shape made from the mask.
    const theme_t& Theme() const { return theme; }
    // What the window shows: the last full paint with the button looks copied since, in device
    // pixels (QImage::devicePixelRatio is the window's).
    const QImage& Face() const { return face; }
    const std::optional<QRegion>& WindowRegion() const { return window_region; }

    std::string pending_button;
    int32_t last_mouse_msg = 0;
    bool mouse_pressed = false;
    int32_t mouse_x = 0;
    int32_t mouse_y = 0;
    bool drag_blocked = false;

  protected:
    // The whole face of the window; the skin alone unless the window draws more over it.
    virtual void FormPaint(QPainter& painter);
    // The window's own mouse handlers, run after the skin's.
    virtual void FormMouseDown(QMouseEvent* event);
    virtual void FormMouseUp(QMouseEvent* event);
    // A theme was applied; its Top-10 colours go to the windows that show them.
    virtual void ThemeApplied() {}

    // True when the pointer checks of a tick have nothing to do: the pointer is over the
    // window with no button held, or it was found outside and every button was put back.
    bool SkinAtRest() const;
    // True when a full paint would change what the skin shows: a button look was copied
    // since the last paint, or a button's look changed.
    bool SkinNeedsPaint() const;

    Dialogs& dialogs;
    // Runs an entry from the event loop; an error that escapes it is shown, never thrown
    // through Qt.
    template <typename Handler> void Guarded(Handler&& handler) {
        RunGuarded(dialogs, this, std::forward<Handler>(handler));
    }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    enum class look_t { normal, over, pressed, unknown };
    // What a look's picture shows of one button: the area of the window it covers (the
    // button's rectangle inside the picture) and pixels holding that area, whose top left
    // pixel is the picture's pixel origin: a copy of the area alone, or the whole picture.
    struct look_part_t {
        QRect area;
        QImage pixels;
        QPoint origin;
    };
    using button_looks_t = std::array<look_part_t, 3>; // normal, over, pressed

    void ApplyTheme(theme_t loaded);
    void ReportUnreadable(const std::exception& error);
    // Scales the pictures to the window's device pixel ratio and cuts the button looks.
    void PreparePictures();
    // Cuts each button's parts out of the look pictures, then drops the over and pressed
    // pictures: nothing but their buttons is ever shown, and two pictures of the window's size
    // go for a few small ones.
    void CutButtonLooks();
    look_t PaintedLook(size_t index) const;
    const look_part_t& LookPart(size_t index, look_t look) const;
    QRect ButtonRect(const skin_button_t& button) const;
    // The pixels of the window that copying the look onto the button changes.
    QRect CopiedArea(size_t index, look_t look) const;
    // Copies the part of a look that lies under area of the window.
    static void CopyLook(QPainter& painter, const QRect& area, const look_part_t& part);
    // Copies the button's rectangle from the look's picture onto the window at once.
    void ShowButtonLook(size_t index, look_t look);
    // After a full paint: which looks the face shows at each button, where that is certain.
    void RecordPaintedLooks();
    bool PointInButton(int32_t x, int32_t y, const skin_button_t& button) const;

    void ApplyOpacity();
    void PaintVeil(QPainter& painter, const QRect& area) const;

    theme_t theme;
    bool split_next_load = false;
    std::optional<ThemePackageReader> rest_of_theme; // the package of a split load
    std::optional<QRegion> window_region;
    bool alpha_blend = false;
    int32_t alpha_blend_value = 255;
    QImage face;
    std::vector<button_looks_t> button_looks; // indexed like the buttons
    std::vector<look_t> shown_looks;          // what the face shows at each button
    std::vector<look_t> painted_looks;        // what the last full paint drew there
    std::vector<bool> dimmed_buttons;         // indexed like the buttons
    bool looks_copied = false;                // a look was copied since the last full paint
    // The window system reported the pointer over the window and has not reported it leaving.
    bool pointer_over = false;
    EffectPlayer* effects = nullptr;
    WindowDrag drag;
    FaceSurface surface{RunsOnWayland()};
};

} // namespace tilvora
