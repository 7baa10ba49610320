// Throughput of the data cipher beside libmcrypt's Rijndael-256. Prints the speed ratio of
// the two ciphers. Dictionary loads are measured in DictionaryBench.
#include "DataEnvelope.h"

#include <benchmark/benchmark.h>
#include <mcrypt.h>

#include <cstdio>
#include <map>
#include <random>

namespace tilvora {
namespace {

// 4 MiB is 4,194,304 bytes, a whole number of 32-byte Rijndael-256 blocks, so no call is left with
// a partial block.
constexpr size_t kBufferSize = 4u << 20;

std::vector<uint8_t> RandomBuffer(size_t size) {
    // A fixed seed, so every benchmark deciphers the same bytes.
    std::mt19937 generator(42);
    std::vector<uint8_t> buffer(size);
    for (uint8_t& b : buffer) {
        b = static_cast<uint8_t>(generator());
    }
    return buffer;
}

void BM_DecipherFeedback(benchmark::State& state) {
    CRijndael cipher;
    KeyDataCipher(cipher);
    const std::vector<uint8_t> in = RandomBuffer(kBufferSize);
    std::vector<uint8_t> out(kBufferSize);
    for (auto _ : state) {
        cipher.Decipher(in.data(), out.data(), in.size(), cmFeedback);
        benchmark::DoNotOptimize(out.data());
    }
    // The library turns this into the bytes_per_second counter that RatioReporter reads.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBufferSize));
}
BENCHMARK(BM_DecipherFeedback)->Unit(benchmark::kMillisecond);

// libmcrypt deciphers in place; mode is "cbc" or "ecb".
void McryptDecipher(benchmark::State& state, const char* mode) {
    MCRYPT module = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr,
                                       const_cast<char*>(mode), nullptr);
    // Both values are taken as 32 bytes, the key and block size of Rijndael-256, so mcrypt uses
    // the same key material as CRijndael.
    std::string key(data_key, 32);
    std::string iv(data_chain, 32);
    std::vector<uint8_t> buffer = RandomBuffer(kBufferSize);
    for (auto _ : state) {
        // The module is initialised again on each pass, so every run starts from the same
        // initialisation vector. That set-up is timed together with the deciphering.
        mcrypt_generic_init(module, key.data(), 32, iv.data());
        mdecrypt_generic(module, buffer.data(), static_cast<int>(buffer.size()));
        mcrypt_generic_deinit(module);
        benchmark::DoNotOptimize(buffer.data());
    }
    mcrypt_module_close(module);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBufferSize));
}
void BM_McryptCbc(benchmark::State& state) {
    McryptDecipher(state, "cbc");
}
void BM_McryptEcb(benchmark::State& state) {
    McryptDecipher(state, "ecb");
}
BENCHMARK(BM_McryptCbc)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_McryptEcb)->Unit(benchmark::kMillisecond);

// Keeps the median throughput of each benchmark so the cipher ratio can be printed.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto rate = run.counters.find("bytes_per_second");
            // Without repetitions the single run has no aggregate name and is kept. With
            // repetitions only the median row is kept, and the mean and deviation rows are passed
            // over.
            if (rate != run.counters.end() &&
                (run.aggregate_name.empty() || run.aggregate_name == "median")) {
                medians[run.run_name.function_name] = rate->second.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

} // namespace
} // namespace tilvora

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    tilvora::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& m = reporter.medians;
    // The ratio is CRijndael's bytes per second over those of each mcrypt mode, so a value above 1
    // means CRijndael is faster. other + 3 drops the BM_ prefix and prints McryptCbc.
    for (const char* other : {"BM_McryptCbc", "BM_McryptEcb"}) {
        // A ratio is printed only when both benchmarks ran, so nothing is printed for a pair in
        // which a filter left one out.
        if (m.count("BM_DecipherFeedback") != 0 && m.count(other) != 0) {
            std::printf("CRijndael mode 2 / libmcrypt %s: %.2f\n", other + 3,
                        m.at("BM_DecipherFeedback") / m.at(other));
        }
    }
    benchmark::Shutdown();
    return 0;
}
