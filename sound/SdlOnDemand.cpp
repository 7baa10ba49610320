// SDL2 and SDL2_mixer, opened when the sound system first calls them (the game does so once
// its first frame is on screen) rather than when the program starts: the two libraries pull
// in some fifty more (sound servers, SDL's video back-ends, decoders), whose loading and
// relocation would hold up the window.
//
// Every SDL function a program with the sound layer calls is defined here, with the
// signature of its header, and forwards to the library's own, looked up once. When a library
// or any of the functions is missing none is used: each call then answers as SDL does when it
// fails (the output does not open, nothing decodes, nothing plays), and SDL_GetError tells
// why. The game plays silently.
//
// TILVORA_SDL_LIBRARY and TILVORA_SDL_MIXER_LIBRARY name other files to open (a test names a
// missing one).
#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <array>
#include <cstdlib>
#include <string>

// library, result, name, parameters, arguments, the answer when SDL is missing
#define TILVORA_SDL_FUNCTIONS(X)                                                                   \
    X(sdl, SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value), SDL_FALSE) \
    X(sdl, int, SDL_Init, (Uint32 flags), (flags), -1)                                             \
    X(sdl, int, SDL_InitSubSystem, (Uint32 flags), (flags), -1)                                    \
    X(sdl, void, SDL_QuitSubSystem, (Uint32 flags), (flags), void())                               \
    X(sdl, const char*, SDL_GetError, (void), (), tilvora::LoadError())                            \
    X(sdl, int, SDL_GetDefaultAudioInfo, (char** name, SDL_AudioSpec* spec, int iscapture),        \
      (name, spec, iscapture), -1)                                                                 \
    X(sdl, SDL_RWops*, SDL_RWFromConstMem, (const void* mem, int size), (mem, size), nullptr)      \
    X(sdl, int, SDL_RWclose, (SDL_RWops * context), (context), -1)                                 \
    X(sdl, SDL_RWops*, SDL_RWFromFile, (const char* file, const char* mode), (file, mode),         \
      nullptr)                                                                                     \
    X(sdl, size_t, SDL_RWread, (SDL_RWops * context, void* ptr, size_t size, size_t maxnum),       \
      (context, ptr, size, maxnum), 0)                                                             \
    X(sdl, Sint64, SDL_RWseek, (SDL_RWops * context, Sint64 offset, int whence),                   \
      (context, offset, whence), -1)                                                               \
    X(sdl, Sint64, SDL_RWtell, (SDL_RWops * context), (context), -1)                               \
    X(sdl, SDL_AudioStatus, SDL_GetAudioDeviceStatus, (SDL_AudioDeviceID dev), (dev),              \
      SDL_AUDIO_STOPPED)                                                                           \
    X(sdl, void, SDL_LockAudioDevice, (SDL_AudioDeviceID dev), (dev), void())                      \
    X(sdl, void, SDL_UnlockAudioDevice, (SDL_AudioDeviceID dev), (dev), void())                    \
    X(mixer, int, Mix_Init, (int flags), (flags), 0)                                               \
    X(mixer, void, Mix_Quit, (void), (), void())                                                   \
    X(mixer, int, Mix_OpenAudio, (int frequency, Uint16 format, int channels, int chunksize),      \
      (frequency, format, channels, chunksize), -1)                                                \
    X(mixer, int, Mix_OpenAudioDevice,                                                             \
      (int frequency, Uint16 format, int channels, int chunksize, const char* device,              \
       int allowed_changes),                                                                       \
      (frequency, format, channels, chunksize, device, allowed_changes), -1)                       \
    X(mixer, int, Mix_QuerySpec, (int* frequency, Uint16* format, int* channels),                  \
      (frequency, format, channels), 0)                                                            \
    X(mixer, void, Mix_CloseAudio, (void), (), void())                                             \
    X(mixer, int, Mix_AllocateChannels, (int numchans), (numchans), 0)                             \
    X(mixer, Mix_Chunk*, Mix_LoadWAV_RW, (SDL_RWops * src, int freesrc), (src, freesrc), nullptr)  \
    X(mixer, void, Mix_FreeChunk, (Mix_Chunk * chunk), (chunk), void())                            \
    X(mixer, int, Mix_PlayChannel, (int channel, Mix_Chunk* chunk, int loops),                     \
      (channel, chunk, loops), -1)                                                                 \
    X(mixer, int, Mix_HaltChannel, (int channel), (channel), 0)                                    \
    X(mixer, void, Mix_Pause, (int channel), (channel), void())                                    \
    X(mixer, void, Mix_Resume, (int channel), (channel), void())                                   \
    X(mixer, int, Mix_Paused, (int channel), (channel), 0)                                         \
    X(mixer, int, Mix_Playing, (int channel), (channel), 0)                                        \
    X(mixer, Mix_Music*, Mix_LoadMUS, (const char* file), (file), nullptr)                         \
    X(mixer, Mix_Music*, Mix_LoadMUS_RW, (SDL_RWops * src, int freesrc), (src, freesrc), nullptr)  \
    X(mixer, Mix_Music*, Mix_LoadMUSType_RW, (SDL_RWops * src, Mix_MusicType type, int freesrc),   \
      (src, type, freesrc), nullptr)                                                               \
    X(mixer, void, Mix_FreeMusic, (Mix_Music * music), (music), void())                            \
    X(mixer, double, Mix_MusicDuration, (Mix_Music * music), (music), -1.0)                        \
    X(mixer, double, Mix_GetMusicPosition, (Mix_Music * music), (music), -1.0)                     \
    X(mixer, int, Mix_PlayMusic, (Mix_Music * music, int loops), (music, loops), -1)               \
    X(mixer, int, Mix_FadeInMusicPos, (Mix_Music * music, int loops, int ms, double position),     \
      (music, loops, ms, position), -1)                                                            \
    X(mixer, void, Mix_PauseMusic, (void), (), void())                                             \
    X(mixer, void, Mix_ResumeMusic, (void), (), void())                                            \
    X(mixer, int, Mix_HaltMusic, (void), (), 0)                                                    \
    X(mixer, int, Mix_PausedMusic, (void), (), 0)                                                  \
    X(mixer, int, Mix_PlayingMusic, (void), (), 0)                                                 \
    X(mixer, void, Mix_SetPostMix,                                                                 \
      (void (*mix_func)(void* udata, Uint8* stream, int len), void* arg), (mix_func, arg), void()) \
    X(mixer, void, Mix_HookMusicFinished, (void (*music_finished)(void)), (music_finished), void())

namespace tilvora {
namespace {

// The libraries in the order Load opens them; library_count sizes the handle array.
enum library_t { sdl, mixer, library_count };

// One enumerator per entry of TILVORA_SDL_FUNCTIONS, in list order. function_count thus equals the
// number of entries and sizes both tables.
enum function_t {
// Of an entry's arguments, only the name is used here.
#define TILVORA_SDL_INDEX(library, result, name, parameters, arguments, missing) name##_index,
    TILVORA_SDL_FUNCTIONS(TILVORA_SDL_INDEX) function_count
#undef TILVORA_SDL_INDEX
};

// Pairs a symbol with the library that must provide it.
struct function_name_t {
    library_t library;
    const char* name;
};

// Expanded from the same list as function_t, so function_names[name##_index] is that function's
// entry. #name gives the symbol string that dlsym looks up.
constexpr std::array<function_name_t, function_count> function_names{{
#define TILVORA_SDL_NAME(library, result, name, parameters, arguments, missing) {library, #name},
    TILVORA_SDL_FUNCTIONS(TILVORA_SDL_NAME)
#undef TILVORA_SDL_NAME
}};

// The one result of loading; Loaded builds it once, and it never changes afterwards.
struct loaded_t {
    // All found, or all null.
    std::array<void*, function_count> functions{};
    // Why they are null.
    std::string error;
};

// A set, non-empty variable replaces the default file, and an empty value counts as unset. The
// variable is read again on each call.
const char* LibraryFile(library_t library) {
    const char* variable = library == sdl ? "TILVORA_SDL_LIBRARY" : "TILVORA_SDL_MIXER_LIBRARY";
    const char* chosen = std::getenv(variable);
    if (chosen != nullptr && *chosen != '\0')
        return chosen;
    // Versioned sonames, resolved along the dynamic linker's usual search path.
    return library == sdl ? "libSDL2-2.0.so.0" : "libSDL2_mixer-2.0.so.0";
}

// Opens both libraries, then resolves every function. The first failure stops it and leaves its
// message in error.
loaded_t Load() {
    loaded_t loaded;
    // The libraries stay loaded to the end of the process: SDL's audio thread runs in them.
    std::array<void*, library_count> handles{};
    for (size_t library = 0; library < library_count; ++library) {
        // RTLD_NOW binds the library's own undefined symbols before returning, so an incomplete
        // install fails here instead of during a later call.
        handles[library] = dlopen(LibraryFile(static_cast<library_t>(library)), RTLD_NOW);
        // A library opened before the failure stays loaded; when SDL itself fails, the mixer is
        // not tried.
        if (handles[library] == nullptr) {
            loaded.error = dlerror();
            // Returns with every function pointer still null.
            return loaded;
        }
    }
    // Runs only after both libraries opened, so every handle used below is valid.
    for (size_t function = 0; function < function_count; ++function) {
        const function_name_t& wanted = function_names[function];
        // Each symbol is looked up only in the library its entry names.
        loaded.functions[function] = dlsym(handles[wanted.library], wanted.name);
        if (loaded.functions[function] == nullptr) {
            // The message names the file that LibraryFile gives, so an overriding variable shows
            // in it.
            loaded.error = std::string(LibraryFile(wanted.library)) + " lacks " + wanted.name;
            // Clearing every pointer keeps the all-or-nothing rule. One missing symbol makes each
            // forwarder answer its fallback, so no call reaches the real SDL while another gets a
            // made-up failure.
            loaded.functions.fill(nullptr);
            return loaded;
        }
    }
    // Reached only with every pointer set.
    return loaded;
}

// A function-local static, initialised on the first call of any forwarder. C++ runs that
// initialisation once, even when the game thread and SDL's audio thread arrive together.
const loaded_t& Loaded() {
    static const loaded_t loaded = Load();
    return loaded;
}

// Used as SDL_GetError's fallback, so only when loading failed, when error holds dlerror's text or
// names the missing symbol. The pointer stays valid for as long as the static does.
const char* LoadError() {
    return Loaded().error.c_str();
}

// Casts the stored dlsym address to the caller's function pointer type; the result is null when
// loading failed.
template <typename function_pointer_t> function_pointer_t Function(function_t function) {
    return reinterpret_cast<function_pointer_t>(Loaded().functions[function]);
}

} // namespace
} // namespace tilvora

// Defines each function with its header's name, signature and C linkage, so code compiled against
// SDL's headers links to it. decltype(&name) takes the type of the very function being defined, so
// the cast matches it exactly. The fallback is evaluated only when the pointer is null. For void
// functions both branches of the conditional are void, which C++ allows. E.g. with SDL missing,
// Mix_OpenAudio returns -1 and Mix_LoadMUS returns nullptr, as SDL does when it fails.
#define TILVORA_SDL_FORWARD(library, result, name, parameters, arguments, missing)                 \
    extern "C" result name parameters {                                                            \
        const auto loaded = tilvora::Function<decltype(&name)>(tilvora::name##_index);             \
        return loaded != nullptr ? loaded arguments : missing;                                     \
    }
// One forwarder per entry; whichever is called first triggers Load.
TILVORA_SDL_FUNCTIONS(TILVORA_SDL_FORWARD)
