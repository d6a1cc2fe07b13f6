#pragma once
// The program's registration: every library's window classes and component types, registered in one fixed
// order (the engine first, then each layer above the ones it uses), before anything loads a template or
// opens a window. A second call does nothing.
//
//   app::RegisterLibraries();
//   app::ListRegistrations(std::cout);   // what --list-windows prints
#include <ostream>

namespace app {

void RegisterLibraries();
// Writes "window <class name>" for every window class and then "component <name>" for every component
// type the program holds, one a line, each group sorted.
void ListRegistrations(std::ostream& out);

}  // namespace app
