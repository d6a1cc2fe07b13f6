#pragma once
// Colours of the extra ("supply") arcs of a ring. SetColorCount starts a set with the target arc's colour;
// each GenColor hands out the next colour, trying target + 1, + 2, + 3, + 4 (mod 5) and skipping colours
// already in the set. On a ring of two or three colours the pairs 0-1 and 2-4 never meet. When nothing is
// free the last try, target + 4, is taken again.
#include <vector>

class IColorRange {
public:
    virtual ~IColorRange() = default;
    virtual void SetColorCount(int count, int defaultColorIndex) = 0;
    virtual int GenColor() = 0;
};

class CircleColorRange : public IColorRange {
public:
    struct CollisionColor {
        int first;
        int second;
    };
    // Colour pairs that may not share a ring of two or three colours.
    static constexpr CollisionColor _collision[] = {{0, 1}, {2, 4}};

    void SetColorCount(int count, int defaultColorIndex) override;
    int GenColor() override;
    // c is `color`, or (on a ring of two or three colours) the two form a forbidden pair.
    bool Collision(int c, int color) const;

    int count = 0;
    int firstIndex = -1;
    std::vector<int> colorRange;  // the colours handed out, the target's first
    int genIndex = 0;             // how many entries of colorRange are filled
};
