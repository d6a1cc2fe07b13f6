/*
 * Opens SDL's default audio output and feeds it from the shared mixer. Open asks for a format,
 * passes the rate and buffer size the device really got to the mixer and then unpauses it. From
 * there SDL's thread calls Callback, which renders straight into SDL's buffer until the destructor
 * closes the device.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include "engine/audio/AudioMixer.h"

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(int sampleRate, int bufferFrames, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("SDL audio init failed: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    auto& mixer = AudioMixer::Instance();

    SDL_AudioSpec want{};
    want.freq = sampleRate > 0 ? sampleRate : 48000;
    want.format = AUDIO_F32SYS;
    want.channels = AudioMixer::kOutputChannels;
    want.samples = static_cast<Uint16>(bufferFrames >= 64 && bufferFrames <= 8192 ? bufferFrames : 512);
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = device.get();
    SDL_AudioSpec have{};
    // Frequency is the one field SDL may change here, so the callback can count on the float
    // format while the rate is read back from `have`.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (id == 0) {
        if (error) *error = std::string("SDL audio device failed: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    device->mDevice = id;
    device->mRate = have.freq;
    device->mLatency = have.samples;
    const char* driver = SDL_GetCurrentAudioDriver();
    device->mDriver = driver ? driver : "";
    {
        // The device opens paused, so the mixer learns the real rate and latency before the first
        // callback.
        std::lock_guard lock(mixer.mutex());
        mixer.SetOutputRate(have.freq);
        mixer.SetLatencyFrames(have.samples);
    }
    SDL_PauseAudioDevice(id, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (mDevice) {
        SDL_CloseAudioDevice(mDevice);  // waits for a running callback
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::Callback(void* /*user*/, std::uint8_t* stream, int length) {
    // Bytes to frames: in stereo a frame is 8 bytes, so 4096 bytes make 512 frames.
    int frames = length / static_cast<int>(sizeof(float) * AudioMixer::kOutputChannels);
    AudioMixer::Instance().Render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
