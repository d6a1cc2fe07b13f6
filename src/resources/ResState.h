#pragma once
// Where a file of an asset group is read from; stored as an integer in the catalogue's state code.
namespace Pelkan {

enum ResState : int {
    ResState_Error = 0,           // the file cannot be loaded
    ResState_UseLocal = 1,        // read the shipped copy
    ResState_UseDownloaded = 2,   // read the copy in the cache folder
    ResState_UseRemote = 3,       // listed remotely only; must be downloaded before use
    ResState_NeedUpdate = 16,     // added to the stored state code when the file needs an update
    ResState_InUpdate = 32,       // defined, never set
};

}  // namespace Pelkan
