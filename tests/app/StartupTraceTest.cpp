// The start-up trace: one first-frame mark per window once its first paint is out, and none
// unless the environment asks for it.
#include "StartupTrace.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <regex>
#include <sstream>
#include <string>

namespace tilvora {
namespace {

// The lines of text that are a well-formed first-frame mark.
int FirstFrameMarks(const std::string& text) {
    const std::regex mark(R"(startup first-frame \d+\.\d{3} \d+\.\d{3})");
    std::istringstream lines(text);
    int count = 0;
    for (std::string line; std::getline(lines, line);)
        count += std::regex_match(line, mark) ? 1 : 0;
    return count;
}

TEST(StartupTrace, MarksTheFirstFrameOnceAndOnlyWhenAsked) {
    for (const bool asked : {true, false}) {
        if (asked)
            qputenv("TILVORA_TRACE_STARTUP", "1");
        else
            qunsetenv("TILVORA_TRACE_STARTUP");
        QWidget window;
        window.resize(64, 48);
        ::testing::internal::CaptureStderr();
        InstallStartupTrace(window);
        window.show();
        const bool exposed = QTest::qWaitForWindowExposed(&window);
        // Later paints are no first frame.
        window.repaint();
        window.update();
        QTest::qWait(100);
        const std::string output = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(exposed);
        EXPECT_EQ(FirstFrameMarks(output), asked ? 1 : 0) << output;
    }
    qunsetenv("TILVORA_TRACE_STARTUP");
}

} // namespace
} // namespace tilvora
