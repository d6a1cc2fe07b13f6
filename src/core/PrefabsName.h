/*
 * Constant strings shared by name; SceneObj_Tunnel and SceneObj_HighDaoBuXingLe hold the same
 * text, so code given only the value cannot tell them apart, and changing one leaves the other as
 * it was.
 */
#pragma once
// Names of scene-object templates.
#include <string>

class PrefabsName {
public:
    static inline const std::string SceneObj_Tunnel = "Tunnel";
    static inline const std::string SceneObj_HighDaoBuXingLe = "Tunnel";
    static inline const std::string SceneObj_Star = "RingStar";
    static inline const std::string ExploreNormal = "ExploreNormal";
    static inline const std::string ModifyColorEff = "ModifyColorEff";
    static inline const std::string SceneObj_Key = "ChestKey";
    static inline const std::string SceneStar = "SceneStar";
    static inline const std::string PlotSceneStar = "PlotSceneStar";
};
