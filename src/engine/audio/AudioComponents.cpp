// Registration of the audio components, so templates can name them and copies carry their fields, and of the
// audio clip loader: clips are decoded whole when loaded, off the main thread when loaded asynchronously
// (see AudioDecoder.h).
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/Library.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace engine {
namespace {

void Register() {
    ComponentRegistry::Add<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip, &AudioSource::SetClip)
        .Field("playOnAwake", &AudioSource::playOnAwake, &AudioSource::SetPlayOnAwake)
        .Field("loop", &AudioSource::loop, &AudioSource::SetLoop)
        .Field("volume", &AudioSource::volume, &AudioSource::SetVolume)
        .Field("pitch", &AudioSource::pitch, &AudioSource::SetPitch)
        .Field("mute", &AudioSource::mute, &AudioSource::SetMute);
    ComponentRegistry::Add<AudioListener>("AudioListener");
}


const bool kClipLoader = [] {
    // Decoding is the whole load: asynchronous loads run it on the worker queue.
    Resources::RegisterStagedLoader<AudioClip>(
        "AudioClip", AudioDecoder::AudioExtensions(), [](const AssetSource& src, std::string& error) {
            auto clip = src.memory ? AudioDecoder::DecodeMemory(src.memory->data(), src.memory->size(), src.name, &error)
                                   : AudioDecoder::DecodeFile(src.file, &error);
            if (clip) clip->SetName(src.name);
            return clip;
        });
    return true;
}();

}  // namespace
}  // namespace engine

void library::engine_audio::Register() {
    static const bool registered = (::engine::Register(), true);
    (void)registered;
}

// Asked for by the umbrella library so this file is linked into every program that uses the engine.
extern "C" void ringbeat_engine_audio_components() {}
