#pragma once
// An online player's profile record. Nothing fills or saves it yet; UserData and SaveData do nothing.
#include <map>
#include <string>

class PlayerData {
public:
    std::string authId;
    std::string gpId;
    std::string fbId;
    std::string nickName;
    std::string createdData;
    std::string lastLoginData;
    std::string gameData;
    std::string profileKey;
    std::map<std::string, int> scores;
    std::map<std::string, int> ranks;

    void UserData() {}
    void SaveData() {}
};
