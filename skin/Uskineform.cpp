#include "Uskineform.h"

#include "PictureCopy.h"
#include "ScaledPictures.h"
#include "ThemeColor.h"
#include "WindowRegion.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <utility>

namespace tilvora {
namespace {

// A look is compared pixel by pixel after a full paint only while that stays cheap; larger
// buttons are simply copied again on the next pointer event.
constexpr int64_t max_compared_pixels = int64_t{1} << 20;
// The opacity of the veil over a dimmed button: the look shows through, faded.
constexpr int dimmed_veil_alpha = 170;

// Whether the RGB32 picture a holds in rect the pixels of the RGB32 picture b placed with its
// top left corner at b_origin; rect lies inside both. All in device pixels.
bool SamePixels(const QImage& a, const QImage& b, QPoint b_origin, const QRect& rect) {
    const auto row_bytes = static_cast<size_t>(rect.width()) * 4;
    const QRect rect_b = rect.translated(-b_origin);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const uchar* row_a = a.constScanLine(y) + static_cast<ptrdiff_t>(rect.left()) * 4;
        const uchar* row_b = b.constScanLine(y - rect.top() + rect_b.top()) +
                             static_cast<ptrdiff_t>(rect_b.left()) * 4;
        if (std::memcmp(row_a, row_b, row_bytes) != 0)
            return false;
    }
    return true;
}

} // namespace

TSkineForm::TSkineForm(Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), dialogs(dialogs) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    surface.SetUpWindow(*this);
    setMouseTracking(true);
}

bool TSkineForm::LoadTheme(const std::string& path) {
    const bool split = std::exchange(split_next_load, false);
    theme_t loaded;
    std::optional<ThemePackageReader> reader;
    try {
        // Only a screen of more device pixels than theme pixels shows the pictures at twice
        // the size.
        reader.emplace(path,
                       devicePixelRatio() > 1 ? picture_set_t::with_2x : picture_set_t::standard);
        reader->Read(theme_part_t::first_frame, loaded);
        if (!split) {
            reader->Read(theme_part_t::rest, loaded);
            reader.reset();
        }
    } catch (const std::exception& error) {
        ReportUnreadable(error);
        return false;
    }
    rest_of_theme = std::move(reader);
    UnloadTheme();
    ApplyTheme(std::move(loaded));
    return true;
}

bool TSkineForm::CompleteTheme() {
    if (!rest_of_theme)
        return true;
    theme_t rest;
    try {
        rest_of_theme->Read(theme_part_t::rest, rest);
    } catch (const std::exception& error) {
        rest_of_theme.reset();
        ReportUnreadable(error);
        return false;
    }
    rest_of_theme.reset();
    for (const theme_picture_t& picture : theme_pictures) {
        if (picture.part == theme_part_t::rest) {
            theme.*picture.image = std::move(rest.*picture.image);
            theme.*picture.image_2x = std::move(rest.*picture.image_2x);
        }
    }
    for (const theme_sound_t& sound : theme_sounds)
        theme.*sound.bytes = std::move(rest.*sound.bytes);
    PreparePictures();
    if (effects != nullptr)
        effects->LoadThemeSounds(theme);
    // A button under the pointer shows its look now.
    RepaintFace();
    return true;
}

void TSkineForm::ReportUnreadable(const std::exception& error) {
    // The reader's message names the package and the problem.
    dialogs.ShowMessage(
        this,
        QStringLiteral("The theme cannot be loaded.\n%1").arg(QString::fromUtf8(error.what())));
}

void TSkineForm::UnloadTheme() {
    theme.skin_buttons.clear();
    // The looks are indexed like the buttons.
    button_looks.clear();
    shown_looks.clear();
    painted_looks.clear();
    theme.theme_name.clear();
    theme.theme_info.clear();
    pending_button.clear();
    last_mouse_msg = 0;
    mouse_pressed = false;
}

void TSkineForm::ApplyTheme(theme_t loaded) {
    theme = std::move(loaded);
    ThemeApplied();
    setFixedSize(theme.bmp_normal.size().expandedTo(QSize(1, 1)));
    PreparePictures();
    window_region = RegionFromMask(theme.bmp_mask, qRgb(255, 255, 255));
    theme.bmp_mask = QImage();
    if (window_region)
        setMask(*window_region);
    else
        clearMask();
    if (effects != nullptr)
        effects->LoadThemeSounds(theme);
    const qreal ratio = devicePixelRatio();
    face = QImage(DeviceSize(size(), ratio), QImage::Format_RGB32);
    face.setDevicePixelRatio(ratio);
    face.fill(Qt::black);
    shown_looks.assign(theme.skin_buttons.size(), look_t::unknown);
    painted_looks = shown_looks;
    dimmed_buttons.assign(theme.skin_buttons.size(), false);
    RepaintFace();
}

// Pictures already scaled have no picture at twice the size left and stay as they are.
void TSkineForm::PreparePictures() {
    ScalePicturesToRatio(theme, devicePixelRatio());
    CutButtonLooks();
}

bool TSkineForm::PointInRect(int32_t x, int32_t y, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return x1 <= x && x <= x2 && y1 <= y && y <= y2;
}

bool TSkineForm::InBoard(int32_t x, int32_t y) const {
    return PointInRect(x, y, theme.grid_left, theme.grid_top, theme.grid_right, theme.grid_bottom);
}

int64_t TSkineForm::ButtonAt(int32_t x, int32_t y) const {
    for (size_t i = 0; i < theme.skin_buttons.size(); ++i) {
        if (PointInButton(x, y, theme.skin_buttons[i].second))
            return static_cast<int64_t>(i);
    }
    return -1;
}

bool TSkineForm::InClient(int32_t x, int32_t y) const {
    return PointInRect(x, y, 0, 0, width(), height());
}

bool TSkineForm::PointInButton(int32_t x, int32_t y, const skin_button_t& button) const {
    return PointInRect(x, y, button.x1, button.y1, button.x2, button.y2);
}

void TSkineForm::SetAlphaBlend(bool on) {
    alpha_blend = on;
    ApplyOpacity();
}

void TSkineForm::SetAlphaBlendValue(int32_t value) {
    alpha_blend_value = value;
    ApplyOpacity();
}

void TSkineForm::ApplyOpacity() {
    surface.SetOpacity(*this, alpha_blend ? alpha_blend_value / 255.0 : 1.0);
}

void TSkineForm::PlaySoundEffect(SoundEffect effect) {
    if (effects != nullptr)
        effects->PlaySoundEffect(effect);
}

void TSkineForm::StopMoveSound() {
    if (effects != nullptr)
        effects->StopMoveSound();
}

void TSkineForm::SkinMouseDown(int32_t x, int32_t y) {
    drag_blocked = false;
    if (InBoard(x, y))
        mouse_pressed = true;
    const int64_t index = ButtonAt(x, y);
    if (index < 0)
        return;
    auto& [name, button] = theme.skin_buttons[static_cast<size_t>(index)];
    button.is_pressed = true;
    ShowButtonLook(static_cast<size_t>(index), look_t::pressed);
    pending_button = name;
    last_mouse_msg = mouse_msg_pressed;
    PlaySoundEffect(seButtonDown);
    mouse_pressed = true;
}

void TSkineForm::SkinMouseUp(int32_t x, int32_t y) {
    auto& buttons = theme.skin_buttons;
    for (size_t i = 0; i < buttons.size(); ++i) {
        skin_button_t& button = buttons[i].second;
        if (PointInButton(x, y, button) && button.is_pressed) {
            ShowButtonLook(i, look_t::normal);
            pending_button = buttons[i].first;
            last_mouse_msg = mouse_msg_released;
        }
        button.is_pressed = false;
    }
    mouse_pressed = false;
}

void TSkineForm::SkinMouseMove(int32_t x, int32_t y) {
    mouse_x = x;
    mouse_y = y;
    auto& buttons = theme.skin_buttons;
    if (!InClient(x, y)) {
        for (size_t i = 0; i < buttons.size(); ++i) {
            ShowButtonLook(i, look_t::normal);
            buttons[i].second.is_pressed = false;
        }
        mouse_pressed = false;
        return;
    }
    if (mouse_pressed)
        return;
    bool on_button = false;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!PointInButton(x, y, buttons[i].second)) {
            ShowButtonLook(i, look_t::normal);
            continue;
        }
        on_button = true;
        ShowButtonLook(i, look_t::over);
        // Not on the first pass after a press or release, and not again on the same button.
        const bool after_click = last_mouse_msg == mouse_msg_pressed ||
                                 last_mouse_msg == mouse_msg_released || last_mouse_msg == 516 ||
                                 last_mouse_msg == 517;
        if (!after_click && pending_button != buttons[i].first)
            PlaySoundEffect(seButtonOver);
        pending_button = buttons[i].first;
        last_mouse_msg = mouse_msg_hovered;
    }
    if (!on_button)
        pending_button.clear();
    if (!drag_blocked && isActiveWindow() && !InBoard(x, y))
        drag.Follow(*this, QCursor::pos());
}

void TSkineForm::TrackPointerOutside() {
    // Over the window with no button held the pointer is inside, and asking the window system
    // where it is (a round trip to the display server) is not needed on every tick.
    if (pointer_over && QGuiApplication::mouseButtons() == Qt::NoButton)
        return;
    const QPoint point = mapFromGlobal(QCursor::pos());
    if (InClient(point.x(), point.y()))
        return;
    SkinMouseMove(point.x(), point.y());
    drag_blocked = true;
}

bool TSkineForm::SkinAtRest() const {
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return false;
    if (pointer_over)
        return true;
    return drag_blocked && !mouse_pressed &&
           std::none_of(theme.skin_buttons.begin(), theme.skin_buttons.end(),
                        [](const auto& button) { return button.second.is_pressed; });
}

TSkineForm::look_t TSkineForm::PaintedLook(size_t index) const {
    const skin_button_t& button = theme.skin_buttons[index].second;
    if (button.is_pressed)
        return look_t::pressed;
    if (PointInButton(mouse_x, mouse_y, button))
        return look_t::over;
    return look_t::normal;
}

void TSkineForm::CutButtonLooks() {
    button_looks.clear();
    const std::array<const QImage*, 3> pictures{&theme.bmp_normal, &theme.bmp_over,
                                                &theme.bmp_pressed};
    // Copies cost no more memory than the pictures they replace: once that much is cut, the
    // remaining parts share the whole picture (many large or overlapping buttons).
    int64_t pixels_left = 0;
    for (const QImage* picture : pictures)
        pixels_left += int64_t{picture->width()} * picture->height();
    for (const auto& [name, button] : theme.skin_buttons) {
        const QRect rect = ButtonRect(button);
        button_looks_t& looks = button_looks.emplace_back();
        for (size_t i = 0; i < looks.size(); ++i) {
            const QImage& picture = *pictures[i];
            const QRect area = rect & QRect(QPoint(), picture.deviceIndependentSize().toSize());
            // A null rectangle would copy the whole picture.
            if (area.isEmpty())
                continue;
            const QRect pixels = DeviceRect(area, picture.devicePixelRatio());
            const int64_t area_pixels = int64_t{pixels.width()} * pixels.height();
            if (area_pixels <= pixels_left) {
                pixels_left -= area_pixels;
                QImage part = picture.copy(pixels);
                part.setDevicePixelRatio(picture.devicePixelRatio());
                looks[i] = {area, std::move(part), pixels.topLeft()};
            } else {
                looks[i] = {area, picture, QPoint()};
            }
        }
    }
    theme.bmp_over = QImage();
    theme.bmp_pressed = QImage();
}

const TSkineForm::look_part_t& TSkineForm::LookPart(size_t index, look_t look) const {
    return button_looks[index][static_cast<size_t>(look)];
}

QRect TSkineForm::ButtonRect(const skin_button_t& button) const {
    return EdgeRect(button.x1, button.y1, button.x2, button.y2);
}

QRect TSkineForm::CopiedArea(size_t index, look_t look) const {
    return LookPart(index, look).area & rect();
}

void TSkineForm::CopyLook(QPainter& painter, const QRect& area, const look_part_t& part) {
    CopyPixels(painter, area, part.pixels,
               DeviceRect(area, part.pixels.devicePixelRatio()).translated(-part.origin));
}

void TSkineForm::PaintSkin(QPainter& painter) const {
    painter.drawImage(0, 0, theme.bmp_normal);
    for (size_t i = 0; i < theme.skin_buttons.size(); ++i) {
        const look_t look = PaintedLook(i);
        if (look != look_t::normal) {
            const look_part_t& part = LookPart(i, look);
            CopyLook(painter, part.area, part);
        }
        if (dimmed_buttons[i])
            PaintVeil(painter, ButtonRect(theme.skin_buttons[i].second));
    }
}

void TSkineForm::SetButtonDimmed(std::string_view name, bool dimmed) {
    for (size_t i = 0; i < theme.skin_buttons.size(); ++i) {
        if (theme.skin_buttons[i].first == name && dimmed_buttons[i] != dimmed) {
            dimmed_buttons[i] = dimmed;
            looks_copied = true; // the face shows the button as it was: paint it anew
        }
    }
}

void TSkineForm::PaintVeil(QPainter& painter, const QRect& area) const {
    QColor veil = ThemeColor(theme.grid_brush_color);
    veil.setAlpha(dimmed_veil_alpha);
    painter.fillRect(area, veil);
}

void TSkineForm::ShowButtonLook(size_t index, look_t look) {
    // Copying the look the window already shows there would change nothing, and so would a
    // copy of a button that lies wholly outside the picture or the window.
    if (shown_looks[index] == look)
        return;
    const QRect area = CopiedArea(index, look);
    if (area.isEmpty())
        return;
    {
        QPainter painter(&face);
        CopyLook(painter, area, LookPart(index, look));
        if (dimmed_buttons[index])
            PaintVeil(painter, area);
    }
    shown_looks[index] = look;
    // An overlapping button no longer shows what was recorded for it.
    for (size_t i = 0; i < shown_looks.size(); ++i) {
        if (i != index && area.intersects(ButtonRect(theme.skin_buttons[i].second)))
            shown_looks[i] = look_t::unknown;
    }
    looks_copied = true;
    repaint(area);
}

void TSkineForm::RecordPaintedLooks() {
    int64_t compared = 0;
    for (size_t i = 0; i < theme.skin_buttons.size(); ++i) {
        const look_t look = PaintedLook(i);
        painted_looks[i] = look;
        shown_looks[i] = look_t::unknown;
        // The rest of the paint may have drawn over the button; only a match counts. Only the
        // part a copy would change is compared, so a button reaching past the picture or the
        // window is recognised too.
        // A dimmed button shows its look under the veil the skin's paint laid over it.
        if (dimmed_buttons[i]) {
            shown_looks[i] = look;
            continue;
        }
        // A look drawn at another ratio than the face's (a picture without one at twice the
        // size) is never the same pixels: it is copied again when it is needed.
        const look_part_t& part = LookPart(i, look);
        const qreal ratio = face.devicePixelRatio();
        if (part.pixels.devicePixelRatio() != ratio)
            continue;
        const QRect area = DeviceRect(CopiedArea(i, look), ratio);
        compared += int64_t{area.width()} * area.height();
        if (compared > max_compared_pixels)
            continue;
        if (area.isEmpty() || SamePixels(face, part.pixels, part.origin, area))
            shown_looks[i] = look;
    }
}

bool TSkineForm::SkinNeedsPaint() const {
    if (looks_copied)
        return true;
    for (size_t i = 0; i < painted_looks.size(); ++i) {
        if (painted_looks[i] != PaintedLook(i))
            return true;
    }
    return false;
}

void TSkineForm::RepaintFace() {
    if (face.isNull())
        return;
    {
        QPainter painter(&face);
        FormPaint(painter);
    }
    RecordPaintedLooks();
    looks_copied = false;
    update();
}

void TSkineForm::FormPaint(QPainter& painter) {
    PaintSkin(painter);
}

void TSkineForm::FormMouseDown(QMouseEvent*) {}

void TSkineForm::FormMouseUp(QMouseEvent*) {}

void TSkineForm::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    surface.SetUpPainter(painter, window_region);
    const QRectF area = event->rect();
    const qreal ratio = face.devicePixelRatio();
    painter.drawImage(area, face, QRectF(area.topLeft() * ratio, area.size() * ratio));
}

void TSkineForm::mousePressEvent(QMouseEvent* event) {
    Guarded([this, event] {
        if (event->button() == Qt::LeftButton) {
            const QPoint point = event->position().toPoint();
            SkinMouseDown(point.x(), point.y());
            // A press on a button or on the board sets mouse_pressed; any other part of
            // the window is background, which drags the window.
            drag.Press(*this, event->globalPosition().toPoint(), !mouse_pressed);
        }
        FormMouseDown(event);
    });
}

void TSkineForm::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void TSkineForm::mouseReleaseEvent(QMouseEvent* event) {
    Guarded([this, event] {
        if (event->button() == Qt::LeftButton) {
            const QPoint point = event->position().toPoint();
            drag.Release();
            SkinMouseUp(point.x(), point.y());
        }
        FormMouseUp(event);
    });
}

void TSkineForm::enterEvent(QEnterEvent* event) {
    pointer_over = true;
    QWidget::enterEvent(event);
}

void TSkineForm::leaveEvent(QEvent* event) {
    pointer_over = false;
    QWidget::leaveEvent(event);
}

void TSkineForm::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    Guarded([this, point] { SkinMouseMove(point.x(), point.y()); });
}

} // namespace tilvora
