// Time and peak heap of loading a dictionary through NewGame: a real-sized one of 100,000
// words and the costliest files the loader's limits let through (16 MiB, 1,000,000 kept
// words). Each load runs with the previous load's word store still held, as when the player
// switches between two such dictionaries; load_peak_MiB is the heap the load needs on top.
#include "ByteImage.h"
#include "DataEnvelope.h"
#include "DictionaryFile.h"
#include "QuandelLogic.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <random>

namespace {

// Live and highest heap bytes of the whole program, kept by the allocation functions below.
std::atomic<size_t> heap_live{0};
std::atomic<size_t> heap_peak{0};

void* CountedAllocate(size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    const size_t live = heap_live += malloc_usable_size(block);
    size_t peak = heap_peak.load();
    while (live > peak && !heap_peak.compare_exchange_weak(peak, live)) {
    }
    return block;
}

void CountedFree(void* block) {
    if (block != nullptr) {
        heap_live -= malloc_usable_size(block);
        std::free(block);
    }
}

} // namespace

void* operator new(size_t size) {
    return CountedAllocate(size);
}
void* operator new[](size_t size) {
    return CountedAllocate(size);
}
void operator delete(void* block) noexcept {
    CountedFree(block);
}
void operator delete[](void* block) noexcept {
    CountedFree(block);
}
void operator delete(void* block, size_t) noexcept {
    CountedFree(block);
}
void operator delete[](void* block, size_t) noexcept {
    CountedFree(block);
}

namespace tilvora {
namespace {

std::string WriteDictionary(CRijndael& cipher, const std::string& file_name,
                            const std::vector<uint8_t>& image) {
    const std::vector<uint8_t> file = EncipherImage(cipher, image);
    const std::string path = (std::filesystem::temp_directory_path() / file_name).string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()),
               static_cast<std::streamsize>(file.size()));
    return path;
}

std::vector<uint8_t> RealisticImage() {
    std::mt19937 generator(7);
    std::vector<std::string> words(100000);
    for (std::string& word : words) {
        word.resize(3 + generator() % 6);
        for (char& c : word) {
            c = static_cast<char>('a' + generator() % 26);
        }
    }
    return BuildDictionaryImage("Bench", "100,000 words", {}, words);
}

// A dictionary image of kept words of kept_length letters, then words of filler_length
// letters (too long for the board, so skipped) up to the largest file the game reads.
std::vector<uint8_t> LargestImage(size_t kept, size_t kept_length, size_t filler_length) {
    std::vector<uint8_t> image = BuildDictionaryImage("Largest", "", {}, {});
    image.resize(image.size() - kDictionaryMagicSize);
    const size_t count_at = image.size() - 4;
    const size_t end = kMaxDictionaryFileSize - kDictionaryMagicSize;
    int32_t count = 0;
    for (; kept > 0 && image.size() + kept_length + 1 <= end; --kept, ++count) {
        image.insert(image.end(), kept_length, 'w');
        image.push_back(0);
    }
    for (; filler_length > 0 && image.size() + filler_length + 1 <= end; ++count) {
        image.insert(image.end(), filler_length, 'f');
        image.push_back(0);
    }
    PutInt32(image.data() + count_at, count);
    PutUint32(image.data(), static_cast<uint32_t>(image.size()));
    image.insert(image.end(), dictionary_magic, dictionary_magic + kDictionaryMagicSize);
    return image;
}

void LoadRepeatedly(benchmark::State& state, const std::vector<uint8_t>& image,
                    int32_t expected_result) {
    QuandelLogic logic{[] { return 0; }, 1u};
    const std::string path = WriteDictionary(logic.cipher, "tilvora-bench-dictionary.tvd", image);
    const double file_size = static_cast<double>(std::filesystem::file_size(path));
    size_t load_peak = 0;
    for (auto _ : state) {
        logic.dictionary_name.clear(); // so that NewGame reads the file again
        const size_t before = heap_live;
        heap_peak = before;
        if (logic.NewGame(path) != expected_result) {
            state.SkipWithError("unexpected result of NewGame");
        }
        load_peak = std::max(load_peak, heap_peak - before);
    }
    std::filesystem::remove(path);
    state.counters["file_MiB"] = file_size / (1 << 20);
    state.counters["load_peak_MiB"] = static_cast<double>(load_peak) / (1 << 20);
    state.counters["kept_words"] = static_cast<double>(logic.words.size());
}

void BM_Load100kWords(benchmark::State& state) {
    LoadRepeatedly(state, RealisticImage(), 0);
}

// The most words kept, and the rest of the 16 MiB in the longest words the parser skips.
void BM_LoadMillionLongestKeptWords(benchmark::State& state) {
    LoadRepeatedly(state, LargestImage(kMaxDictionaryWords, kMaxWordLength, kMaxFileTextLength), 0);
}

// The most words parsed in a file that loads: a million empty words, then 11-letter ones.
void BM_LoadMostParsedWords(benchmark::State& state) {
    LoadRepeatedly(state, LargestImage(kMaxDictionaryWords, 0, kMaxWordLength + 1), 0);
}

// 16 MiB of empty words, refused at the 1,000,001st.
void BM_LoadRefusedOverWordLimit(benchmark::State& state) {
    LoadRepeatedly(state, LargestImage(kMaxDictionaryFileSize, 0, 0), -1);
}

BENCHMARK(BM_Load100kWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMillionLongestKeptWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMostParsedWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRefusedOverWordLimit)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tilvora

BENCHMARK_MAIN();
