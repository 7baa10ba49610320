// Reading the largest def.ini a theme package may hold (just under its size cap), in several
// shapes, through the loader's own reading of the description and its buttons; plus parsing
// alone on the shape with the most lines and plain lookups of the buttons' rectangles.
#include "IniFile.h"
#include "ThemeDescription.h"
#include "ThemePackage.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace tilvora {
namespace {

constexpr std::string_view grid_keys = "cell_width=40\ncell_height=40\nleft=8\ntop=8\n";
const std::string grid_section = "[grid]\n" + std::string(grid_keys);

struct unit_t {
    std::string listed; // lines that follow the text so far
    std::string after;  // lines that go after all the listed lines
};

// text, then as many units as fit while the whole stays below the cap.
std::string FillBelowCap(std::string text, const std::function<unit_t(size_t)>& make_unit) {
    std::string after;
    for (size_t i = 0;; ++i) {
        const unit_t unit = make_unit(i);
        if (text.size() + after.size() + unit.listed.size() + unit.after.size() >=
            max_description_bytes)
            return text + after;
        text += unit.listed;
        after += unit.after;
    }
}

std::string Rectangle(const std::string& button) {
    return "[opt_" + button + "]\nx1=1\ny1=2\nx2=30\ny2=40\n";
}

std::string ButtonName(size_t i) {
    return "b" + std::to_string(i);
}

// The most buttons a theme may list, each with its small opt_ section, and the rest of the
// file a section of filler keys.
std::string ButtonsWithRectangles() {
    return FillBelowCap(grid_section + "[sysButtons]\n", [](size_t i) {
        if (i < max_skin_buttons)
            return unit_t{ButtonName(i) + "=\n", Rectangle(ButtonName(i))};
        return unit_t{"", (i == max_skin_buttons ? "[filler]\n" : "") + ButtonName(i) + "=1\n"};
    });
}

// The shortest button line over and over: the most lines a description can list as buttons,
// far over the limit, so the theme is refused once they are counted.
std::string OneButtonRepeated() {
    return FillBelowCap(grid_section + Rectangle("a") + "[sysButtons]\n", [](size_t) {
        return unit_t{"a=\n", ""};
    });
}

// Nothing but empty sections.
std::string ManySections() {
    return FillBelowCap(grid_section, [](size_t i) {
        return unit_t{"[s" + std::to_string(i) + "]\n", ""};
    });
}

// One section of many keys, with the keys the loader reads at its end.
std::string ManyKeysInOneSection() {
    return FillBelowCap("[grid]\n", [](size_t i) {
        return unit_t{"k" + std::to_string(i) + "=1\n", std::string(i == 0 ? grid_keys : "")};
    });
}

// One value line that fills the file.
std::string OneHugeValue() {
    return FillBelowCap(grid_section + "[about]\ninfo=", [](size_t) { return unit_t{"x", ""}; });
}

void BM_ReadDescription(benchmark::State& state, const std::function<std::string()>& shape) {
    const std::string text = shape();
    size_t buttons = 0;
    for (auto _ : state) {
        theme_t theme;
        const IniFile ini = IniFile::Parse(text);
        ReadThemeDescription(ini, theme);
        buttons = ReadSkinButtons(ini, theme) ? theme.skin_buttons.size() : 0;
        benchmark::DoNotOptimize(theme.skin_buttons.data());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["buttons"] = static_cast<double>(buttons);
}
BENCHMARK_CAPTURE(BM_ReadDescription, buttons_with_rectangles, ButtonsWithRectangles)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadDescription, over_the_button_limit, OneButtonRepeated)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadDescription, many_sections, ManySections)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadDescription, many_keys_in_one_section, ManyKeysInOneSection)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadDescription, one_huge_value, OneHugeValue)->Unit(benchmark::kMillisecond);

void BM_ParseDescription(benchmark::State& state) {
    const std::string text = OneButtonRepeated();
    for (auto _ : state)
        benchmark::DoNotOptimize(IniFile::Parse(text));
}
BENCHMARK(BM_ParseDescription)->Unit(benchmark::kMillisecond);

// One ReadInteger per item, the rectangle keys of every button in turn.
void BM_ReadRectangleKeys(benchmark::State& state) {
    const IniFile ini = IniFile::Parse(ButtonsWithRectangles());
    const std::vector<std::string> buttons = ini.ReadSection("sysButtons");
    for (auto _ : state) {
        int32_t sum = 0;
        for (const std::string& button : buttons)
            sum += ini.ReadInteger("opt_" + button, "y2", 0);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * buttons.size()));
}
BENCHMARK(BM_ReadRectangleKeys)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tilvora
BENCHMARK_MAIN();
