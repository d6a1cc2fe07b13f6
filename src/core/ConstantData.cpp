#include "core/ConstantData.h"

#include "core/CryptoPrefs.h"
#include "engine/core/Loop.h"

namespace {

// The run values start afresh with every engine reset, as in a new process.
const int kResetHook = engine::Engine::AddResetHook([] {
    ConstantData::gameSpeed = 15;
    ConstantData::Vibrate_Time_Fierce = 20;
    ConstantData::Vibrate_Time_Fierce2 = 80;
});

}  // namespace

float ConstantData::RoateRate() { return CryptoPrefs::GetFloat("RotateSensitive", 1.5f); }

void ConstantData::SetRoateRate(float value) { CryptoPrefs::SetFloat("RotateSensitive", value); }

engine::Color ConstantData::GetColor(int index, int len) {
    if (len == 0) return engine::Color::white();
    int r = len == -1 ? 0 : index % len;
    int position = index < len ? r : len - 1 - r;
    static constexpr unsigned char kPalette[8][3] = {
        {255, 89, 91},   // red
        {255, 152, 91},  // orange
        {255, 253, 95},  // yellow
        {123, 255, 87},  // green
        {78, 255, 224},  // cyan
        {114, 171, 255}, // blue
        {206, 119, 255}, // purple
        {255, 134, 192}, // pink
    };
    if (position < 0 || position > 7) return engine::Color::white();
    const auto& c = kPalette[position];
    return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1.0f};
}
