#pragma once
// SongImport: the receiver of music files handed over from outside the game (the phone's file picker; on the
// desktop the start-up argument --import). The outside sends "onSongExportFinish" with the file's path to the
// scene object "SongImportBehaviour"; a usable path opens the confirmation window named after the file, whose
// confirm starts the import (SongListWnd::StartDIY). The paths " ", "not_mp3" (the picker's answer for a file
// it will not hand over) and "" end silently after the log line. A file handed over before a first play's
// story intro is over is held, and its confirmation opens once the story has ended: the story plays first,
// then the handed-over song.
//
//   SongImport::Install();   // the boot: the receiver is made with the main object, kept across scene loads,
//                            // and the chart generator's notices reach the toast and the loading window
//   platform::NativeMessages::Post("SongImportBehaviour", "onSongExportFinish", path);
//
// Main thread only.
#include <any>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class SongImport : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "SongImportBehaviour";
    static inline engine::Ref<SongImport> _Instance;

    // Makes sure the receiver exists: the object "SongImportBehaviour" (made, with a SongImport, when missing).
    static SongImport* Import();
    // Once per program: the receiver with every main object, and the generator's toast and loading-window
    // close connected to the interface.
    static void Install();

    void onSongExportFinish(const std::string& filePath);
    // The by-name form: the text of the message.
    void onSongExportFinishMessage(const std::any& argument);
    // The path held until the story intro is over; empty when none is.
    const std::string& heldPath() const { return mHeld; }

protected:
    void Update() override;

private:
    static bool StoryAhead();

    std::string mHeld;
};
