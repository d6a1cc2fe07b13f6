#pragma once
// The audio output in use. Headless by default; the app asks for the SDL device when it wants real sound.
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioSettings {
public:
    // Replaces the device with a headless one (its clock follows the frame clock).
    static void UseHeadless(int sampleRate = 48000);
    // Opens the SDL output; on failure logs a warning, keeps (or makes) a headless device and returns false.
    static bool UseSdl(int sampleRate = 48000, int bufferFrames = 512);
    // The current device; a headless one is made on first use.
    static AudioDevice& device();
    static int outputSampleRate();
    // Seconds of audio the device has consumed since the last engine reset.
    static double dspTime();
    // Releases the device (the engine's shutdown does it).
    static void Close();
};

}  // namespace engine
