#pragma once
// The screens that own a pop-up queue.
enum class PopListType : int {
    songlistWnd = 0,    // the song list
    settlementWnd = 1,  // the results screens
    backWnd = 2,        // no screen queues under it
    prepareWnd = 3,     // the preparation screen (asks, never filled)
};
