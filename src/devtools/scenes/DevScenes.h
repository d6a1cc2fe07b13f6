#pragma once
// The development scenes: each is a template "DevScenes/<name>" (a JSON object tree holding the scene's objects
// and its components' editor values), loaded by name through the scene manager:
//
//   engine::SceneManager::LoadScene("TestCutMesh");
//
// The library's registration (devtools/scenes/Library.h) registers the scenes and the components their
// templates name (developer builds only).
#include <string>
#include <vector>

namespace DevScenes {

// The registered scene names; a scene whose template is missing logs an error and stays empty.
const std::vector<std::string>& Names();
// Makes every scene of Names() known to the scene manager.
void RegisterScenes();
// The component types the scenes' templates name.
void RegisterComponents();

}  // namespace DevScenes
