// The desktop host's sound: SDL2_mixer channels for com.halvorsund.pitchsummitzone.SdlMixer. Chunks
// are decoded whole when loaded; each play takes a free channel.

#include <jni.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>

#include <fcntl.h>
#include <unistd.h>

#include "host/native/JavaErrors.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
// Crowd, music, commentary and a few effects at once.
constexpr int kMixingChannels = 32;

// Java holds the chunk as a number; this is the one way back to the pointer.
Mix_Chunk* FromHandle(jlong handle) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    return reinterpret_cast<Mix_Chunk*>(static_cast<std::intptr_t>(handle));
}

bool IsChannel(jint channel) { return channel >= 0 && channel < Mix_AllocateChannels(-1); }

// Sound libraries print pages of diagnostics while they look for a device that is not there; SDL keeps
// the reason, which the host reports in one line. Standard error is closed for the duration.
class QuietStandardError {
public:
    QuietStandardError() : saved_(dup(STDERR_FILENO)) {
        int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) {
            dup2(null, STDERR_FILENO);
        }
        if (null >= 0) {
            close(null);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError() {
        if (saved_ < 0) {
            return;
        }
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_halvorsund_pitchsummitzone_SdlMixer_openDevice(JNIEnv* env, jclass) {
    bool opened = false;
    {
        QuietStandardError quiet;
        opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) == 0;
    }
    if (!opened) {
        ThrowSdlError(env, "no audio device");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    Mix_AllocateChannels(kMixingChannels);
}

JNIEXPORT jlong JNICALL Java_com_halvorsund_pitchsummitzone_SdlMixer_loadChunk(JNIEnv* env, jclass,
                                                                               jstring path) {
    const char* utf = env->GetStringUTFChars(path, nullptr);
    if (utf == nullptr) {
        return 0;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(utf);
    env->ReleaseStringUTFChars(path, utf);
    return static_cast<jlong>(reinterpret_cast<std::intptr_t>(chunk));
}

JNIEXPORT jint JNICALL Java_com_halvorsund_pitchsummitzone_SdlMixer_playChunk(JNIEnv*, jclass, jlong chunk,
                                                                              jboolean loop) {
    if (chunk == 0) {
        return -1;
    }
    return Mix_PlayChannel(-1, FromHandle(chunk), loop ? -1 : 0);
}

JNIEXPORT void JNICALL Java_com_halvorsund_pitchsummitzone_SdlMixer_pauseChannel(JNIEnv*, jclass,
                                                                                 jint channel) {
    if (IsChannel(channel)) {
        Mix_Pause(channel);
    }
}

JNIEXPORT void JNICALL Java_com_halvorsund_pitchsummitzone_SdlMixer_resumeChannel(JNIEnv*, jclass,
                                                                                  jint channel) {
    if (IsChannel(channel)) {
        Mix_Resume(channel);
    }
}

JNIEXPORT void JNICALL Java_com_halvorsund_pitchsummitzone_SdlMixer_haltChannel(JNIEnv*, jclass,
                                                                                jint channel) {
    if (IsChannel(channel)) {
        Mix_HaltChannel(channel);
    }
}

JNIEXPORT jboolean JNICALL Java_com_halvorsund_pitchsummitzone_SdlMixer_channelHolds(JNIEnv*, jclass,
                                                                                     jint channel,
                                                                                     jlong chunk) {
    // Paused channels count as playing.
    return IsChannel(channel) && Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == FromHandle(chunk);
}

JNIEXPORT void JNICALL Java_com_halvorsund_pitchsummitzone_SdlMixer_freeChunk(JNIEnv*, jclass, jlong chunk) {
    if (chunk != 0) {
        Mix_FreeChunk(FromHandle(chunk));
    }
}

JNIEXPORT void JNICALL Java_com_halvorsund_pitchsummitzone_SdlMixer_closeDevice(JNIEnv*, jclass) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // extern "C"
