#include "PlayerAids.h"

#include "PictureCopy.h"
#include "ThemeColor.h"
#include "ThemeContract.h"

#include <algorithm>

#include <QFont>

namespace tilvora {

namespace {

// The preview's glyph takes this share of the cell, at this opacity: clearly smaller and
// paler than a resting letter, and still easy to read.
constexpr qreal preview_scale = 0.6;
constexpr qreal preview_opacity = 0.6;
// A lit no-path target: the words pen colour at this opacity over the cell.
constexpr int no_path_alpha = 150;
// The banner's band over the board, in the board's fill colour.
constexpr int banner_alpha = 215;

QColor WithAlpha(QColor color, int alpha) {
    color.setAlpha(alpha);
    return color;
}

void PaintNoPathCue(QPainter& painter, const theme_t& theme, const no_path_cue_t& cue) {
    const QColor pen = ThemeColor(theme.words_pen_color);
    if (cue.frames_left % 2 == 0)
        painter.fillRect(BoardCellRect(theme, cue.target).adjusted(1, 1, 0, 0),
                         WithAlpha(pen, no_path_alpha));
    // The letter that stayed: a frame two pixels wide inside its cell.
    painter.setPen(QPen(pen, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(BoardCellRect(theme, cue.letter)).adjusted(2, 2, -1, -1));
}

// A frame three pixels wide in the cursor colour, lined inside with the board's colour so that
// it shows on a tile of any colour.
// Each ring one pixel wide, so that at any device pixel ratio every side covers whole device
// pixels.
void PaintCursor(QPainter& painter, const theme_t& theme, index_t cell) {
    const QRect inside = BoardCellRect(theme, cell).adjusted(1, 1, 0, 0);
    for (int ring = 0; ring < 3; ++ring)
        FillFrame(painter, inside.adjusted(ring, ring, -ring, -ring),
                  ThemeColor(theme.cursor_color));
    FillFrame(painter, inside.adjusted(3, 3, -3, -3), ThemeColor(theme.grid_brush_color));
}

void PaintBanner(QPainter& painter, const theme_t& theme, const std::string& text) {
    const QRect board =
        EdgeRect(theme.grid_left, theme.grid_top, theme.grid_right, theme.grid_bottom);
    if (board.isEmpty())
        return;
    const int height = std::max(theme.cell_height * 2, 24);
    const QRect band(board.left(), board.center().y() - height / 2, board.width(), height);
    painter.fillRect(band, WithAlpha(ThemeColor(theme.grid_brush_color), banner_alpha));
    const QColor line = ThemeColor(theme.grid_pen_color);
    FillLine(painter, QRect(band.left(), band.top(), band.width(), 1), line);
    FillLine(painter, QRect(band.left(), band.bottom(), band.width(), 1), line);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(std::max(height * 9 / 20, 10));
    painter.setFont(font);
    painter.setPen(ThemeColor(theme.words_pen_color));
    painter.drawText(band, Qt::AlignCenter, QString::fromStdString(text));
}

} // namespace

QRect BoardCellRect(const theme_t& theme, index_t cell) {
    const int64_t left = theme.grid_left + int64_t{cell.column} * theme.cell_width;
    const int64_t top = theme.grid_top + int64_t{cell.row} * theme.cell_height;
    return EdgeRect(left, top, left + theme.cell_width, top + theme.cell_height);
}

void PaintLandingPreview(QPainter& painter, const theme_t& theme, const QRect& cell,
                         int32_t glyph_row) {
    const QSizeF size(cell.width() * preview_scale, cell.height() * preview_scale);
    const QRectF target(QPointF(cell.center()) - QPointF(size.width(), size.height()) / 2 +
                            QPointF(0.5, 0.5),
                        size);
    const QRect source = EdgeRect(board_tile_size, int64_t{glyph_row} * board_tile_size,
                                  2 * board_tile_size, int64_t{glyph_row + 1} * board_tile_size);
    const QRect pixels = DeviceRect(source, theme.bmp_font.devicePixelRatio());
    if (pixels.isEmpty() || !theme.bmp_font.rect().contains(pixels))
        return;
    painter.save();
    painter.setOpacity(preview_opacity);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, theme.bmp_font, pixels);
    painter.restore();
}

void PaintBoardAids(QPainter& painter, const theme_t& theme, const face_aids_t& aids) {
    painter.save();
    if (aids.no_path)
        PaintNoPathCue(painter, theme, *aids.no_path);
    if (!aids.banner.empty())
        PaintBanner(painter, theme, aids.banner);
    if (aids.cursor)
        PaintCursor(painter, theme, *aids.cursor);
    painter.restore();
}

} // namespace tilvora
