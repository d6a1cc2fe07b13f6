/*
 * Picks arc colours by walking round the palette from the target's colour and testing each
 * candidate against those already handed out. SetColorCount comes before GenColor, because it
 * stores the start colour and puts it in slot 0.
 */
#include "track/CircleColorRange.h"

#include <algorithm>

#include "core/Define.h"

void CircleColorRange::SetColorCount(int newCount, int defaultColorIndex) {
    count = newCount;
    firstIndex = defaultColorIndex;
    colorRange.assign(static_cast<std::size_t>(std::max(newCount, 1)), 0);
    colorRange[0] = defaultColorIndex;
    genIndex = 1;
}

bool CircleColorRange::Collision(int c, int color) const {
    if (c == color) return true;
    if (count != 2 && count != 3) return false;
    for (const CollisionColor& pair : _collision) {
        if ((pair.first == c && pair.second == color) || (pair.first == color && pair.second == c)) return true;
    }
    return false;
}

int CircleColorRange::GenColor() {
    constexpr int kTries = 19;
    const int n = Define::CircleCount;
    int c = 0;
    // With two colours and target 0, try 1 gives colour 1, which clashes as the pair 0-1, and try
    // 2 gives colour 2, which is taken.
    for (int i = 1; i <= kTries; ++i) {
        c = (((firstIndex + i) % n) + n) % n;
        // Slots from genIndex on still hold the filler 0, which must not count as a used colour.
        const auto handed = colorRange.begin() + std::min<std::ptrdiff_t>(genIndex, std::ssize(colorRange));
        const bool clash = std::any_of(colorRange.begin(), handed, [&](int used) { return Collision(c, used); });
        if (!clash) break;
    }
    // A set asked for more colours than it was started with grows rather than writing past its end.
    if (genIndex >= std::ssize(colorRange)) colorRange.resize(static_cast<std::size_t>(genIndex) + 1);
    colorRange[static_cast<std::size_t>(genIndex)] = c;
    ++genIndex;
    return c;
}
