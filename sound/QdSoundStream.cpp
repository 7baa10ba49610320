/*
 * Holds one decoded effect and plays each call on a new OutputStream.
 */
#include "QdSoundStream.h"

#include <algorithm>

namespace tilvora {

void QdSoundStream::Play(bool repeat) {
    std::erase_if(streams, [](const auto& stream) { return !stream->isPlaying(); });
    if (file == nullptr)
        return;
    auto stream = std::make_unique<OutputStream>(file);
    stream->setRepeat(repeat);
    stream->play();
    streams.push_back(std::move(stream));
}

void QdSoundStream::StopAll() {
    streams.clear();
}

bool QdSoundStream::LoadThemeSound(std::span<const char> bytes) {
    file = SoundFile::Decode(device, bytes);
    // Set only when an open output was offered bytes and still decoded nothing; a closed device or
    // no bytes leaves it false.
    refused = file == nullptr && !bytes.empty() && device->IsOpen();
    return file != nullptr;
}

} // namespace tilvora
