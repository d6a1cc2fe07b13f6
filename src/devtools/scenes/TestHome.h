#pragma once
// TestHome: a development home scene. When its scene starts it creates every table manager of the game (each
// loads its table) and opens the song list window.
#include "engine/core/Object.h"

class TestHome : public engine::Behaviour {
public:
    // Creates one manager of every registered table-manager type, logging "<type>  loaded." for each.
    static void LoadAllTables();

protected:
    void Start() override;
};
