// The worst theme package the directory bounds let through: the default theme with empty
// members added until the archive lists max_zip_members and its directory nearly
// max_zip_directory_bytes, the added ones listed first so that every lookup walks them all.
// They are padded with long names, or with many empty extra fields, which libzip parses one by
// one. Beside them: the default theme alone, and a package far over the bounds (300,000
// members, as a ZIP64 archive), which is refused. peak_rss_MiB is the process's peak resident
// memory after the runs.
#include "ThemePackage.h"
#include "ZipDirectoryBounds.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QFile>

#include <string>
#include <utility>
#include <vector>

namespace tilvora {
namespace {

constexpr size_t central_header_size = 46;

void Put(QByteArray& bytes, uint64_t value, int count) {
    for (int i = 0; i < count; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

uint64_t Get(const QByteArray& bytes, qsizetype offset, int count) {
    uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(bytes[offset + i]);
    return value;
}

enum class Padding { names, extra_fields };

struct filler_t {
    QByteArray name;
    QByteArray extra;
};

// An empty stored member whose central entry takes entry_size bytes.
filler_t Filler(size_t index, size_t entry_size, Padding padding) {
    QByteArray name = "f" + QByteArray::number(static_cast<qulonglong>(index));
    const size_t room = entry_size - central_header_size - static_cast<size_t>(name.size());
    if (padding == Padding::names)
        return {name + QByteArray(static_cast<qsizetype>(room), 'x'), {}};
    QByteArray extra;
    for (size_t i = 0; i + 4 <= room; i += 4) {
        Put(extra, 0xCAFE, 2); // an unknown field
        Put(extra, 0, 2);      // without data
    }
    return {name, extra};
}

void PutLocalHeader(QByteArray& out, const filler_t& member) {
    Put(out, 0x04034b50, 4);
    Put(out, 10, 2);
    Put(out, 0, 2 + 2 + 2 + 2 + 4 + 4 + 4);
    Put(out, static_cast<uint64_t>(member.name.size()), 2);
    Put(out, 0, 2);
    out += member.name;
}

void PutCentralEntry(QByteArray& out, const filler_t& member, uint64_t local_offset) {
    Put(out, 0x02014b50, 4);
    Put(out, 20, 2);
    Put(out, 10, 2);
    Put(out, 0, 2 + 2 + 2 + 2 + 4 + 4 + 4);
    Put(out, static_cast<uint64_t>(member.name.size()), 2);
    Put(out, static_cast<uint64_t>(member.extra.size()), 2);
    Put(out, 0, 2 + 2 + 2 + 4);
    Put(out, local_offset, 4);
    out += member.name + member.extra;
}

void PutEnd(QByteArray& out, uint64_t members, uint64_t directory_size, uint64_t directory_offset) {
    if (members > 0xFFFF) {
        const uint64_t record_offset = static_cast<uint64_t>(out.size());
        Put(out, 0x06064b50, 4);
        Put(out, 44, 8);
        Put(out, 45, 2);
        Put(out, 45, 2);
        Put(out, 0, 8);
        Put(out, members, 8);
        Put(out, members, 8);
        Put(out, directory_size, 8);
        Put(out, directory_offset, 8);
        Put(out, 0x07064b50, 4);
        Put(out, 0, 4);
        Put(out, record_offset, 8);
        Put(out, 1, 4);
    }
    Put(out, 0x06054b50, 4);
    Put(out, 0, 4);
    Put(out, std::min<uint64_t>(members, 0xFFFF), 2);
    Put(out, std::min<uint64_t>(members, 0xFFFF), 2);
    Put(out, directory_size, 4);
    Put(out, directory_offset, 4);
    Put(out, 0, 2);
}

// base (a package with no comment) with fillers empty members added; the base's own members
// keep their places, its directory entries follow the fillers'.
QByteArray Crowded(const QByteArray& base, size_t fillers, size_t entry_size, Padding padding) {
    const qsizetype end = base.size() - 22;
    const uint64_t base_members = Get(base, end + 10, 2);
    const qsizetype base_directory = static_cast<qsizetype>(Get(base, end + 16, 4));
    QByteArray out = base.left(base_directory);
    std::vector<uint64_t> offsets;
    for (size_t i = 0; i < fillers; ++i) {
        offsets.push_back(static_cast<uint64_t>(out.size()));
        PutLocalHeader(out, Filler(i, entry_size, padding));
    }
    const auto directory_offset = static_cast<uint64_t>(out.size());
    for (size_t i = 0; i < fillers; ++i)
        PutCentralEntry(out, Filler(i, entry_size, padding), offsets[i]);
    out += base.mid(base_directory, end - base_directory);
    PutEnd(out, fillers + base_members, static_cast<uint64_t>(out.size()) - directory_offset,
           directory_offset);
    return out;
}

// package (with no comment) with a comment of copies copies of its end record.
QByteArray WithEndRecordsInComment(QByteArray package, int copies) {
    const QByteArray end = package.right(22);
    QByteArray comment;
    for (int i = 0; i < copies; ++i)
        comment += end;
    package.chop(2);
    Put(package, static_cast<uint64_t>(comment.size()), 2);
    return package + comment;
}

QByteArray DefaultTheme() {
    QFile file(TILVORA_DEFAULT_THEME);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The default theme with as many fillers as the bounds allow, its directory just below its cap.
QByteArray WorstAllowed(Padding padding) {
    const QByteArray base = DefaultTheme();
    const qsizetype end = base.size() - 22;
    const uint64_t base_members = Get(base, end + 10, 2);
    const uint64_t base_directory_size = Get(base, end + 12, 4);
    const size_t fillers = max_zip_members - base_members;
    const size_t entry_size = (max_zip_directory_bytes - base_directory_size) / fillers;
    return Crowded(base, fillers, entry_size, padding);
}

std::string WriteScratch(const std::string& name, const QByteArray& bytes) {
    const std::string path = "/tmp/tilvora_bench_" + std::to_string(getpid()) + "_" + name;
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

void ReportPeak(benchmark::State& state, const std::string& path) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    state.counters["package_MiB"] =
        static_cast<double>(QFile(QString::fromStdString(path)).size()) / (1 << 20);
}

void BM_ReadThemeName(benchmark::State& state, const std::string& path) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadThemeName(path));
    ReportPeak(state, path);
}

void BM_LoadTheme(benchmark::State& state, const std::string& path) {
    bool refused = false;
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(LoadThemePackage(path));
        } catch (const ThemePackageError&) {
            refused = true;
        }
    }
    state.counters["refused"] = refused;
    ReportPeak(state, path);
}

// The packages go to files, which the runs read, so that the bench holds none of them in memory
// and the peak is the reader's. Returns their paths, to be removed after the runs.
std::vector<std::string> Register() {
    const std::pair<std::string, QByteArray> packages[] = {
        {"default", DefaultTheme()},
        {"long_names", WorstAllowed(Padding::names)},
        {"extra_fields", WorstAllowed(Padding::extra_fields)},
        {"over_the_bounds", Crowded(DefaultTheme(), 300000, 60, Padding::names)},
        {"end_records", WithEndRecordsInComment(WorstAllowed(Padding::names), 64)}};
    std::vector<std::string> paths;
    for (const auto& [label, bytes] : packages) {
        const std::string path = WriteScratch(label + ".tvt", bytes);
        paths.push_back(path);
        benchmark::RegisterBenchmark(("ReadThemeName/" + label).c_str(), BM_ReadThemeName, path)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(9)
            ->ReportAggregatesOnly();
        benchmark::RegisterBenchmark(("LoadTheme/" + label).c_str(), BM_LoadTheme, path)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(9)
            ->ReportAggregatesOnly();
    }
    return paths;
}

} // namespace
} // namespace tilvora

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::vector<std::string> paths = tilvora::Register();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const std::string& path : paths)
        QFile::remove(QString::fromStdString(path));
}
