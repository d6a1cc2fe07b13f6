#pragma once
// A scenery event run by a chart token (see RingSceneEVManager).
class ISceneEvent {
public:
    virtual ~ISceneEvent() = default;
    virtual void Invoke(int colorIndex) = 0;
};
