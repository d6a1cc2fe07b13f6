#pragma once
// Ring counts, model folders and rarity image names.
#include <map>
#include <string>

class Define {
public:
    static constexpr int CircleCount = 5;
    static float UV_Offest() { return 1.0f / CircleCount; }
    static inline const std::string PlayerModelDir = "NewPlayer/";
    static inline const std::string WeaponModelDir = "HumanSkin/Sword/";
    static inline const std::string SkateModelDir = "HumanSkin/Skate/";
    // Rarity level -> image name.
    static inline const std::map<int, std::string> SpecialImgName = {
        {1, "image_R"}, {2, "image_S"}, {3, "image_SR"}, {4, "image_SSR"}};

    // The image name of a rarity level 1 .. 4; another level is the caller's mistake: it is logged as an
    // error and answers the empty text.
    static std::string GetConstSpecialName(int level);
};
