#pragma once
// The window as the window manager, the shared backgrounds and the pop-up queues see it. Every call reaches
// the most derived override of the window's class. Windows are held by shared pointers (see Window.h).
#include <string>
#include <typeindex>

#include "ui/framework/ECanvasLayer.h"
#include "ui/framework/WindowStyle.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

class IWindow {
public:
    virtual ~IWindow() = default;

    // The window's scene object; null while not open.
    virtual engine::GameObject* WndObject() const = 0;
    virtual std::string PrefabName() const = 0;
    // The object exists and is itself active.
    virtual bool Visible() const = 0;
    virtual bool CanBeActiveWindow() const = 0;
    virtual bool CloseByClickBackground() const = 0;
    virtual WindowStyle WinStyle() const = 0;
    virtual ECanvasLayer CanvasLayer() const = 0;
    // The canvas the interface root registered for CanvasLayer(); null without one.
    virtual engine::Canvas* OwnCanvas() const = 0;
    virtual int PopWndPriority() const = 0;
    virtual bool IsCutOff() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Active() = 0;
    virtual void Deactive() = 0;

    // The window's class: its name (as the window registry knows it) and its C++ type.
    virtual std::string ClassName() const = 0;
    virtual std::type_index WindowClass() const = 0;
    // Drawing order: negative when this is drawn below `other` (see Window::CompareTo).
    virtual int CompareTo(const IWindow* other) const = 0;
};
