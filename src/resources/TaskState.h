#pragma once
// Request counters for a progress display.
#include <string>

namespace Pelkan {

class TaskState {
public:
    int taskcount = 0;      // requests and frame tasks added
    int downloadcount = 0;  // requests and frame tasks finished, failures included

    // taskcount = waiting + running requests; downloadcount = running requests (of the manager).
    void Clear();
    void Clear(int waiting, int running);
    std::string ToString() const { return std::to_string(downloadcount) + "/" + std::to_string(taskcount); }
    // downloadcount / taskcount (0 while nothing was added).
    float per() const;
};

}  // namespace Pelkan
