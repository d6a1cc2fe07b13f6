#pragma once
// The test programs' registration: every test program runs, before its tests, the registration functions of
// the engine and of the libraries it links (the file ringbeat_tests generates), so templates and window names
// resolve in tests exactly as in the game. Tests never register the shipped classes themselves.
namespace testsupport {

void RegisterLinkedLibraries();

}  // namespace testsupport
