/*
 * Helpers shared by the sound tests: a synthesised tone as WAV bytes, scratch files and
 * environment variables that destructors undo, a count of the mixer's busy channels, and a fixture
 * that opens the device before each test.
 */
#include "SoundFixture.h"

#include "PackageFixture.h"
#include "WavWriter.h"

#include <SDL_mixer.h>

#include <QFile>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace tilvora::testing {

QByteArray ToneBytes(std::chrono::milliseconds length) {
    audio_t tone;
    // The multiplication comes before the division, so short lengths are not cut to zero; at 44100
    // Hz, 50 ms gives 2205 samples.
    tone.samples.resize(static_cast<size_t>(tone.rate * length.count() / 1000));
    // A 440 Hz sine at a tenth of full scale.
    for (size_t i = 0; i < tone.samples.size(); ++i)
        tone.samples[i] = 0.1f * std::sin(2 * std::numbers::pi_v<float> * 440 * i / tone.rate);
    const std::vector<uint8_t> bytes = WavBytes(tone);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

ScratchFile::ScratchFile(const std::string& name, const QByteArray& bytes)
    : path(ScratchPath(name)) {
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << path;
}

ScratchFile::~ScratchFile() {
    std::remove(path.c_str());
}

ScopedEnvironment::ScopedEnvironment(const char* name, const char* value) : name(name) {
    if (const char* old = std::getenv(name))
        saved = old;
    // The old value is saved first so that the destructor can put it back.
    setenv(name, value, 1);
}

ScopedEnvironment::~ScopedEnvironment() {
    // Restores the saved value, or removes the variable when it was unset before.
    if (saved)
        setenv(name.c_str(), saved->c_str(), 1);
    else
        unsetenv(name.c_str());
}

int SoundingChannels() {
    // A channel argument of -1 makes Mix_Playing count every channel.
    return Mix_Playing(-1);
}

void AudioTest::SetUp() {
    // The 0 keeps any driver already set, so a driver chosen outside the test takes precedence
    // over the dummy one.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    device = AudioDevice::Open();
    ASSERT_TRUE(device->IsOpen()) << "no audio output: " << std::getenv("SDL_AUDIODRIVER");
}

} // namespace tilvora::testing
