#pragma once
// Makes the scenery components known to templates by name ("SceneMonoData", "SceneRenderMatAction",
// "GroupAlphaAction", "UVMoverOnce", ...), together with the colour components they work with. Start-up
// calls Register once, before the first scenery template is loaded; calling it again is harmless.
class SceneryComponents {
public:
    static void Register();

private:
    // The timed colour, alpha and material actions (SceneActionComponents.cpp).
    static void RegisterActions();
};
