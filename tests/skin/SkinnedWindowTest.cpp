// The skinned window driven in process with a small theme whose three looks are solid
// colours, so a pixel of the window's face tells which look a button shows.
#include "PackageFixture.h"
#include "ScriptedDialogs.h"
#include "Uskineform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace tilvora {
namespace {

using testing::BmpBytes;
using testing::PackageBytes;
using testing::ScratchPath;
using testing::ScriptedDialogs;
using testing::SolidPicture;

// Whatever an entry from the event loop throws reaches the player's message box, and nothing
// leaves the entry.
TEST(GuardedEntry, AnythingThrownReachesTheMessageBox) {
    // The dialogs only collect each message in messages, which the last check reads, so nothing
    // waits for a player.
    ScriptedDialogs dialogs;
    // A std::runtime_error's own text, "Empty key", becomes the message.
    EXPECT_NO_THROW(RunGuarded(dialogs, nullptr, [] { throw std::runtime_error("Empty key"); }));
    // Neither an int nor a QString is a standard exception, so each of these gets the general
    // message.
    EXPECT_NO_THROW(RunGuarded(dialogs, nullptr, [] { throw 42; }));
    EXPECT_NO_THROW(RunGuarded(dialogs, nullptr, [] { throw QString("not a standard error"); }));
    // A body that throws nothing adds no message: three throws, three messages.
    RunGuarded(dialogs, nullptr, [] {});
    EXPECT_EQ(dialogs.messages,
              (std::vector<QString>{"Empty key", "An unexpected error stopped this action.",
                                    "An unexpected error stopped this action."}));
}

// The three looks are solid colours, so one pixel of the face shows the look there; LookOf turns
// them into N, O and P.
const QRgb normal_color = qRgb(0, 0, 128);
const QRgb over_color = qRgb(255, 255, 0);
const QRgb pressed_color = qRgb(255, 0, 0);
// The default size of every picture ThemeBytes makes, and so of the window a theme built from it
// loads into.
const QSize window_size(80, 60);

// btnB and btnC overlap; the board spans (40, 10) to (70, 40).
const char* const overlapping_buttons = R"([grid]
left=40
top=10
cell_width=3
cell_height=3
[sysButtons]
btnA=
btnB=
btnC=
[opt_btnA]
x1=2
y1=2
x2=10
y2=8
[opt_btnB]
x1=2
y1=20
x2=12
y2=30
[opt_btnC]
x1=8
y1=24
x2=20
y2=34
)";

// btnA spans (2, 2) to (10, 8), both corners included.
const QPoint in_a(5, 5);
const QPoint a_corner(10, 8); // the right and bottom edges of btnA
// Inside btnB, which spans x 2 to 12, but left of btnC, which starts at x 8.
const QPoint only_b(4, 22);
// Inside btnC, right of btnB's last column at x 12.
const QPoint only_c(16, 32);
// Inside both btnB and btnC, where x 8 to 12 and y 24 to 30 overlap.
const QPoint in_b_and_c(10, 26);
// No button covers it and it lies below the board, whose last row is at y 40.
const QPoint background(25, 50);
const QPoint on_board(50, 20);
const QPoint outside(-10, -10);

// The window's shape: the 10 by 10 corner at the bottom right is cut away (white).
QImage Mask(QSize size) {
    // Black pixels keep the window's face; for 80 by 60 the cut corner is x 70 to 79, y 50 to 59.
    QImage mask = SolidPicture(size.width(), size.height(), Qt::black);
    for (int y = size.height() - 10; y < size.height(); ++y)
        for (int x = size.width() - 10; x < size.width(); ++x)
            mask.setPixel(x, y, qRgb(255, 255, 255));
    return mask;
}

QByteArray ThemeBytes(const QByteArray& description, QSize size = window_size) {
    // Each look is a picture of the whole window in one colour, so any point of the face shows the
    // look there.
    const auto picture = [&](QRgb color) {
        return BmpBytes(SolidPicture(size.width(), size.height(), QColor(color)));
    };
    // The package holds no other member, so the loads below see exactly these five.
    return PackageBytes({{"def.ini", description},
                         {"mask.bmp", BmpBytes(Mask(size))},
                         {"normal.bmp", picture(normal_color)},
                         {"over.bmp", picture(over_color)},
                         {"pressed.bmp", picture(pressed_color)}});
}

// A package in the scratch folder for the length of a test.
class PackageFile {
  public:
    // A failed open or short write adds a failure but lets the test go on with whatever file is
    // there.
    PackageFile(const std::string& name, const QByteArray& bytes) : path(ScratchPath(name)) {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            ADD_FAILURE() << "cannot write " << path;
    }
    // The file is removed when the object goes, however the test ended.
    ~PackageFile() { QFile::remove(QString::fromStdString(path)); }
    // Copying is deleted so two objects never remove the same file.
    PackageFile(const PackageFile&) = delete;
    PackageFile& operator=(const PackageFile&) = delete;

    const std::string path;
};

// Counts every sound load and records every played effect, so tests can check when sounds are
// loaded and which effects a pointer action fires.
class RecordedEffects : public EffectPlayer {
  public:
    void LoadThemeSounds(const theme_t&) override { ++loads; }
    void PlaySoundEffect(SoundEffect effect) override { played.push_back(effect); }
    // Stopping the move sound is ignored; no test checks it.
    void StopMoveSound() override {}

    int loads = 0;
    std::vector<SoundEffect> played;
};

// What the window's own release handler saw: the skin's hand-over is already made then.
struct release_seen_t {
    Qt::MouseButton button;
    std::string pending_button;
    // The hand-over's message as the release handler found it.
    int32_t last_mouse_msg;
    // The defaulted comparison lets a whole vector of releases be checked at once.
    bool operator==(const release_seen_t&) const = default;
};

// Opens the paint check to the tests and records what reaches the window's own handlers.
class SkinForm : public TSkineForm {
  public:
    using TSkineForm::RepaintFace;
    using TSkineForm::SkinNeedsPaint;
    using TSkineForm::TSkineForm;

    // Filled only by FormMouseDown below, so it lists the presses that got past the skin.
    std::vector<Qt::MouseButton> presses_seen;
    std::vector<release_seen_t> releases_seen;

  protected:
    void FormMouseDown(QMouseEvent* event) override { presses_seen.push_back(event->button()); }
    void FormMouseUp(QMouseEvent* event) override {
        // Copies pending_button and last_mouse_msg at the moment the handler runs, which shows
        // what the skin had already set.
        releases_seen.push_back({event->button(), pending_button, last_mouse_msg});
    }
};

// Any other colour gives '?', so a check fails on a pixel outside the three looks.
char LookOf(QRgb pixel) {
    if (pixel == normal_color)
        return 'N';
    if (pixel == over_color)
        return 'O';
    if (pixel == pressed_color)
        return 'P';
    return '?';
}

// Lets a table of steps name which skin handler a step calls.
enum class pointer_t { down, up, move };

class SkinnedWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        // The effect player is set before the load, so the load's sound load counts: loads is 1
        // after SetUp.
        form.SetEffectPlayer(&effects);
        ASSERT_TRUE(form.LoadTheme(package.path));
    }

    char LookAt(QPoint point) const { return LookOf(form.Face().pixel(point)); }
    // The looks of btnA, btnB and btnC where they do not overlap.
    std::string Looks() const { return {LookAt(in_a), LookAt(only_b), LookAt(only_c)}; }

    // Calls the skin's handlers directly with window coordinates, without the window system's
    // event delivery.
    void Pointer(pointer_t action, QPoint point) {
        switch (action) {
        case pointer_t::down:
            return form.SkinMouseDown(point.x(), point.y());
        case pointer_t::up:
            return form.SkinMouseUp(point.x(), point.y());
        case pointer_t::move:
            return form.SkinMouseMove(point.x(), point.y());
        }
    }
    void Down(QPoint point) { Pointer(pointer_t::down, point); }
    void Up(QPoint point) { Pointer(pointer_t::up, point); }
    void Move(QPoint point) { Pointer(pointer_t::move, point); }

    // A mouse event as the window system delivers it, at a point of the window.
    void Send(QEvent::Type type, Qt::MouseButton button, QPoint point) {
        // A move changes no button but holds the given one, so a move sent with LeftButton is a
        // drag; a release holds nothing.
        const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent event(type, QPointF(point), form.mapToGlobal(QPointF(point)), changed, held,
                          Qt::NoModifier);
        // sendEvent delivers the event at once, before the checks that follow.
        QCoreApplication::sendEvent(&form, &event);
    }

    // Shows the window at a known place of the screen as the active window.
    void ShowActive() {
        // The cursor tests place the real cursor on the screen, so the window must be at
        // window_origin and active.
        form.move(window_origin);
        form.show();
        form.activateWindow();
        QElapsedTimer waited;
        waited.start();
        // Waits for activation at most 5 seconds, processing events meanwhile; the assertion then
        // fails the test if it never came.
        while (!form.isActiveWindow() && waited.elapsed() < 5000)
            QApplication::processEvents();
        ASSERT_TRUE(form.isActiveWindow());
    }

    const QPoint window_origin{100, 100};
    // Members are built in this order, so package, dialogs and effects exist before form and
    // outlive it, form being destroyed first.
    PackageFile package{"skin.tvt", ThemeBytes(overlapping_buttons)};
    ScriptedDialogs dialogs;
    RecordedEffects effects;
    SkinForm form{dialogs};
};

// A press on any of btnA's edges, x 2 and 10, y 2 and 8, presses it; one pixel past any edge
// presses nothing.
TEST_F(SkinnedWindow, APressOnAnyEdgeOfAButtonPressesItAtOnce) {
    const struct {
        QPoint point;
        bool on_a;
    } cases[] = {{{2, 2}, true},   {a_corner, true}, {{10, 2}, true}, {{2, 8}, true},
                 {{11, 8}, false}, {{10, 9}, false}, {{1, 2}, false}, {{2, 1}, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(::testing::Message() << test.point.x() << "," << test.point.y());
        // A new window for every case, so no press or hand-over carries over from the case before.
        SkinForm window(dialogs);
        RecordedEffects heard;
        window.SetEffectPlayer(&heard);
        ASSERT_TRUE(window.LoadTheme(package.path));
        window.SkinMouseDown(test.point.x(), test.point.y());
        EXPECT_EQ(LookOf(window.Face().pixel(in_a)), test.on_a ? 'P' : 'N');
        // skin_buttons[0] is btnA, the first listed under [sysButtons].
        EXPECT_EQ(window.Theme().skin_buttons[0].second.is_pressed, test.on_a);
        EXPECT_EQ(window.pending_button, test.on_a ? "btnA" : "");
        EXPECT_EQ(window.last_mouse_msg, test.on_a ? mouse_msg_pressed : 0);
        EXPECT_EQ(window.mouse_pressed, test.on_a);
        EXPECT_EQ(heard.played, test.on_a ? std::vector{seButtonDown} : std::vector<SoundEffect>{});
    }
}

TEST_F(SkinnedWindow, AReleaseOverThePressedButtonHandsItOver) {
    Down(in_a);
    // The release at btnA's corner is still over btnA, so the command is handed over.
    Up(a_corner);
    EXPECT_EQ(Looks(), "NNN");
    EXPECT_EQ(std::tie(form.pending_button, form.last_mouse_msg),
              std::make_tuple("btnA", mouse_msg_released));
    EXPECT_FALSE(form.Theme().skin_buttons[0].second.is_pressed);
    EXPECT_FALSE(form.mouse_pressed);
}

TEST_F(SkinnedWindow, AReleaseElsewhereHandsNothingOverAndTheLookWaitsForTheNextMove) {
    // A release on the background, on another button and on the board.
    for (const QPoint release : {background, only_b, on_board}) {
        SCOPED_TRACE(::testing::Message() << release.x() << "," << release.y());
        Down(in_a);
        // While the press holds, moving over btnB changes no look.
        Move(release); // held: no look changes
        EXPECT_EQ(Looks(), "PNN");
        Up(release);
        // The hand-over keeps the press message: no release message is set, so no command runs.
        EXPECT_EQ(form.last_mouse_msg, mouse_msg_pressed);
        EXPECT_FALSE(form.Theme().skin_buttons[0].second.is_pressed);
        EXPECT_FALSE(form.mouse_pressed);
        // The press is cleared but the face still shows btnA pressed until a move redraws the
        // looks.
        EXPECT_EQ(Looks(), "PNN");
        Move(background);
        EXPECT_EQ(Looks(), "NNN");
    }
}

TEST_F(SkinnedWindow, OverlappingButtonsPressTheFirstListedAndHoverBoth) {
    // Both btnB and btnC cover this point; btnB, listed first, takes the press alone.
    Down(in_b_and_c);
    EXPECT_EQ(form.pending_button, "btnB");
    EXPECT_TRUE(form.Theme().skin_buttons[1].second.is_pressed);
    EXPECT_FALSE(form.Theme().skin_buttons[2].second.is_pressed);
    EXPECT_EQ(LookAt(in_b_and_c), 'P');
    EXPECT_EQ(Looks(), "NPN");
    Up(in_b_and_c);
    EXPECT_EQ(form.pending_button, "btnB");

    Move(in_b_and_c);
    // Hovering lights both overlapping buttons, and the hand-over then names btnC with the hover
    // message.
    EXPECT_EQ(Looks(), "NOO");
    EXPECT_EQ(LookAt(in_b_and_c), 'O');
    EXPECT_EQ(std::tie(form.pending_button, form.last_mouse_msg),
              std::make_tuple("btnC", mouse_msg_hovered));
}

TEST_F(SkinnedWindow, TheHoverSoundPlaysOnlyWhenThePointerComesOntoAnotherButton) {
    const struct {
        const char* what;
        pointer_t action;
        QPoint point;
        std::vector<SoundEffect> sounds;
    } steps[] = {
        {"onto btnA", pointer_t::move, in_a, {seButtonOver}},
        {"within btnA", pointer_t::move, a_corner, {}},
        {"off every button", pointer_t::move, background, {}},
        {"onto btnA again", pointer_t::move, in_a, {seButtonOver}},
        {"press btnA", pointer_t::down, in_a, {seButtonDown}},
        {"release btnA", pointer_t::up, in_a, {}},
        {"first move after the release, onto btnB", pointer_t::move, only_b, {}},
        {"onto btnC", pointer_t::move, only_c, {seButtonOver}},
        {"press btnC", pointer_t::down, only_c, {seButtonDown}},
        {"release on the background", pointer_t::up, background, {}},
        {"first move after the press, onto btnA", pointer_t::move, in_a, {}},
        {"onto btnB", pointer_t::move, only_b, {seButtonOver}},
        {"within btnB", pointer_t::move, only_b + QPoint(1, 1), {}},
    };
    // Each step starts with an empty list, so it checks only the sounds that step itself played.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        effects.played.clear();
        Pointer(step.action, step.point);
        EXPECT_EQ(effects.played, step.sounds);
    }
}

// The board spans (40, 10) to (70, 40) inclusive; (71, 40) and (70, 41) are one pixel past it.
TEST_F(SkinnedWindow, APressOnTheBoardFreezesTheHoverLooksUntilTheRelease) {
    const struct {
        QPoint press;
        bool on_board;
    } cases[] = {
        {on_board, true}, {{40, 10}, true}, {{70, 40}, true}, {{71, 40}, false}, {{70, 41}, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(::testing::Message() << test.press.x() << "," << test.press.y());
        Move(in_a);
        effects.played.clear();
        Down(test.press);
        // Only a press on the board sets mouse_pressed; btnA is the button under none of these
        // points.
        EXPECT_EQ(form.mouse_pressed, test.on_board);
        Move(only_b);
        // After a board press btnA stays hovered and btnB does not light; off the board the move
        // hovers btnB as usual.
        EXPECT_EQ(Looks(), test.on_board ? "ONN" : "NON");
        Up(test.press);
        EXPECT_FALSE(form.mouse_pressed);
        Move(only_c);
        // Once released, hovering works again and hands over btnC.
        EXPECT_EQ(Looks(), "NNO");
        EXPECT_EQ(form.pending_button, "btnC");
        // Moving to the background returns every look to normal before the next case.
        Move(background);
    }
}

// The window is 80 by 60; one pixel before 0 or past 80 and 60 is outside, while (80, 60) itself
// still counts as inside.
TEST_F(SkinnedWindow, APointerOutsideTheWindowReturnsEveryButtonToNormal) {
    const struct {
        QPoint point;
        bool outside;
    } cases[] = {
        {{-1, 5}, true}, {{5, -1}, true}, {{81, 5}, true}, {{5, 61}, true}, {{80, 60}, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(::testing::Message() << test.point.x() << "," << test.point.y());
        Move(in_b_and_c);
        Down(in_a);
        // btnA pressed, and btnB and btnC still hovered from the move just before.
        ASSERT_EQ(Looks(), "POO");
        Move(test.point);
        EXPECT_EQ(Looks(), test.outside ? "NNN" : "POO");
        EXPECT_EQ(form.mouse_pressed, !test.outside);
        EXPECT_EQ(form.Theme().skin_buttons[0].second.is_pressed, !test.outside);
        // Back over the button, the release runs its command only if the press still holds.
        Up(in_a);
        // Only when the press survived does the release over btnA give the release message.
        EXPECT_EQ(form.last_mouse_msg, test.outside ? mouse_msg_pressed : mouse_msg_released);
        Move(background);
    }
}

// Events sent as the window system delivers them; each is taken at btnA, so the hand-over always
// names btnA.
TEST_F(SkinnedWindow, MouseEventsReachTheSkinBeforeTheWindowsOwnHandlers) {
    const struct {
        QEvent::Type type;
        Qt::MouseButton button;
        const char* looks;
        std::vector<SoundEffect> sounds;
        int32_t last_mouse_msg;
    } steps[] = {
        {QEvent::MouseMove, Qt::NoButton, "ONN", {seButtonOver}, mouse_msg_hovered},
        {QEvent::MouseButtonPress, Qt::RightButton, "ONN", {}, mouse_msg_hovered},
        {QEvent::MouseButtonRelease, Qt::RightButton, "ONN", {}, mouse_msg_hovered},
        {QEvent::MouseButtonPress, Qt::LeftButton, "PNN", {seButtonDown}, mouse_msg_pressed},
        {QEvent::MouseButtonRelease, Qt::LeftButton, "NNN", {}, mouse_msg_released},
        {QEvent::MouseButtonDblClick, Qt::LeftButton, "PNN", {seButtonDown}, mouse_msg_pressed},
        {QEvent::MouseButtonRelease, Qt::LeftButton, "NNN", {}, mouse_msg_released},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(::testing::Message() << "event " << step.type << " button " << step.button);
        effects.played.clear();
        Send(step.type, step.button, in_a);
        EXPECT_EQ(Looks(), step.looks);
        EXPECT_EQ(effects.played, step.sounds);
        EXPECT_EQ(form.last_mouse_msg, step.last_mouse_msg);
        EXPECT_EQ(form.pending_button, "btnA");
    }
    // The double click reaches the press handler as a third press.
    EXPECT_EQ(form.presses_seen, (std::vector{Qt::RightButton, Qt::LeftButton, Qt::LeftButton}));
    // Each release handler already sees the skin's hand-over: a right release leaves the hover
    // message, a left one the release message.
    EXPECT_EQ(form.releases_seen,
              (std::vector<release_seen_t>{{Qt::RightButton, "btnA", mouse_msg_hovered},
                                           {Qt::LeftButton, "btnA", mouse_msg_released},
                                           {Qt::LeftButton, "btnA", mouse_msg_released}}));
}

// The real cursor is placed on the screen, so the window must be shown and active first.
TEST_F(SkinnedWindow, APointerFoundOutsideBlocksTheDragUntilTheNextLeftPress) {
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    const struct {
        QPoint cursor; // in window pixels
        bool outside;
    } cases[] = {{{30, 30}, false}, {{80, 60}, false}, {{-1, 30}, true},
                 {{30, -1}, true},  {{81, 30}, true},  {{30, 61}, true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(::testing::Message() << test.cursor.x() << "," << test.cursor.y());
        Down(in_a);
        // The window stands at window_origin, so adding the window point gives the screen point.
        QCursor::setPos(window_origin + test.cursor);
        form.TrackPointerOutside();
        // A cursor one pixel past any edge blocks the drag and returns the looks to normal, as a
        // pointer outside does.
        EXPECT_EQ(form.drag_blocked, test.outside);
        EXPECT_EQ(Looks(), test.outside ? "NNN" : "PNN");
        EXPECT_EQ(form.mouse_pressed, !test.outside);
        // The release and move reset the press and looks for the next case.
        Up(background);
        Move(background);
    }
    // The last pointer was outside; only a left press clears the block.
    ASSERT_TRUE(form.drag_blocked);
    // A right press leaves the block in place.
    Send(QEvent::MouseButtonPress, Qt::RightButton, background);
    EXPECT_TRUE(form.drag_blocked);
    Send(QEvent::MouseButtonPress, Qt::LeftButton, background);
    EXPECT_FALSE(form.drag_blocked);
}

// The window must follow a left drag by (10, 5) only when the press started on the background.
TEST_F(SkinnedWindow, OnlyAPressOnTheBackgroundDragsTheWindow) {
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    const QPoint by(10, 5);
    const struct {
        const char* what;
        QPoint press;
        bool pointer_left_first;
        bool drags;
    } cases[] = {
        {"background", background, false, true},
        {"board", on_board, false, false},
        {"button", in_a, false, false},
        {"background, pointer seen outside since", background, true, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // Each case puts the window back, since a drag in the case before may have moved it.
        form.move(window_origin);
        Send(QEvent::MouseButtonPress, Qt::LeftButton, test.press);
        if (test.pointer_left_first) {
            QCursor::setPos(window_origin - QPoint(5, 5));
            form.TrackPointerOutside();
        }
        const QPoint target = test.press + by;
        // The real cursor goes to the drag's target as well as the event.
        QCursor::setPos(form.mapToGlobal(target));
        Send(QEvent::MouseMove, Qt::LeftButton, target);
        // The window moves by exactly the drag, or not at all.
        EXPECT_EQ(form.pos(), test.drags ? window_origin + by : window_origin);
        Send(QEvent::MouseButtonRelease, Qt::LeftButton, target);
    }
}

// Names and rectangles of the buttons.
std::vector<std::tuple<std::string, int32_t, int32_t, int32_t, int32_t>>
Buttons(const theme_t& theme) {
    // Copies each button's name and corners so two themes' buttons can be compared whole.
    std::vector<std::tuple<std::string, int32_t, int32_t, int32_t, int32_t>> buttons;
    for (const auto& [name, b] : theme.skin_buttons)
        buttons.emplace_back(name, b.x1, b.y1, b.x2, b.y2);
    return buttons;
}

TEST_F(SkinnedWindow, ABadPackageKeepsTheCurrentThemeAndTellsThePlayer) {
    Move(in_a);
    // The state before the failed load, which must stay exactly as it was.
    const QImage face = form.Face();
    const auto buttons = Buttons(form.Theme());
    // A theme without a region gives an empty one, so the comparison below still has a value.
    const QRegion region = form.WindowRegion().value_or(QRegion());
    const PackageFile broken("broken.tvt", "this is no ZIP archive");

    EXPECT_FALSE(form.LoadTheme(broken.path));
    EXPECT_EQ(form.size(), window_size);
    EXPECT_EQ(Buttons(form.Theme()), buttons);
    EXPECT_EQ(form.Face(), face);
    EXPECT_EQ(form.WindowRegion(), region);
    // Still one sound load, the one from SetUp: a failed load loads no sounds.
    EXPECT_EQ(effects.loads, 1);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The message names the package's path.
    EXPECT_TRUE(dialogs.messages[0].contains(QString::fromStdString(broken.path)))
        << dialogs.messages[0].toStdString();
}

TEST_F(SkinnedWindow, AGoodLoadResetsTheHandOverAndShapesTheWindow) {
    // A press first, so there is a hand-over for the new load to clear.
    Down(in_a);
    const QSize size(100, 70);
    // A new theme of 100 by 70 whose one button has no section, so no button is drawn.
    const PackageFile next("next.tvt", ThemeBytes("[sysButtons]\nbtnX=\n", size));

    ASSERT_TRUE(form.LoadTheme(next.path));
    EXPECT_EQ(std::tie(form.pending_button, form.last_mouse_msg, form.mouse_pressed),
              std::make_tuple("", 0, false));
    EXPECT_EQ(form.size(), size);
    EXPECT_EQ(form.Face().size(), size);
    EXPECT_EQ(LookAt(in_a), 'N');
    // The mask cuts the bottom right 10 by 10 corner, x 90 to 99 and y 60 to 69.
    const QRegion shape = QRegion(0, 0, 100, 70) - QRegion(90, 60, 10, 10);
    ASSERT_TRUE(form.WindowRegion());
    // An empty symmetric difference means the two regions are equal.
    EXPECT_TRUE((*form.WindowRegion() ^ shape).isEmpty());
    // The new theme's sounds are loaded, the second load in all.
    EXPECT_EQ(effects.loads, 2);
    EXPECT_TRUE(dialogs.messages.empty());
}

// A split load draws the first frame with the normal looks alone; completing it brings the
// other looks, the one under the pointer at once, and the sounds.
TEST_F(SkinnedWindow, ASplitLoadShowsTheOtherLooksOnceCompleted) {
    // The split must be asked for before the load it applies to.
    form.SplitNextThemeLoad();
    ASSERT_TRUE(form.LoadTheme(package.path));
    Move(in_a);
    Down(only_b);
    // Neither the hover on btnA nor the press on btnB shows before completion.
    EXPECT_EQ(Looks(), "NNN");
    EXPECT_EQ(effects.loads, 2);

    ASSERT_TRUE(form.CompleteTheme());
    // Completion shows the hover on btnA and the press on btnB at once.
    EXPECT_EQ(Looks(), "OPN");
    EXPECT_EQ(effects.loads, 3);
    Up(only_b);
    Move(in_a);
    EXPECT_EQ(Looks(), "ONN");
    // A second completion succeeds and loads no sounds again.
    EXPECT_TRUE(form.CompleteTheme()); // nothing is left to read
    EXPECT_EQ(effects.loads, 3);
    EXPECT_TRUE(dialogs.messages.empty());
}

// The player learns of a damaged member of the rest in the words a whole load uses; the
// window keeps the first frame's theme.
TEST_F(SkinnedWindow, ADamagedRestIsReportedAsAWholeLoadReportsIt) {
    // Each member is damaged in turn; the package has no mask.
    for (const char* member : {"over.bmp", "pressed.bmp", "exp.bmp"}) {
        const PackageFile damaged(
            "damaged.tvt", PackageBytes({{"def.ini", overlapping_buttons},
                                         {"normal.bmp", BmpBytes(SolidPicture(80, 60, Qt::blue))},
                                         {member, "not a picture"}}));
        dialogs.messages.clear();
        // A whole load fails and adds the first message.
        EXPECT_FALSE(form.LoadTheme(damaged.path)) << member;
        form.SplitNextThemeLoad();
        // The split load still succeeds, with no further message.
        EXPECT_TRUE(form.LoadTheme(damaged.path)) << member;
        ASSERT_EQ(dialogs.messages.size(), 1u) << member;
        // Completing fails on the damaged member and adds a second message.
        EXPECT_FALSE(form.CompleteTheme()) << member;
        ASSERT_EQ(dialogs.messages.size(), 2u) << member;
        // The completion's message is word for word the whole load's.
        EXPECT_EQ(dialogs.messages[1], dialogs.messages[0]);
        EXPECT_TRUE(dialogs.messages[1].contains(QString(member) + " is not a BMP picture"))
            << dialogs.messages[1].toStdString();
        Move(in_a);
        EXPECT_EQ(form.size(), window_size);
        // The window keeps the first frame's size, and a later completion finds nothing left to
        // read.
        EXPECT_TRUE(form.CompleteTheme());
    }
}

TEST_F(SkinnedWindow, APaintIsNeededOnlyAfterALookChanged) {
    // The load itself painted, so nothing is waiting.
    EXPECT_FALSE(form.SkinNeedsPaint()); // the load painted
    Move(in_a);
    EXPECT_TRUE(form.SkinNeedsPaint());
    form.RepaintFace();
    EXPECT_FALSE(form.SkinNeedsPaint());
    // A move that changes no look needs no paint.
    Move(in_a);
    EXPECT_FALSE(form.SkinNeedsPaint());

    // The release elsewhere copies nothing, but the look a paint draws has changed.
    Down(in_a);
    // The paint shows btnA pressed.
    form.RepaintFace();
    Up(background);
    EXPECT_EQ(Looks(), "PNN");
    // The release elsewhere left the face showing btnA pressed, yet the look a paint draws is now
    // hovered.
    EXPECT_TRUE(form.SkinNeedsPaint());
    form.RepaintFace();
    // The paint brings the hover look.
    EXPECT_EQ(Looks(), "ONN");

    const QImage before = form.Face();
    // Leaving the window returns btnA to normal and changes the face without a paint.
    Move(outside);
    EXPECT_NE(form.Face(), before);
    EXPECT_TRUE(form.SkinNeedsPaint());
}

TEST_F(SkinnedWindow, AfterUnloadingNothingIsLeftToPaint) {
    Move(in_a);
    form.RepaintFace();
    form.UnloadTheme();
    Move(background);
    // After unloading, neither a move nor a paint leaves anything waiting.
    form.RepaintFace();
    EXPECT_FALSE(form.SkinNeedsPaint());
}

// An idle game finds the pointer at the same place on every tick: outside the window, or at
// (0, 0) while the window is not active. Once painted, such a window must stay unpainted.
TEST(IdleSkinnedWindow, RepeatedMovesToThePaintedPointCopyNothing) {
    const struct {
        const char* what;
        const char* description;
    } themes[] = {
        {"overlapping buttons", overlapping_buttons},
        {"a button without its section", "[sysButtons]\nbtnLost=\n"},
        {"a button past the picture's edge",
         "[sysButtons]\nbtnWide=\n[opt_btnWide]\nx1=70\ny1=2\nx2=200\ny2=8\n"},
    };
    for (const auto& theme : themes) {
        const PackageFile package("idle.tvt", ThemeBytes(theme.description));
        // Outside the window, at (0, 0), and over two overlapping buttons.
        for (const QPoint point : {outside, QPoint(0, 0), in_b_and_c}) {
            SCOPED_TRACE(::testing::Message()
                         << theme.what << " at " << point.x() << "," << point.y());
            // A new window for every point, so each starts from its load.
            ScriptedDialogs dialogs;
            SkinForm form(dialogs);
            ASSERT_TRUE(form.LoadTheme(package.path));
            form.SkinMouseMove(point.x(), point.y());
            form.RepaintFace();
            const QImage painted = form.Face();
            // Two more ticks at the same point, each of which must leave the face and the paint
            // check unchanged.
            for (int tick = 0; tick < 2; ++tick) {
                form.SkinMouseMove(point.x(), point.y());
                EXPECT_EQ(form.Face(), painted);
                EXPECT_FALSE(form.SkinNeedsPaint());
            }
        }
    }
}

} // namespace
} // namespace tilvora
