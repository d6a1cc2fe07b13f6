#pragma once
// The development scenes: each is a template "DevScenes/<name>" (a JSON object tree holding the scene's objects
// and its components' editor values), loaded by name through the scene manager:
//
//   engine::SceneManager::LoadScene("TestCutMesh");
//
// Linking the library registers the scenes and the components their templates name (developer builds only).
#include <string>
#include <vector>

namespace DevScenes {

// The registered scene names; a scene whose template is missing logs an error and stays empty.
const std::vector<std::string>& Names();
// The component types templates may name; registered when the component registry is first used.
void RegisterComponents();

}  // namespace DevScenes
