// Short sounds, a device on SDL's dummy output and waits with a deadline for the sound tests.
#pragma once

#include "AudioDevice.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace tilvora::testing {

// The WAV bytes of a quiet tone lasting the given time.
QByteArray ToneBytes(std::chrono::milliseconds length);
// A file in the tests' scratch folder, removed again with the object.
struct ScratchFile {
    ScratchFile(const std::string& name, const QByteArray& bytes);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    std::string path;
};

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const char* value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    std::string name;
    std::optional<std::string> saved;
};

// Channels of the mixer that play or hold a paused sound, whoever started them.
int SoundingChannels();

// Polls until the stream reports its end; false when it still plays at the deadline.
template <class Stream> bool EndsWithin(const Stream& stream, std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (stream.isPlaying()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Polls for the given time; false as soon as the stream reports that it does not play.
template <class Stream> bool PlaysThrough(const Stream& stream, std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
        if (!stream.isPlaying())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A test with an open device on SDL's dummy output (unless SDL_AUDIODRIVER names another).
class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override;

    std::shared_ptr<AudioDevice> device;
};

} // namespace tilvora::testing
