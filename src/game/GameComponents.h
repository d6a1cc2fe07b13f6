#pragma once
// Makes the in-song components known to templates by name ("Gamer", the component of the template
// "GameManager", and "SettingGamer", of "SettingGameManager"). Start-up calls Register once, before the
// level scene instantiates its controller; calling it again is harmless.
class GameComponents {
public:
    static void Register();
};
