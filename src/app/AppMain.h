#pragma once
// The whole `ringbeat` run: options, boot, the demo scene in the chosen backend, shutdown. Returns the exit
// code (main only adds the last guard around it).
namespace app {

int Main(int argc, const char* const* argv);

}  // namespace app
