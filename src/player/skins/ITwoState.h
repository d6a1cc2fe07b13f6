#pragma once
// A component with an on and an off look (an interface two-state widget on a model): the player's skin code
// switches it through this without knowing the widget.
class ITwoState {
public:
    virtual ~ITwoState() = default;
    virtual bool IsAtive() const = 0;
    virtual void SetIsAtive(bool on) = 0;
};
